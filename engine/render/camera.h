#pragma once
// The orthographic camera: where it stands, where it looks, how much of the world it shows.
// Screen points are window pixels with the origin at the top left and y pointing down.
#include "engine/core/math.h"

namespace eng {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

struct Camera {
  Vec3 position{0.0f};
  Quat rotation{1, 0, 0, 0};    // identity looks along +z with +y up
  float orthographicSize = 13;  // half of the visible height in world units
  float nearPlane = 0.1f;
  float farPlane = 200.0f;

  Vec3 Forward() const { return rotation * Vec3{0, 0, 1}; }
  Vec3 Up() const { return rotation * Vec3{0, 1, 0}; }
  Vec3 Right() const { return rotation * Vec3{1, 0, 0}; }

  Mat4 View() const;
  Mat4 Projection(float aspect) const;  // aspect = width / height
  Ray ScreenPointToRay(Vec2 pixel, Vec2 screenSize) const;
  Vec2 WorldToScreen(Vec3 world, Vec2 screenSize) const;
};

}  // namespace eng
