/*
 * Packs short argument lists into the engine's part record. Every builder goes through Part, which
 * sets primitive, size, offset, turn and colour and leaves the other fields at their defaults;
 * Block, Prism and Star then add one field of their own. Decor and Hulled take a finished part and
 * change only how it collides.
 */
#include "content/shape_parts.h"

#include "engine/render/color.h"

#include <cmath>

namespace tripile::content {
namespace {

// The meaning of size depends on the primitive: a cylinder or cone has a radius in x but its full
// height in y, while a block has full sides in all three.
eng::ShapePart Part(eng::Primitive primitive, eng::Vec3 size, eng::Vec3 at, Rgb rgb,
                    eng::Vec3 turn) {
  eng::ShapePart part;
  part.primitive = primitive;
  part.size = size;
  part.offset = at;
  part.rotationDeg = turn;
  part.color = FromRgb(rgb);
  return part;
}

}  // namespace

eng::Color FromRgb(Rgb rgb) { return eng::Hex(rgb); }

eng::ShapePart Ball(float radius, eng::Vec3 at, Rgb rgb) {
  // Zero y and z leave it a plain sphere of radius x.
  return Part(eng::Primitive::Sphere, {radius, 0.0f, 0.0f}, at, rgb, eng::Vec3{0.0f});
}

eng::ShapePart Ellipsoid(eng::Vec3 radii, eng::Vec3 at, Rgb rgb, eng::Vec3 turn) {
  return Part(eng::Primitive::Sphere, radii, at, rgb, turn);
}

eng::ShapePart Block(eng::Vec3 size, eng::Vec3 at, Rgb rgb, float rounding, eng::Vec3 turn) {
  eng::ShapePart part = Part(eng::Primitive::Box, size, at, rgb, turn);
  part.radius = rounding;
  return part;
}

eng::ShapePart Cylinder(float radius, float height, eng::Vec3 at, Rgb rgb, eng::Vec3 turn) {
  return Part(eng::Primitive::Cylinder, {radius, height, radius}, at, rgb, turn);
}

eng::ShapePart Cone(float radius, float height, eng::Vec3 at, Rgb rgb, eng::Vec3 turn) {
  return Part(eng::Primitive::Cone, {radius, height, radius}, at, rgb, turn);
}

eng::ShapePart Torus(float ring, float tube, eng::Vec3 at, Rgb rgb, eng::Vec3 turn) {
  return Part(eng::Primitive::Torus, {ring, tube, 0.0f}, at, rgb, turn);
}

// The straight length leaves out the round ends: radius 0.025 and straight 0.09 make 0.14 from tip
// to tip.
eng::ShapePart Capsule(float radius, float straight, eng::Vec3 at, Rgb rgb, eng::Vec3 turn) {
  return Part(eng::Primitive::Capsule, {radius, straight, radius}, at, rgb, turn);
}

eng::ShapePart Prism(int sides, float radius, float height, eng::Vec3 at, Rgb rgb, eng::Vec3 turn) {
  eng::ShapePart part = Part(eng::Primitive::Prism, {radius, height, radius}, at, rgb, turn);
  part.sides = sides;
  return part;
}

// The radii travel in x and y and the thickness in z; the number of points goes into sides.
eng::ShapePart Star(int points, float outer, float inner, float thickness, eng::Vec3 at, Rgb rgb,
                    eng::Vec3 turn) {
  eng::ShapePart part = Part(eng::Primitive::Star, {outer, inner, thickness}, at, rgb, turn);
  part.sides = points;
  return part;
}

eng::ShapePart Heart(float width, float thickness, eng::Vec3 at, Rgb rgb, eng::Vec3 turn) {
  return Part(eng::Primitive::Heart, {width, width, thickness}, at, rgb, turn);
}

// Works on its own copy, so a part passed in by name keeps its collider.
eng::ShapePart Decor(eng::ShapePart part) {
  part.collides = false;
  return part;
}

eng::ShapePart Hulled(eng::ShapePart part, int group) {
  part.hull = group;
  return part;
}

}  // namespace tripile::content
