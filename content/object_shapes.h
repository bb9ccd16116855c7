#pragma once
// The look of every object type, one function each, authored at its size on the field (about
// 1.3 to 1.8 units across), upright along +y with its face toward -z, the camera's side. The
// first part of each shape is its body and carries the type's main colour.
#include "engine/geometry/shape.h"

namespace tripile::content {

// Fruit and garden (shapes_garden.cpp).
eng::ShapeDesc AppleShape();
eng::ShapeDesc PearShape();
eng::ShapeDesc GrapesShape();
eng::ShapeDesc CarrotShape();
eng::ShapeDesc MushroomShape();
eng::ShapeDesc TreeShape();
eng::ShapeDesc FlowerShape();

// Sweets (shapes_sweets.cpp).
eng::ShapeDesc DonutShape();
eng::ShapeDesc IceCreamShape();
eng::ShapeDesc LollipopShape();
eng::ShapeDesc CupcakeShape();
eng::ShapeDesc CandyShape();

// Toys and tokens (shapes_toys.cpp).
eng::ShapeDesc DiceShape();
eng::ShapeDesc GiftShape();
eng::ShapeDesc StarShape();
eng::ShapeDesc HeartShape();
eng::ShapeDesc SnowmanShape();
eng::ShapeDesc PawnShape();

// Things (shapes_things.cpp).
eng::ShapeDesc BellShape();
eng::ShapeDesc HouseShape();
eng::ShapeDesc RocketShape();
eng::ShapeDesc PotionShape();
eng::ShapeDesc PencilShape();
eng::ShapeDesc UmbrellaShape();

}  // namespace tripile::content
