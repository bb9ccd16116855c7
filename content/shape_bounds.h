#pragma once
// Axis-aligned boxes around shapes, for sizing object types: how big one is on the field, how it
// fits a bar cell once turned to face the camera, how small it must be to share a box.
#include "engine/core/math.h"
#include "engine/geometry/shape.h"

namespace tripile::content {

struct Bounds {
  eng::Vec3 min{0.0f};
  eng::Vec3 max{0.0f};

  eng::Vec3 Size() const { return max - min; }
  eng::Vec3 Centre() const { return (min + max) * 0.5f; }
  float Span() const;  // the longest side
};

// The box around one part after the whole shape is turned by `turn` about its origin. Tight for
// spheres, boxes and round solids; a heart or star is taken as a square slab of its width.
Bounds PartBounds(const eng::ShapePart& part, const eng::Quat& turn);

// The box around every part, or only around the parts the physics collides with. Empty: zero box.
Bounds ShapeBounds(const eng::ShapeDesc& shape, const eng::Quat& turn = eng::Quat{1, 0, 0, 0},
                   bool collidingOnly = false);

}  // namespace tripile::content
