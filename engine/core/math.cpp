/*
 * Builds rotations and transforms with GLM, where the rightmost factor of a product acts on a
 * vector first.
 */
#include "engine/core/math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

Quat EulerDegrees(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, Vec3{1, 0, 0});
  const Quat qy = glm::angleAxis(r.y, Vec3{0, 1, 0});
  const Quat qz = glm::angleAxis(r.z, Vec3{0, 0, 1});
  // Normalising removes the rounding error the two products add.
  return glm::normalize(qy * qx * qz);
}

Mat4 ComposeTRS(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 m = glm::translate(Mat4{1.0f}, position);
  m = m * glm::mat4_cast(rotation);
  return glm::scale(m, scale);
}

}  // namespace eng
