#pragma once
// Mesh data as the builder makes it and the renderer uploads it: one vertex per position, with
// its normal and colour, and triangles as index triples. Triangles follow the usual right-hand
// rule: cross(b - a, c - a) points out of the surface. (The world is left-handed, so the
// renderer treats clockwise as the front face.)
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct MeshData {
  std::vector<Vec3> positions, normals;
  std::vector<Color> colors;
  std::vector<std::uint32_t> indices;
  // The same shape with fewer triangles, for where it is small on screen; none for most meshes.
  // Append leaves it behind.
  std::shared_ptr<const MeshData> coarse;

  std::size_t VertexCount() const { return positions.size(); }
  std::size_t TriangleCount() const { return indices.size() / 3; }
  // Appends `other` with its vertices moved by `transform` (normals follow the rotation part).
  void Append(const MeshData& other, const Mat4& transform = Mat4{1.0f});
};

struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
};

// The box around all positions; zero for an empty mesh.
Bounds MeshBounds(const MeshData& mesh);

// Each vertex's normal averaged over every vertex at the same place: the direction the outline
// pushes it, so the outline stays closed where flat faces meet at a crease.
std::vector<Vec3> SmoothedNormals(const MeshData& mesh);

}  // namespace eng
