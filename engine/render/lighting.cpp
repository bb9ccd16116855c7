/*
 * Fits an orthographic box around the casters as seen along the light, then snaps it to the shadow
 * map's texel grid. `toLight` must not be zero, as it is normalized.
 */
#include "engine/render/lighting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

ShadowFrustum FitShadowFrustum(Vec3 toLight, const std::vector<Sphere>& casters, int mapSize) {
  ShadowFrustum out;
  if (casters.empty() || mapSize <= 0) return out;
  const Vec3 forward = -glm::normalize(toLight);
  // lookAtLH needs an up vector that is not parallel to the view direction, so a nearly vertical
  // light uses z.
  const Vec3 up = std::abs(forward.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
  const Mat4 view = glm::lookAtLH(Vec3{0.0f}, forward, up);
  Vec3 lo{std::numeric_limits<float>::max()};
  Vec3 hi{std::numeric_limits<float>::lowest()};
  for (const Sphere& s : casters) {
    const Vec3 c = Vec3(view * Vec4(s.centre, 1.0f));
    lo = glm::min(lo, c - Vec3{s.radius});
    hi = glm::max(hi, c + Vec3{s.radius});
  }
  // A spread of 7.3 becomes 8, so small movements keep the same texel size; with a 1024 map that
  // is 8 / 1024 = 0.0078125 units.
  const float extent = std::ceil(std::max({hi.x - lo.x, hi.y - lo.y, 1.0f}));
  const float texel = extent / float(mapSize);
  const Vec2 middle = glm::round(Vec2((lo + hi) * 0.5f) / texel) * texel;
  const float half = extent * 0.5f;
  const Mat4 projection = glm::orthoLH_NO(middle.x - half, middle.x + half, middle.y - half,
                                          middle.y + half, lo.z - 1.0f, hi.z + 1.0f);
  out.viewProjection = projection * view;
  out.texelSize = texel;
  return out;
}

}  // namespace eng
