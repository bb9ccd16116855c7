#pragma once
// The light the scene is seen in, and the key light's shadow volume. Pure math, no GL: the GL
// renderer feeds these to its shaders.
#include <vector>

#include "engine/core/math.h"

namespace eng {

// Directions point toward the light. A bright, soft studio: a warm key from the upper left in
// front, a cool fill from the right, sky and ground ambient, and a faint rim on every edge.
struct LightRig {
  Vec3 toKey = glm::normalize(Vec3{-0.5f, 0.62f, -0.6f});
  Vec3 keyColor{0.72f, 0.68f, 0.62f};
  Vec3 toFill = glm::normalize(Vec3{0.75f, -0.15f, -0.65f});
  Vec3 fillColor{0.09f, 0.11f, 0.15f};
  Vec3 skyAxis = glm::normalize(Vec3{0.0f, 0.45f, -0.9f});
  Vec3 skyColor{0.45f, 0.48f, 0.55f};
  Vec3 groundColor{0.4f, 0.36f, 0.38f};
  Vec3 rimColor{0.16f, 0.16f, 0.2f};
  Vec3 highlightColor{1.0f, 0.88f, 0.45f};
  float shadowStrength = 0.6f;   // share of the key light a shadow takes away
  float shadowSoftness = 0.05f;  // world units between shadow taps (1 to 1.5 texels)
};

struct Sphere {
  Vec3 centre{0.0f};
  float radius = 0.0f;
};

struct ShadowFrustum {
  Mat4 viewProjection{1.0f};
  float texelSize = 0.0f;  // world units per shadow-map texel
};

// An orthographic volume along the light that holds every sphere. Its size and position move in
// whole steps (size in world units, position in texels), so shadows stay still while objects
// move.
ShadowFrustum FitShadowFrustum(Vec3 toLight, const std::vector<Sphere>& casters, int mapSize);

}  // namespace eng
