#include "content/object_shapes.h"
#include "content/shape_parts.h"

namespace tripile::content {

using namespace palette;

eng::ShapeDesc BellShape() {
  // A flared skirt under a round dome, a lip, a clapper and a hanging loop.
  return {{
      Cone(0.62f, 0.85f, {0.0f, -0.1f, 0.0f}, kGold),
      Ellipsoid({0.42f, 0.45f, 0.42f}, {0.0f, 0.2f, 0.0f}, kGold),
      Decor(Torus(0.58f, 0.08f, {0.0f, -0.5f, 0.0f}, kGold)),
      Decor(Ball(0.13f, {0.0f, -0.6f, 0.0f}, kBrass)),
      Decor(Torus(0.12f, 0.045f, {0.0f, 0.74f, 0.0f}, kBrass, {90, 0, 0})),
  }};
}

eng::ShapeDesc HouseShape() {
  // The gable is a cube turned 45 degrees, half sunk into the walls; the roof boards lie on it.
  return {{
      Block({1.1f, 0.8f, 1.0f}, {0.0f, -0.35f, 0.0f}, kCream, 0.04f),
      Block({0.78f, 0.78f, 0.98f}, {0.0f, 0.05f, 0.0f}, kCream, 0.0f, {0, 0, 45}),
      Decor(Block({0.86f, 0.1f, 1.1f}, {-0.311f, 0.361f, 0.0f}, kRoof, 0.02f, {0, 0, 45})),
      Decor(Block({0.86f, 0.1f, 1.1f}, {0.311f, 0.361f, 0.0f}, kRoof, 0.02f, {0, 0, -45})),
      Decor(Block({0.14f, 0.32f, 0.14f}, {0.3f, 0.55f, 0.2f}, kRoof)),
      Decor(Block({0.26f, 0.42f, 0.04f}, {0.0f, -0.54f, -0.5f}, kBark, 0.02f)),
      Decor(Block({0.22f, 0.22f, 0.04f}, {-0.33f, -0.27f, -0.5f}, kSky, 0.02f)),
      Decor(Block({0.22f, 0.22f, 0.04f}, {0.33f, -0.27f, -0.5f}, kSky, 0.02f)),
  }};
}

eng::ShapeDesc RocketShape() {
  // Each pair of opposite fins is one plate through the body, so the fins collide too.
  return {{
      Cylinder(0.3f, 0.8f, {0.0f, -0.05f, 0.0f}, kBlue),
      Cone(0.3f, 0.5f, {0.0f, 0.6f, 0.0f}, kCherry),
      Block({1.0f, 0.34f, 0.06f}, {0.0f, -0.36f, 0.0f}, kCherry, 0.02f),
      Block({0.06f, 0.34f, 1.0f}, {0.0f, -0.36f, 0.0f}, kCherry, 0.02f),
      Decor(Cone(0.2f, 0.18f, {0.0f, -0.54f, 0.0f}, kSilver)),
      Decor(Cone(0.14f, 0.26f, {0.0f, -0.76f, 0.0f}, kOrange, {0, 0, 180})),
      Decor(Torus(0.12f, 0.035f, {0.0f, 0.1f, -0.29f}, kSilver, {90, 0, 0})),
      Decor(Ellipsoid({0.11f, 0.11f, 0.04f}, {0.0f, 0.1f, -0.29f}, kCyan)),
  }};
}

eng::ShapeDesc PotionShape() {
  return {{
      Ball(0.5f, {0.0f, -0.3f, 0.0f}, kTeal),
      Cylinder(0.16f, 0.46f, {0.0f, 0.33f, 0.0f}, kGlass),
      Cylinder(0.13f, 0.22f, {0.0f, 0.68f, 0.0f}, kBark),
      Decor(Torus(0.17f, 0.05f, {0.0f, 0.56f, 0.0f}, kGlass)),
      Decor(Ball(0.07f, {0.15f, -0.1f, -0.44f}, kWhite)),
      Decor(Ball(0.05f, {-0.18f, -0.35f, -0.46f}, kWhite)),
  }};
}

eng::ShapeDesc PencilShape() {
  return {{
      Prism(6, 0.21f, 1.0f, {0.0f, 0.05f, 0.0f}, kCoral),
      Cone(0.19f, 0.36f, {0.0f, -0.63f, 0.0f}, kWaffle, {0, 0, 180}),
      Cylinder(0.19f, 0.18f, {0.0f, 0.76f, 0.0f}, kPink),
      Decor(Cone(0.065f, 0.12f, {0.0f, -0.75f, 0.0f}, kInk, {0, 0, 180})),
      Decor(Cylinder(0.2f, 0.12f, {0.0f, 0.61f, 0.0f}, kSilver)),
  }};
}

eng::ShapeDesc UmbrellaShape() {
  return {{
      Cone(0.82f, 0.42f, {0.0f, 0.42f, 0.0f}, kSpring),
      Cylinder(0.04f, 0.92f, {0.0f, -0.25f, 0.0f}, kSilver),
      Decor(Torus(0.78f, 0.04f, {0.0f, 0.22f, 0.0f}, kWhite)),
      Decor(Cylinder(0.03f, 0.14f, {0.0f, 0.68f, 0.0f}, kSilver)),
      Decor(Torus(0.11f, 0.04f, {0.11f, -0.71f, 0.0f}, kBark, {90, 0, 0})),
  }};
}

}  // namespace tripile::content
