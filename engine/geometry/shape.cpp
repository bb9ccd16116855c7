/*
 * Tells whether a primitive's size encloses a volume, and gives each primitive a printable name. A
 * NaN in a component that is checked fails its comparison, so such a part counts as unusable.
 */
#include "engine/geometry/shape.h"

namespace eng {

bool IsSizeUsable(const ShapePart& part) {
  const Vec3 s = part.size;
  switch (part.primitive) {
    case Primitive::Sphere:
      // Size (2, 0, 0) passes as a ball of radius 2; a negative y or z does not.
      return s.x > 0 && s.y >= 0 && s.z >= 0;
    case Primitive::Box:
      return s.x > 0 && s.y > 0 && s.z > 0;
    case Primitive::Capsule:
      // A zero straight part is allowed: the two caps still make a sphere.
      return s.x > 0 && s.y >= 0;
    case Primitive::Star:
      return s.x > 0 && s.y > 0 && s.z > 0;
    case Primitive::Heart:
      return s.x > 0 && s.z > 0;
    case Primitive::Cylinder:
    case Primitive::Cone:
    case Primitive::Torus:
    case Primitive::Prism:
      return s.x > 0 && s.y > 0;
  }
  return false;
}

const char* PrimitiveName(Primitive p) {
  switch (p) {
    case Primitive::Sphere:
      return "sphere";
    case Primitive::Box:
      return "box";
    case Primitive::Cylinder:
      return "cylinder";
    case Primitive::Cone:
      return "cone";
    case Primitive::Torus:
      return "torus";
    case Primitive::Capsule:
      return "capsule";
    case Primitive::Prism:
      return "prism";
    case Primitive::Star:
      return "star";
    case Primitive::Heart:
      return "heart";
  }
  return "unknown";
}

}  // namespace eng
