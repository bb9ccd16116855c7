#pragma once
// Conversions between the engine's GLM types and Bullet's. Internal to the physics layer: game
// code never sees a Bullet type.
#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace eng::physics {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(Vec3 position, Quat rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

inline Vec3 ToVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat ToQuat(const btQuaternion& q) {
  return glm::normalize(Quat{q.w(), q.x(), q.y(), q.z()});
}

}  // namespace eng::physics
