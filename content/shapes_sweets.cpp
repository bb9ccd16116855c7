/*
 * Builds the sweets from overlapping primitives, with the main colour on the first part even where
 * another part carries the collider. Hulled parts merge into one collider where the outline is
 * nearly convex; shapes with a thin neck or stick keep separate ones.
 */
#include <array>
#include <cmath>

#include "content/object_shapes.h"
#include "content/shape_parts.h"

namespace tripile::content {

using namespace palette;

eng::ShapeDesc DonutShape() {
  // The icing rides a little higher than the dough, so dough shows below and round the rim.
  constexpr float kRing = 0.5f;
  constexpr float kIcingTube = 0.23f;
  constexpr float kIcingLift = 0.07f;
  // The icing comes first to give the donut its main colour, though only the dough collides.
  eng::ShapeDesc shape{{
      Decor(Torus(kRing, kIcingTube, {0.0f, kIcingLift, 0.0f}, kPink)),
      Torus(kRing, 0.26f, {0.0f, 0.0f, 0.0f}, kDough),
  }};
  constexpr std::array<Rgb, 4> kSprinkles{kWhite, kYellow, kSky, kSpring};
  for (int i = 0; i < 8; ++i) {
    const float angle = 10.0f + 45.0f * static_cast<float>(i);
    const float radius = kRing + (i % 2 == 0 ? 0.1f : -0.08f);
    // Finds the icing's height under a sprinkle from the tube's round section: 0.1 off centre
    // gives 0.07 + sqrt(0.0529 - 0.01) = 0.277. The offset must stay below the tube radius, or the
    // root has no real value.
    const float offCentre = radius - kRing;
    const float onTop = kIcingLift + std::sqrt(kIcingTube * kIcingTube - offCentre * offCentre);
    const eng::Vec3 at{radius * std::cos(glm::radians(angle)), onTop,
                       radius * std::sin(glm::radians(angle))};
    shape.parts.push_back(Decor(Capsule(0.025f, 0.09f, at, kSprinkles[i % kSprinkles.size()],
                                        {0, angle + 60.0f * static_cast<float>(i), 90})));
  }
  return shape;
}

// The cone is flipped tip down and its rim, at y 0.15, is hidden inside the scoop. The mint ring
// covers the seam.
eng::ShapeDesc IceCreamShape() {
  return {{
      Hulled(Ball(0.46f, {0.0f, 0.32f, 0.0f}, kMint)),
      Hulled(Cone(0.42f, 0.9f, {0.0f, -0.3f, 0.0f}, kWaffle, {0, 0, 180})),
      Decor(Torus(0.4f, 0.08f, {0.0f, 0.1f, 0.0f}, kMint)),
      Decor(Ball(0.12f, {0.04f, 0.86f, 0.0f}, kCherry)),
  }};
}

// Disc and stick overlap by 0.12 but collide separately, as a hull would fill the space beside the
// stick. The swirl rings are centred on the disc's faces at z -0.11 and 0.11, so half of each tube
// stands out.
eng::ShapeDesc LollipopShape() {
  // The disc faces the camera; the white swirl is raised on both faces.
  constexpr eng::Vec3 kFace{90, 0, 0};
  return {{
      Cylinder(0.52f, 0.22f, {0.0f, 0.3f, 0.0f}, kCyan, kFace),
      Cylinder(0.055f, 0.8f, {0.0f, -0.5f, 0.0f}, kWhite),
      Decor(Torus(0.34f, 0.055f, {0.0f, 0.3f, -0.11f}, kWhite, kFace)),
      Decor(Torus(0.17f, 0.05f, {0.0f, 0.3f, -0.11f}, kWhite, kFace)),
      Decor(Torus(0.34f, 0.055f, {0.0f, 0.3f, 0.11f}, kWhite, kFace)),
      Decor(Torus(0.17f, 0.05f, {0.0f, 0.3f, 0.11f}, kWhite, kFace)),
  }};
}

// Frosting and wrapper share one hull; the cone and cherry on top are drawn only, so the collider
// ends lower than the picture.
eng::ShapeDesc CupcakeShape() {
  return {{
      Hulled(Ellipsoid({0.58f, 0.3f, 0.58f}, {0.0f, -0.1f, 0.0f}, kLavender)),
      Hulled(Ellipsoid({0.42f, 0.26f, 0.42f}, {0.0f, 0.17f, 0.0f}, kLavender)),
      Hulled(Prism(14, 0.48f, 0.55f, {0.0f, -0.47f, 0.0f}, kWrapper)),
      Decor(Cone(0.27f, 0.34f, {0.0f, 0.47f, 0.0f}, kLavender)),
      Decor(Ball(0.13f, {0.0f, 0.7f, 0.0f}, kCherry)),
      Decor(Ball(0.04f, {0.3f, 0.1f, -0.42f}, kYellow)),
      Decor(Ball(0.04f, {-0.25f, 0.25f, -0.3f}, kSky)),
      Decor(Ball(0.04f, {0.05f, 0.3f, -0.36f}, kSpring)),
  }};
}

// The quarter turns aim the cone tips at x -0.42 and 0.42, just inside the middle, which ends at
// 0.44; small rings cover the joints. Three separate colliders keep the pinched necks open.
eng::ShapeDesc CandyShape() {
  // A wrapped sweet: a round middle and two twisted wrapper ends pointing inward.
  return {{
      Ellipsoid({0.44f, 0.34f, 0.34f}, {0.0f, 0.0f, 0.0f}, kPeach),
      Cone(0.3f, 0.36f, {-0.6f, 0.0f, 0.0f}, kPeach, {0, 0, -90}),
      Cone(0.3f, 0.36f, {0.6f, 0.0f, 0.0f}, kPeach, {0, 0, 90}),
      Decor(Torus(0.3f, 0.035f, {-0.2f, 0.0f, 0.0f}, kWhite, {0, 0, 90})),
      Decor(Torus(0.3f, 0.035f, {0.2f, 0.0f, 0.0f}, kWhite, {0, 0, 90})),
      Decor(Torus(0.09f, 0.05f, {-0.44f, 0.0f, 0.0f}, kWhite, {0, 0, 90})),
      Decor(Torus(0.09f, 0.05f, {0.44f, 0.0f, 0.0f}, kWhite, {0, 0, 90})),
  }};
}

}  // namespace tripile::content
