/*
 * Builds triangle meshes by sweeping a 2D path. Revolve turns a profile around the y axis, and
 * Slab stacks copies of an outline from the back cap to the front one. Both lay out rows of
 * vertices for StitchGrid to join, except that faceted solids go through FlatQuad so that
 * neighbouring faces share no normals. Both paths use Degenerate to drop triangles that collapse
 * at the axis, a cap centre or a crease.
 */
#include "engine/render/mesh_sweep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::meshgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// One flat quad (a, b, c, d in the grid's order) with its own four vertices.
void FlatQuad(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  // The quad splits along b-d. A lower edge on the axis makes a equal d and leaves only the second
  // triangle; an upper edge there makes b equal c and leaves only the first. The normal must come
  // from a triangle that has area.
  const bool first = !Degenerate(a, b, d);
  const bool second = !Degenerate(b, c, d);
  if (!first && !second) return;
  const Vec3 n = glm::normalize(first ? glm::cross(b - a, d - a) : glm::cross(c - b, d - b));
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  mesh.positions.insert(mesh.positions.end(), {a, b, c, d});
  mesh.normals.insert(mesh.normals.end(), 4, n);
  mesh.colors.insert(mesh.colors.end(), 4, color);
  if (first) mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 3});
  if (second) mesh.indices.insert(mesh.indices.end(), {base + 1, base + 2, base + 3});
}

}  // namespace

bool Degenerate(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 e1 = b - a, e2 = c - a;
  // Both sides of the test grow with length squared, so the verdict hardly depends on the mesh's
  // size. With two edges about 1 long, scale is 2 and a cross product below 2e-6 counts as flat.
  const float scale = glm::dot(e1, e1) + glm::dot(e2, e2);
  return glm::length(glm::cross(e1, e2)) <= 1e-6f * scale + 1e-12f;
}

void StitchGrid(MeshData& mesh, const std::vector<Vec3>& positions,
                const std::vector<Vec3>& normals, int rows, int cols, bool wrapColumns,
                Color color) {
  // Taken before the vertices are appended, so the new indices stay right in a mesh that already
  // holds others.
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  mesh.positions.insert(mesh.positions.end(), positions.begin(), positions.end());
  mesh.normals.insert(mesh.normals.end(), normals.begin(), normals.end());
  mesh.colors.insert(mesh.colors.end(), positions.size(), color);
  auto index = [&](int r, int c) { return std::uint32_t(r * cols + (c % cols)); };
  auto tri = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (Degenerate(positions[a], positions[b], positions[c])) return;
    mesh.indices.insert(mesh.indices.end(), {base + a, base + b, base + c});
  };
  const int lastCol = wrapColumns ? cols : cols - 1;
  for (int r = 0; r + 1 < rows; ++r) {
    for (int c = 0; c < lastCol; ++c) {
      // The step to the next row crossed with the step to the next column faces outward. In
      // Revolve at angle 0 these are +y and +z, whose cross product is +x. Reversing the row or
      // column order would turn the surface inside out.
      tri(index(r, c), index(r + 1, c), index(r, c + 1));
      tri(index(r + 1, c), index(r + 1, c + 1), index(r, c + 1));
    }
  }
}

MeshData Revolve(const std::vector<PathPoint>& profile, int segments, bool faceted, Color color) {
  MeshData mesh;
  const int rows = static_cast<int>(profile.size());
  if (rows < 2 || segments < 3) return mesh;
  auto angle = [&](int j) { return 2.0f * kPi * float(j) / float(segments); };
  auto place = [&](const PathPoint& q, float a) {
    return Vec3{q.p.x * std::cos(a), q.p.y, q.p.x * std::sin(a)};
  };
  if (faceted) {
    for (int r = 0; r + 1 < rows; ++r)
      for (int j = 0; j < segments; ++j) {
        const PathPoint& lo = profile[std::size_t(r)];
        const PathPoint& hi = profile[std::size_t(r + 1)];
        FlatQuad(mesh, place(lo, angle(j)), place(hi, angle(j)), place(hi, angle(j + 1)),
                 place(lo, angle(j + 1)), color);
      }
    return mesh;
  }
  std::vector<Vec3> positions, normals;
  positions.reserve(std::size_t(rows * segments));
  normals.reserve(positions.capacity());
  // No column is repeated at the full turn, since StitchGrid wraps to column 0. A sharp corner's
  // two points become two coincident rows: the strip between them is dropped, while their separate
  // normals keep the crease.
  for (const PathPoint& q : profile)
    for (int j = 0; j < segments; ++j) {
      const float a = angle(j);
      positions.push_back(place(q, a));
      normals.push_back(glm::normalize(Vec3{q.n.x * std::cos(a), q.n.y, q.n.x * std::sin(a)}));
    }
  StitchGrid(mesh, positions, normals, rows, segments, true, color);
  return mesh;
}

MeshData Slab(const std::vector<SlabPoint>& outline, Vec2 centre, float thickness, float edgeRadius,
              int edgeSegments, Color color) {
  MeshData mesh;
  const int cols = static_cast<int>(outline.size());
  if (cols < 3 || thickness <= 0.0f) return mesh;
  const float half = thickness * 0.5f;
  // At the upper limit the two rim halves meet at z = 0 and the straight wall disappears.
  const float e = std::clamp(edgeRadius, 0.0f, half);
  const int steps = std::max(1, edgeSegments);
  std::vector<Vec3> positions, normals;
  // The centre is repeated once per column to fit the grid; dropping the collapsed triangles
  // leaves a fan.
  auto pole = [&](float z) {
    for (int c = 0; c < cols; ++c) {
      positions.push_back({centre, z});
      normals.push_back({0.0f, 0.0f, z > 0 ? 1.0f : -1.0f});
    }
  };
  // phi runs from the back face (0, +z) around the rim to the front face (pi, -z).
  auto ring = [&](float phi, float zCentre) {
    const float s = std::sin(phi), c = std::cos(phi);
    for (const SlabPoint& q : outline) {
      // With thickness 1 and e 0.2, the first ring lies at z = 0.5 pulled in by 0.2, and the
      // quarter turn ends at z = 0.3 on the full outline.
      const Vec2 p = q.p + q.inward * (e * (1.0f - s));
      positions.push_back({p, zCentre + e * c});
      normals.push_back(glm::normalize(Vec3{q.n * s, c}));
    }
  };
  pole(half);
  for (int k = 0; k <= steps; ++k) ring(0.5f * kPi * float(k) / float(steps), half - e);
  // Starts again at a quarter turn, so two rings with equal sideways normals bound the flat wall.
  // With the poles this makes 2 * steps + 4 rows.
  for (int k = 0; k <= steps; ++k) ring(0.5f * kPi * (1.0f + float(k) / float(steps)), e - half);
  pole(-half);
  const int rows = static_cast<int>(positions.size()) / cols;
  StitchGrid(mesh, positions, normals, rows, cols, true, color);
  return mesh;
}

}  // namespace eng::meshgen
