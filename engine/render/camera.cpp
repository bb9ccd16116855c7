#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng {
namespace {
// The world is left-handed (x right, y up, z into the screen), so the view and projection use
// the left-handed forms and screen-right is up × forward.
Vec3 ScreenRight(const Camera& c) { return glm::normalize(glm::cross(c.Up(), c.Forward())); }
}  // namespace

Mat4 Camera::View() const { return glm::lookAtLH(position, position + Forward(), Up()); }

Mat4 Camera::Projection(float aspect) const {
  const float h = orthographicSize;
  const float w = h * aspect;
  return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(Vec2 pixel, Vec2 screenSize) const {
  const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
  const float nx = screenSize.x > 0 ? pixel.x / screenSize.x * 2.0f - 1.0f : 0.0f;
  const float ny = screenSize.y > 0 ? 1.0f - pixel.y / screenSize.y * 2.0f : 0.0f;
  const float h = orthographicSize;
  const float w = h * aspect;
  return Ray{position + ScreenRight(*this) * (nx * w) + Up() * (ny * h), Forward()};
}

Vec2 Camera::WorldToScreen(Vec3 world, Vec2 screenSize) const {
  const Vec3 d = world - position;
  const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
  const float h = orthographicSize;
  const float w = h * aspect;
  const float nx = glm::dot(d, ScreenRight(*this)) / w;
  const float ny = glm::dot(d, Up()) / h;
  return {(nx + 1.0f) * 0.5f * screenSize.x, (1.0f - ny) * 0.5f * screenSize.y};
}

}  // namespace eng
