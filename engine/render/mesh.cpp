/*
 * Joins meshes into one, measures them and averages normals across vertices that share a place.
 * Positions, normals and colours are parallel arrays addressed by the same index, and each
 * function relies on that pairing.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace eng {

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  // Taken before any vertex is added, as the new indices must skip the existing ones: with 8
  // vertices present, index 2 becomes 10.
  const auto base = static_cast<std::uint32_t>(positions.size());
  // The inverse transpose keeps normals perpendicular under uneven scaling; the transform must be
  // invertible.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  positions.reserve(positions.size() + other.positions.size());
  normals.reserve(normals.size() + other.normals.size());
  for (const Vec3& p : other.positions) positions.push_back(Vec3(transform * Vec4(p, 1.0f)));
  for (const Vec3& n : other.normals) normals.push_back(glm::normalize(normalMatrix * n));
  colors.insert(colors.end(), other.colors.begin(), other.colors.end());
  indices.reserve(indices.size() + other.indices.size());
  for (const std::uint32_t i : other.indices) indices.push_back(base + i);
}

Bounds MeshBounds(const MeshData& mesh) {
  if (mesh.positions.empty()) return {};
  // Starting from a real vertex, not from zero, keeps the origin out of the box of a mesh that
  // lies away from it.
  Bounds b{mesh.positions.front(), mesh.positions.front()};
  for (const Vec3& p : mesh.positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

std::vector<Vec3> SmoothedNormals(const MeshData& mesh) {
  // Positions closer than a ten-thousandth of the mesh's size count as one place.
  const Bounds b = MeshBounds(mesh);
  // The lower limit avoids dividing by zero when all vertices coincide. For a diagonal of 10 the
  // cell is 0.001, so x values 2.5 and 2.5004 both round to 2500.
  const float cell = std::max(glm::length(b.Size()), 1e-6f) * 1e-4f;
  struct Key {
    long long x, y, z;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      // Different places may share a hash; the equality test keeps their sums apart.
      return std::size_t(k.x * 73856093LL ^ k.y * 19349663LL ^ k.z * 83492791LL);
    }
  };
  auto keyOf = [&](Vec3 p) {
    return Key{std::llround(p.x / cell), std::llround(p.y / cell), std::llround(p.z / cell)};
  };
  std::unordered_map<Key, Vec3, KeyHash> sums;
  sums.reserve(mesh.positions.size());
  const std::size_t n = std::min(mesh.positions.size(), mesh.normals.size());
  for (std::size_t i = 0; i < n; ++i) sums[keyOf(mesh.positions[i])] += mesh.normals[i];
  std::vector<Vec3> out(mesh.positions.size(), Vec3{0, 0, 1});
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3 sum = sums[keyOf(mesh.positions[i])];
    const float len = glm::length(sum);
    // Opposed normals, as on the two sides of a thin sheet, cancel to almost nothing and cannot be
    // normalized, so such a vertex keeps its own.
    out[i] = len > 1e-6f ? sum / len : mesh.normals[i];
  }
  return out;
}

}  // namespace eng
