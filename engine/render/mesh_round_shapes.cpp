// The solids of revolution: ellipsoid, cylinder, cone, capsule, torus and prism.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_sweep.h"

namespace eng::meshgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kAround = 32;

// Steps around a solid of revolution: full detail from a radius of half a unit, fewer for small
// parts (a dice's pips, a berry), which cover a few pixels and otherwise cost most triangles.
// A multiple of four, so that a sphere keeps a ring on its equator (its outline) and points on
// both axes, however coarse.
// The coarsest level (for the shadow map, where no outline shows) may go down to four.
int Fewest() { return Detail() < 0.3f ? 4 : 8; }

int AroundFor(float radius) {
  const int n = static_cast<int>(std::lround(radius * 64.0f * Detail())) & ~3;
  return std::clamp(n, std::max(Fewest(), Steps(12, Fewest()) & ~3),
                    std::max(Fewest(), Steps(kAround, Fewest()) & ~3));
}

std::vector<PathPoint> Arc(Vec2 centre, float radius, float from, float to, int steps) {
  std::vector<PathPoint> out;
  for (int k = 0; k <= steps; ++k) {
    const float a = from + (to - from) * float(k) / float(steps);
    const Vec2 n{std::cos(a), std::sin(a)};
    out.push_back({centre + n * radius, n});
  }
  return out;
}

// Bottom centre, out to the rim, up the side and back in to the top centre, with soft rims.
std::vector<PathPoint> CylinderProfile(float radius, float height, float rim) {
  const float h = height * 0.5f;
  return FilletPath({{0, -h}, {radius, -h}, {radius, h}, {0, h}}, {0, rim, rim, 0}, Steps(3, 1),
                    false);
}

}  // namespace

MeshData Ellipsoid(Vec3 radii, Color color) {
  const int around = AroundFor(std::max({radii.x, radii.y, radii.z}));
  MeshData mesh =
      Revolve(Arc({0, 0}, 1.0f, -0.5f * kPi, 0.5f * kPi, around / 2), around, false, color);
  for (Vec3& p : mesh.positions) p *= radii;
  for (Vec3& n : mesh.normals) n = glm::normalize(n / radii);
  return mesh;
}

MeshData Cylinder(float radius, float height, Color color) {
  const float rim = 0.15f * std::min(radius, height * 0.5f);
  return Revolve(CylinderProfile(radius, height, rim), AroundFor(radius), false, color);
}

MeshData Cone(float radius, float height, Color color) {
  const float h = height * 0.5f;
  const float rim = 0.12f * std::min(radius, height);
  std::vector<PathPoint> profile =
      FilletPath({{0, -h}, {radius, -h}, {0, h}}, {0, rim, 0}, Steps(3, 1), false);
  // Rounding the sharp rim pulls it in; widen the profile back to the full base radius.
  float reach = 0.0f;
  for (const PathPoint& q : profile) reach = std::max(reach, q.p.x);
  for (PathPoint& q : profile) q.p.x *= radius / reach;
  return Revolve(profile, AroundFor(radius), false, color);
}

MeshData Capsule(float radius, float straightHeight, Color color) {
  const float h = std::max(straightHeight, 0.0f) * 0.5f + radius;
  return Revolve(FilletPath({{0, -h}, {radius, -h}, {radius, h}, {0, h}}, {0, radius, radius, 0},
                            std::clamp(AroundFor(radius) / 4, Steps(3, 2), Steps(8, 2)), false),
                 AroundFor(radius), false, color);
}

MeshData Torus(float ringRadius, float tubeRadius, Color color) {
  // A multiple of four again: the tube keeps its outermost, innermost, top and bottom points.
  const int tube =
      std::max(Fewest(), std::clamp(AroundFor(tubeRadius * 2.0f) / 2, Fewest(), Steps(16, 8)) & ~3);
  return Revolve(
      Arc({ringRadius, 0}, tubeRadius, -kPi, kPi, tube),
      std::clamp(AroundFor(ringRadius + tubeRadius) + Steps(4, 2), Steps(16, 8), Steps(36, 8)),
      false, color);
}

MeshData Prism(int sides, float radius, float height, Color color) {
  const float rim = 0.08f * std::min(radius, height * 0.5f);
  return Revolve(CylinderProfile(radius, height, rim), std::max(sides, 3), true, color);
}

}  // namespace eng::meshgen
