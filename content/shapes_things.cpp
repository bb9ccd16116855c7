#include <cmath>

#include "content/object_shapes.h"
#include "content/shape_parts.h"

namespace tripile::content {

using namespace palette;

eng::ShapeDesc BellShape() {
  // A round crown flowing into a wide flared mouth, with a lip, a clapper and a hanging loop.
  return {{
      Hulled(Cone(0.64f, 1.1f, {0.0f, -0.05f, 0.0f}, kGold)),
      Hulled(Ellipsoid({0.44f, 0.48f, 0.44f}, {0.0f, 0.18f, 0.0f}, kGold)),
      Decor(Torus(0.6f, 0.07f, {0.0f, -0.57f, 0.0f}, kGold)),
      Decor(Ball(0.13f, {0.0f, -0.66f, 0.0f}, kBrass)),
      Decor(Torus(0.12f, 0.045f, {0.0f, 0.76f, 0.0f}, kBrass, {90, 0, 0})),
  }};
}

eng::ShapeDesc HouseShape() {
  // The gable is a cube turned 45 degrees, half sunk into the walls; the roof boards lie on it.
  return {{
      Hulled(Block({1.1f, 0.8f, 1.0f}, {0.0f, -0.35f, 0.0f}, kCream, 0.04f)),
      Hulled(Block({0.78f, 0.78f, 0.98f}, {0.0f, 0.05f, 0.0f}, kCream, 0.0f, {0, 0, 45})),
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
      Hulled(Cylinder(0.3f, 0.8f, {0.0f, -0.05f, 0.0f}, kBlue)),
      Hulled(Cone(0.3f, 0.5f, {0.0f, 0.6f, 0.0f}, kCherry)),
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
      Hulled(Cylinder(0.16f, 0.46f, {0.0f, 0.33f, 0.0f}, kGlass)),
      Hulled(Cylinder(0.13f, 0.22f, {0.0f, 0.68f, 0.0f}, kBark)),
      Decor(Cylinder(0.3f, 0.06f, {0.0f, -0.76f, 0.0f}, kGlass)),
      Decor(Torus(0.17f, 0.05f, {0.0f, 0.56f, 0.0f}, kGlass)),
      Decor(Ball(0.07f, {0.15f, -0.1f, -0.44f}, kWhite)),
      Decor(Ball(0.05f, {-0.18f, -0.35f, -0.46f}, kWhite)),
  }};
}

eng::ShapeDesc PencilShape() {
  return {{
      Hulled(Prism(6, 0.21f, 1.0f, {0.0f, 0.05f, 0.0f}, kCoral)),
      Hulled(Cone(0.19f, 0.36f, {0.0f, -0.63f, 0.0f}, kWaffle, {0, 0, 180})),
      Hulled(Cylinder(0.19f, 0.18f, {0.0f, 0.76f, 0.0f}, kPink)),
      Decor(Cone(0.065f, 0.12f, {0.0f, -0.75f, 0.0f}, kInk, {0, 0, 180})),
      Decor(Cylinder(0.2f, 0.12f, {0.0f, 0.61f, 0.0f}, kSilver)),
  }};
}

eng::ShapeDesc UmbrellaShape() {
  // Scallops round the canopy's rim mark the rib tips; the handle hooks off to one side.
  constexpr float kRim = 0.2f;
  eng::ShapeDesc shape{{
      Cone(0.8f, 0.6f, {0.0f, 0.5f, 0.0f}, kSpring),
      Cylinder(0.04f, 0.96f, {0.0f, -0.26f, 0.0f}, kSilver),
      Decor(Cylinder(0.03f, 0.14f, {0.0f, 0.84f, 0.0f}, kSilver)),
      Decor(Torus(0.11f, 0.04f, {0.11f, -0.74f, 0.0f}, kBark, {90, 0, 0})),
  }};
  constexpr eng::Vec3 kTip{0.0f, 0.8f, 0.0f};
  for (int i = 0; i < 8; ++i) {
    const float degrees = 22.5f + 45.0f * static_cast<float>(i);
    const float c = std::cos(glm::radians(degrees));
    const float s = std::sin(glm::radians(degrees));
    shape.parts.push_back(Decor(Ball(0.07f, {0.76f * c, kRim, 0.76f * s}, kWhite)));
    // A rib from the tip down the canopy's slope to its edge, standing just proud of it.
    const eng::Vec3 edge{0.8f * c, kRim, 0.8f * s};
    const eng::Vec3 rib = kTip - edge;
    const eng::Vec3 outward = glm::normalize(eng::Vec3{0.6f * c, 0.8f, 0.6f * s});
    const float slope = glm::degrees(std::acos(rib.y / glm::length(rib)));
    shape.parts.push_back(
        Decor(Capsule(0.022f, glm::length(rib), (kTip + edge) * 0.5f + outward * 0.012f, kWhite,
                      {0.0f, -(degrees + 180.0f), -slope})));
  }
  return shape;
}

}  // namespace tripile::content
