#pragma once
// A shape's colliding parts broken into the convex pieces its collider is made of. Concave parts
// (stars, hearts, rings) become several convex pieces. Everything here is in the shape's own
// space and free of the physics library, so what a part collides as can be checked on its own.
#include <vector>

#include "engine/core/math.h"
#include "engine/geometry/shape.h"

namespace eng::physics {

enum class PieceKind { Sphere, Box, Cylinder, Cone, Capsule, Hull };

struct ConvexPiece {
  PieceKind kind = PieceKind::Hull;
  // Sphere: x = radius. Box: half extents. Cylinder: (radius, half height, radius).
  // Cone: (base radius, height, base radius). Capsule: (radius, straight height, radius).
  Vec3 dims{0.0f};
  std::vector<Vec3> points;  // Hull only: the piece is the hull of these
  Vec3 offset{0.0f};         // the piece's frame in the shape's space
  Quat rotation{1, 0, 0, 0};
  float volume = 0.0f;  // spreads the body's mass over its pieces

  bool operator==(const ConvexPiece&) const = default;
};

// The pieces of every part that collides. A part whose size makes no solid is logged and left
// out, as the mesh builder leaves it out of the drawing.
std::vector<ConvexPiece> ConvexPieces(const ShapeDesc& shape);

// Points on a piece's surface in its own frame, for hulls that follow an uneven scale.
std::vector<Vec3> SurfacePoints(const ConvexPiece& piece);

}  // namespace eng::physics
