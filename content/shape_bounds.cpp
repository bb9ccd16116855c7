/*
 * Measures a shape part by part with closed formulas. Each primitive gives its half extents along
 * the axes of the turned frame, PartBounds sets them around the part's turned centre, and
 * ShapeBounds merges the results into one box.
 */
#include "content/shape_bounds.h"

#include <algorithm>
#include <cmath>

namespace tripile::content {
namespace {

using eng::Vec3;

// Half extents along the turned frame's axes, from the part's rotation matrix m (m[col][row]).
Vec3 SlabHalf(const glm::mat3& m, Vec3 local) {
  Vec3 half{0.0f};
  // Every local axis adds its full reach: half sides of 1 and 0.5 turned 45 degrees about z reach
  // 0.707 + 0.354 = 1.06 along x.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) half[i] += std::abs(m[j][i]) * local[j];
  }
  return half;
}

Vec3 EllipsoidHalf(const glm::mat3& m, Vec3 radii) {
  Vec3 half{0.0f};
  for (int i = 0; i < 3; ++i) {
    float sum = 0.0f;
    for (int j = 0; j < 3; ++j) sum += (m[j][i] * radii[j]) * (m[j][i] * radii[j]);
    half[i] = std::sqrt(sum);
  }
  return half;
}

// A solid of revolution about the local y axis: a disc of `radial` swept `axial` either way.
Vec3 RoundHalf(const glm::mat3& m, float radial, float axial) {
  const Vec3 axis = m[1];
  Vec3 half{0.0f};
  for (int i = 0; i < 3; ++i) {
    // An upright axis gives radial sideways and axial upward. The max keeps a rounding error from
    // putting a negative number under the root.
    half[i] =
        radial * std::sqrt(std::max(0.0f, 1.0f - axis[i] * axis[i])) + axial * std::abs(axis[i]);
  }
  return half;
}

Vec3 HalfExtents(const eng::ShapePart& part, const glm::mat3& m) {
  const Vec3 s = part.size;
  switch (part.primitive) {
    case eng::Primitive::Sphere:
      // A y or z radius of zero stands for x, which is how Ball passes a plain sphere.
      return EllipsoidHalf(m, {s.x, s.y != 0.0f ? s.y : s.x, s.z != 0.0f ? s.z : s.x});
    case eng::Primitive::Box:
      return SlabHalf(m, s * 0.5f);
    case eng::Primitive::Cylinder:
    case eng::Primitive::Cone:
    case eng::Primitive::Prism:
      return RoundHalf(m, s.x, s.y * 0.5f);
    case eng::Primitive::Torus: {
      // The bare ring circle is measured first, then widened by the tube radius in every
      // direction.
      const Vec3 ring = RoundHalf(m, s.x, 0.0f);
      return ring + Vec3{s.y};
    }
    case eng::Primitive::Capsule: {
      const Vec3 axis = m[1];
      return Vec3{s.x} + glm::abs(axis) * (s.y * 0.5f);
    }
    case eng::Primitive::Star:
      // A star's x is its outer radius, already half the slab's side; a heart's x is its full
      // width.
      return SlabHalf(m, {s.x, s.x, s.z * 0.5f});
    case eng::Primitive::Heart:
      return SlabHalf(m, {s.x * 0.5f, s.x * 0.5f, s.z * 0.5f});
  }
  return Vec3{0.0f};
}

}  // namespace

float Bounds::Span() const {
  const Vec3 size = Size();
  return std::max({size.x, size.y, size.z});
}

Bounds PartBounds(const eng::ShapePart& part, const eng::Quat& turn) {
  // The part's own turn applies first, then the turn of the whole shape.
  const glm::mat3 m = glm::mat3_cast(turn * eng::EulerDegrees(part.rotationDeg));
  const Vec3 centre = turn * part.offset;
  const Vec3 half = HalfExtents(part, m);
  return {centre - half, centre + half};
}

Bounds ShapeBounds(const eng::ShapeDesc& shape, const eng::Quat& turn, bool collidingOnly) {
  Bounds all;
  bool first = true;
  for (const eng::ShapePart& part : shape.parts) {
    if (collidingOnly && !part.collides) continue;
    const Bounds b = PartBounds(part, turn);
    // The first part replaces the zero box. Merging with that box would pull the origin in, so a
    // part from 1 to 2 would measure 0 to 2.
    all.min = first ? b.min : glm::min(all.min, b.min);
    all.max = first ? b.max : glm::max(all.max, b.max);
    first = false;
  }
  return all;
}

}  // namespace tripile::content
