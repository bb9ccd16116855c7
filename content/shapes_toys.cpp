/*
 * Builds a die, a gift, a star, a heart, a snowman and a pawn from simple coloured solids placed
 * around the origin. Each function returns a fresh description and keeps no state, so calls can
 * come in any order. The die alone is filled in step by step, with a helper placing its pips; the
 * others are fixed lists. Details that belong on the front sit at negative z, the side the camera
 * sees.
 */
#include <array>
#include <initializer_list>

#include "content/object_shapes.h"
#include "content/shape_parts.h"

namespace tripile::content {

using namespace palette;

namespace {

// One pip of a die: a flat white dot on the face whose outward normal is +/- `axis`.
eng::ShapePart Pip(int axis, float side, float u, float v, float radius) {
  // The pip's centre lies at 0.63 and it is 0.03 thick each way, so it reaches 0.66, past the 0.64
  // half-width of the 1.28 block.
  constexpr float kFace = 0.63f;  // just proud of the rounded cube's face
  eng::Vec3 at{0.0f};
  eng::Vec3 radii{radius};
  at[axis] = side * kFace;
  // The two in-plane axes follow in cyclic order: for axis 2, u is x and v is y, but for axis 1, u
  // is z and v is x.
  at[(axis + 1) % 3] = u;
  at[(axis + 2) % 3] = v;
  radii[axis] = 0.03f;
  return Decor(Ellipsoid(radii, at, kWhite));
}

}  // namespace

eng::ShapeDesc DiceShape() {
  // Opposite faces add up to seven: 1 faces the camera (-z), 2 up, 3 right.
  constexpr float d = 0.3f;
  eng::ShapeDesc shape{{Block({1.28f, 1.28f, 1.28f}, {0.0f, 0.0f, 0.0f}, kSky, 0.18f)}};
  auto add = [&shape](int axis, float side, std::initializer_list<std::array<float, 2>> uvs,
                      float radius) {
    for (const auto& uv : uvs) shape.parts.push_back(Pip(axis, side, uv[0], uv[1], radius));
  };
  add(2, -1.0f, {{0, 0}}, 0.14f);
  add(1, 1.0f, {{d, -d}, {-d, d}}, 0.1f);
  add(0, 1.0f, {{d, -d}, {0, 0}, {-d, d}}, 0.1f);
  add(0, -1.0f, {{d, d}, {d, -d}, {-d, d}, {-d, -d}}, 0.1f);
  add(1, -1.0f, {{d, d}, {d, -d}, {0, 0}, {-d, d}, {-d, -d}}, 0.1f);
  // On the z face u runs along x, so this makes two rows of three pips, at y = 0.3 and y = -0.3.
  add(2, 1.0f, {{d, d}, {0, d}, {-d, d}, {d, -d}, {0, -d}, {-d, -d}}, 0.1f);
  return shape;
}

eng::ShapeDesc GiftShape() {
  // Box and ribbons share this centre. The ribbons are 0.02 larger than the box where they wrap
  // it, so they stand 0.01 proud on each side instead of lying in the same plane.
  constexpr eng::Vec3 kBox{0.0f, -0.15f, 0.0f};
  return {{
      Block({1.3f, 1.0f, 1.3f}, kBox, kMagenta, 0.06f),
      Decor(Block({0.22f, 1.02f, 1.32f}, kBox, kRibbon)),
      Decor(Block({1.32f, 1.02f, 0.22f}, kBox, kRibbon)),
      Decor(Torus(0.17f, 0.07f, {-0.2f, 0.5f, 0.0f}, kRibbon, {90, 30, 0})),
      Decor(Torus(0.17f, 0.07f, {0.2f, 0.5f, 0.0f}, kRibbon, {90, -30, 0})),
      Decor(Ball(0.1f, {0.0f, 0.4f, 0.0f}, kRibbon)),
  }};
}

eng::ShapeDesc StarShape() { return {{Star(5, 0.86f, 0.4f, 0.38f, {0.0f, 0.0f, 0.0f}, kYellow)}}; }

eng::ShapeDesc HeartShape() { return {{Heart(1.5f, 0.46f, {0.0f, 0.0f, 0.0f}, kRose)}}; }

eng::ShapeDesc SnowmanShape() {
  // The eyes and buttons are centred close to the surface of their ball: the upper button is 0.16
  // above and 0.43 in front of the lower ball's centre, about 0.459 away against a radius of 0.46,
  // so roughly half of it shows.
  return {{
      Ball(0.46f, {0.0f, -0.36f, 0.0f}, kSnow),
      Hulled(Ball(0.31f, {0.0f, 0.33f, 0.0f}, kSnow)),
      Hulled(Cylinder(0.19f, 0.26f, {0.0f, 0.76f, 0.0f}, kInk)),
      Decor(Cylinder(0.29f, 0.05f, {0.0f, 0.62f, 0.0f}, kInk)),
      Decor(Cylinder(0.195f, 0.06f, {0.0f, 0.67f, 0.0f}, kRed)),
      Decor(Torus(0.2f, 0.08f, {0.0f, 0.07f, 0.0f}, kRed)),
      Decor(Cone(0.06f, 0.26f, {0.0f, 0.33f, -0.4f}, kOrange, {-90, 0, 0})),
      Decor(Ball(0.045f, {-0.11f, 0.42f, -0.27f}, kInk)),
      Decor(Ball(0.045f, {0.11f, 0.42f, -0.27f}, kInk)),
      Decor(Ball(0.05f, {0.0f, -0.2f, -0.43f}, kInk)),
      Decor(Ball(0.05f, {0.0f, -0.42f, -0.46f}, kInk)),
  }};
}

eng::ShapeDesc PawnShape() {
  // Neighbouring parts overlap to leave no gap: the cone spans y from -0.675 to 0.275, while the
  // foot reaches up to -0.64 and the head down to 0.2.
  return {{
      Hulled(Cone(0.4f, 0.95f, {0.0f, -0.2f, 0.0f}, kNavy)),
      Hulled(Ball(0.3f, {0.0f, 0.5f, 0.0f}, kNavy)),
      Hulled(Cylinder(0.5f, 0.16f, {0.0f, -0.72f, 0.0f}, kNavy)),
      Decor(Torus(0.4f, 0.08f, {0.0f, -0.62f, 0.0f}, kRibbon)),
      Decor(Cylinder(0.27f, 0.07f, {0.0f, 0.2f, 0.0f}, kRibbon)),
  }};
}

}  // namespace tripile::content
