/*
 * Builds the fruit and garden shapes as lists of overlapping primitives in field units. A few
 * large parts carry the collider, and stalks, leaves and spots are drawn only. Small parts are
 * placed by the surface they sit on, so resizing a body means moving its details too. The flower
 * alone is built in a loop.
 */
#include <cmath>

#include "content/object_shapes.h"
#include "content/shape_parts.h"

namespace tripile::content {

using namespace palette;

// The stalk's lower end, near y 0.59, is sunk into the body, whose top is at 0.66, so no gap
// shows. The star is laid flat and sticks out 0.01 below the body's lowest point.
eng::ShapeDesc AppleShape() {
  return {{
      Ellipsoid({0.72f, 0.66f, 0.72f}, {0.0f, 0.0f, 0.0f}, kRed),
      Decor(Cylinder(0.05f, 0.34f, {0.02f, 0.76f, 0.0f}, kBark, {0, 0, -12})),
      Decor(Ellipsoid({0.22f, 0.06f, 0.11f}, {0.2f, 0.74f, 0.0f}, kLeaf, {0, 0, 28})),
      Decor(Star(5, 0.1f, 0.045f, 0.04f, {0.0f, -0.65f, 0.0f}, kBark, {90, 0, 0})),
  }};
}

// The balls overlap, and their shared hull bridges the slight waist between them.
eng::ShapeDesc PearShape() {
  return {{
      Hulled(Ball(0.55f, {0.0f, -0.26f, 0.0f}, kLime)),
      Hulled(Ball(0.37f, {0.0f, 0.32f, 0.0f}, kLime)),
      Decor(Cylinder(0.045f, 0.28f, {0.03f, 0.8f, 0.0f}, kBark, {0, 0, -15})),
      Decor(Ellipsoid({0.18f, 0.05f, 0.09f}, {-0.16f, 0.74f, 0.0f}, kLeaf, {0, 0, -30})),
      Decor(Star(5, 0.09f, 0.04f, 0.04f, {0.0f, -0.8f, 0.0f}, kBark, {90, 0, 0})),
  }};
}

eng::ShapeDesc GrapesShape() {
  // Four grapes carry the collider; the three tucked behind only fill the bunch out.
  return {{
      Hulled(Ball(0.3f, {-0.31f, 0.28f, 0.0f}, kViolet)),
      Hulled(Ball(0.3f, {0.31f, 0.28f, 0.0f}, kViolet)),
      Hulled(Ball(0.3f, {0.0f, -0.14f, -0.06f}, kViolet)),
      Hulled(Ball(0.25f, {0.0f, -0.52f, 0.0f}, kViolet)),
      Decor(Ball(0.27f, {0.0f, 0.46f, 0.2f}, kViolet)),
      Decor(Ball(0.25f, {-0.3f, -0.18f, 0.17f}, kViolet)),
      Decor(Ball(0.25f, {0.3f, -0.18f, 0.17f}, kViolet)),
      Decor(Cylinder(0.045f, 0.3f, {0.0f, 0.82f, 0.05f}, kBark, {0, 0, 8})),
      Decor(Ellipsoid({0.24f, 0.05f, 0.13f}, {0.2f, 0.78f, 0.0f}, kLeaf, {0, 0, 20})),
  }};
}

eng::ShapeDesc CarrotShape() {
  return {{
      Cone(0.36f, 1.25f, {0.0f, -0.12f, 0.0f}, kOrange, {0, 0, 180}),
      Decor(Torus(0.19f, 0.025f, {0.0f, -0.1f, 0.0f}, kEmber)),
      Decor(Torus(0.275f, 0.025f, {0.0f, 0.2f, 0.0f}, kEmber)),
      Decor(Ellipsoid({0.07f, 0.28f, 0.07f}, {0.0f, 0.74f, 0.0f}, kLeaf)),
      Decor(Ellipsoid({0.07f, 0.26f, 0.07f}, {-0.13f, 0.7f, 0.0f}, kLeaf, {0, 0, 28})),
      Decor(Ellipsoid({0.07f, 0.26f, 0.07f}, {0.13f, 0.7f, 0.0f}, kLeaf, {0, 0, -28})),
  }};
}

// Cap and stem collide separately, since one hull would fill the hollow under the cap. The spots
// are centred about on the cap's surface, so roughly half of each ball shows.
eng::ShapeDesc MushroomShape() {
  return {{
      Ellipsoid({0.8f, 0.5f, 0.8f}, {0.0f, 0.28f, 0.0f}, kCaramel),
      Cylinder(0.28f, 0.72f, {0.0f, -0.42f, 0.0f}, kCream),
      Decor(Ball(0.11f, {0.45f, 0.63f, -0.35f}, kCream)),
      Decor(Ball(0.1f, {-0.42f, 0.62f, -0.4f}, kCream)),
      Decor(Ball(0.09f, {0.05f, 0.54f, -0.68f}, kCream)),
      Decor(Ball(0.12f, {-0.1f, 0.77f, 0.05f}, kCream)),
      Decor(Ball(0.1f, {0.55f, 0.6f, 0.3f}, kCream)),
  }};
}

// The three cones share a hull and the trunk keeps its own collider, so the space beside it stays
// open. Each bauble is centred on the slope of its cone.
eng::ShapeDesc TreeShape() {
  return {{
      Hulled(Cone(0.62f, 0.6f, {0.0f, -0.25f, 0.0f}, kGreen)),
      Hulled(Cone(0.5f, 0.55f, {0.0f, 0.15f, 0.0f}, kGreen)),
      Hulled(Cone(0.36f, 0.5f, {0.0f, 0.5f, 0.0f}, kGreen)),
      Cylinder(0.14f, 0.3f, {0.0f, -0.68f, 0.0f}, kBark),
      Decor(Star(5, 0.15f, 0.07f, 0.06f, {0.0f, 0.8f, 0.0f}, kYellow)),
      Decor(Ball(0.06f, {0.2f, -0.35f, -0.36f}, kCherry)),
      Decor(Ball(0.06f, {-0.25f, -0.05f, -0.35f}, kSky)),
      Decor(Ball(0.05f, {0.1f, 0.4f, -0.23f}, kRibbon)),
  }};
}

eng::ShapeDesc FlowerShape() {
  // Four big petals carry the collider; four small ones between them make it a daisy.
  constexpr eng::Vec3 kHeart{0.0f, 0.15f, 0.0f};
  eng::ShapeDesc shape;
  for (int i = 0; i < 8; ++i) {
    const bool big = i % 2 == 0;
    // Measured from +y toward +x, so big petals stand at 45, 135, 225 and 315 degrees and small
    // ones between. The first is centred at (0.283, 0.433).
    const float angle = 45.0f + 45.0f * static_cast<float>(i);
    const float reach = big ? 0.4f : 0.36f;
    const eng::Vec3 at = kHeart + reach * eng::Vec3{std::sin(glm::radians(angle)),
                                                    std::cos(glm::radians(angle)), 0.0f};
    const eng::Vec3 radii = big ? eng::Vec3{0.22f, 0.36f, 0.12f} : eng::Vec3{0.17f, 0.28f, 0.1f};
    // A positive turn about z swings +y toward -x, so the angle is negated to point the petal's
    // long axis outward.
    const eng::ShapePart petal = Ellipsoid(radii, at, kOrchid, {0, 0, -angle});
    shape.parts.push_back(big ? Hulled(petal) : Decor(petal));
  }
  // Added after the petals because the first part must carry the main colour. Its half depth of
  // 0.13 just clears the petals' 0.12.
  shape.parts.push_back(Decor(Cylinder(0.22f, 0.26f, kHeart, kYellow, {90, 0, 0})));
  shape.parts.push_back(Decor(Cylinder(0.05f, 0.6f, {0.0f, -0.5f, 0.06f}, kLeaf)));
  shape.parts.push_back(
      Decor(Ellipsoid({0.2f, 0.06f, 0.1f}, {0.16f, -0.6f, 0.06f}, kLeaf, {0, 0, 30})));
  return shape;
}

}  // namespace tripile::content
