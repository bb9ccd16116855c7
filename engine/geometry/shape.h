#pragma once
// A shape as a list of primitive parts. Content describes every object type this way; the
// renderer builds its mesh from the parts and the physics builds a matching compound collider
// from the same parts, so what the player sees is what the pile collides with.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class Primitive {
  Sphere,    // size = the three radii; a zero y or z means "the same as x"
  Box,       // size = full extents; radius = corner rounding (visual only)
  Cylinder,  // along y; size.x = radius, size.y = height
  Cone,      // along y, tip up; size.x = base radius, size.y = height
  Torus,     // in the xz plane; size.x = ring radius, size.y = tube radius
  Capsule,   // along y; size.x = radius, size.y = height of the straight part
  Prism,     // n-sided prism along y; size.x = radius, size.y = height, sides = n
  Star,      // five-pointed (sides points) star slab in the xy plane; size.x = outer, size.y =
             // inner radius, size.z = thickness
  Heart,     // heart slab in the xy plane; size.x = width, size.z = thickness
};

struct ShapePart {
  Primitive primitive = Primitive::Sphere;
  Vec3 size{1.0f};
  Vec3 offset{0.0f};       // position of the part in the shape's space
  Vec3 rotationDeg{0.0f};  // Euler degrees, as EulerDegrees
  Color color{1, 1, 1, 1};
  int sides = 5;         // prism sides, star points
  float radius = 0.0f;   // box corner rounding
  bool collides = true;  // false: drawn only (a stalk, a leaf too thin to matter)
  int hull = 0;          // parts with the same number above 0 collide as one convex hull
                         // around them all: cheaper than a piece for each
};

struct ShapeDesc {
  std::vector<ShapePart> parts;
};

// Whether a part's size makes a solid. The mesh builder and the physics leave out the same
// parts, so what is not drawn does not collide either.
bool IsSizeUsable(const ShapePart& part);
const char* PrimitiveName(Primitive p);

}  // namespace eng
