// Boxes: six face grids pushed out onto rounded edges and corners, so faces stay flat and only
// the rounding is smooth.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_sweep.h"

namespace eng::meshgen {
namespace {

struct Face {
  int axis;  // the face's normal axis
  float sign;
  int u, v;  // tangent axes, with cross(u, v) along the outward normal
};

constexpr Face kFaces[6] = {{0, 1, 1, 2},  {0, -1, 2, 1}, {1, 1, 2, 0},
                            {1, -1, 0, 2}, {2, 1, 0, 1},  {2, -1, 1, 0}};

// Samples across one axis: the flat middle in one step, each rounded band in `band` steps whose
// spacing lands evenly on the arc once projected.
std::vector<float> AxisSamples(float half, float radius, int band) {
  std::vector<float> s;
  const float inner = half - radius;
  if (radius <= 0.0f || band <= 0) return {-half, half};
  for (int i = band; i >= 0; --i)
    s.push_back(-inner -
                radius * std::tan(0.25f * std::numbers::pi_v<float> * float(i) / float(band)));
  for (int i = 0; i <= band; ++i)
    s.push_back(inner +
                radius * std::tan(0.25f * std::numbers::pi_v<float> * float(i) / float(band)));
  return s;
}

}  // namespace

MeshData RoundedBox(Vec3 size, float radius, Color color, int bandSegments) {
  MeshData mesh;
  const Vec3 half = glm::max(size * 0.5f, Vec3{0.0f});
  const float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  const Vec3 inner = half - Vec3{r};
  for (const Face& f : kFaces) {
    const std::vector<float> us = AxisSamples(half[f.u], r, bandSegments);
    const std::vector<float> vs = AxisSamples(half[f.v], r, bandSegments);
    std::vector<Vec3> positions, normals;
    for (const float u : us)
      for (const float v : vs) {
        Vec3 p{0.0f};
        p[f.axis] = f.sign * half[f.axis];
        p[f.u] = u;
        p[f.v] = v;
        const Vec3 core = glm::clamp(p, -inner, inner);
        const Vec3 out = p - core;
        Vec3 n{0.0f};
        n[f.axis] = f.sign;
        if (r > 0.0f && glm::length(out) > 1e-6f) {
          n = glm::normalize(out);
          p = core + n * r;
        }
        positions.push_back(p);
        normals.push_back(n);
      }
    StitchGrid(mesh, positions, normals, int(us.size()), int(vs.size()), false, color);
  }
  return mesh;
}

}  // namespace eng::meshgen
