#pragma once
// The math vocabulary of the whole game: GLM types under short names, plus the few helpers the
// game needs that GLM spells awkwardly (Euler angles in degrees, the way level data gives them).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // linear RGBA, 0..1

// Rotation from Euler angles in degrees, applied z first, then x, then y (the common game-engine
// convention, so that "180 about y" and "(180, 90, -90)" mean what designers expect).
Quat EulerDegrees(Vec3 degrees);
inline Quat EulerDegrees(float x, float y, float z) { return EulerDegrees(Vec3{x, y, z}); }
// Rotation of `degrees` about the world up axis (y).
inline Quat YawDegrees(float degrees) { return EulerDegrees(Vec3{0.0f, degrees, 0.0f}); }

// Translation * rotation * scale.
Mat4 ComposeTRS(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace eng
