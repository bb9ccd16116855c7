/*
 * Checks a MeshData, packs it into interleaved vertices and uploads it as a vertex array with two
 * buffers. Bad data is turned away before any GL object exists. The caller owns the result and
 * must hand it to ReleaseGlMesh, as GlMesh has no destructor that frees it.
 */
#include "engine/render/gl_mesh.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace eng {
namespace {

// Thirteen floats, 52 bytes; the fields start at bytes 0, 12, 24 and 40, in the order of attribute
// locations 0 to 3.
struct Vertex {
  float position[3];
  float normal[3];
  float color[4];
  float outline[3];
};

}  // namespace

GlMesh UploadGlMesh(const MeshData& mesh) {
  const std::size_t n = mesh.positions.size();
  if (n == 0 || mesh.indices.empty() || mesh.normals.size() != n || mesh.colors.size() != n) {
    log::Warning("renderer: mesh with {} positions, {} normals, {} colours, {} indices refused", n,
                 mesh.normals.size(), mesh.colors.size(), mesh.indices.size());
    return {};
  }
  // The list is known not to be empty here. With 4 vertices the largest index allowed is 3.
  if (*std::max_element(mesh.indices.begin(), mesh.indices.end()) >= n) {
    log::Warning("renderer: mesh indices point past its {} vertices, refused", n);
    return {};
  }
  const std::vector<Vec3> outline = SmoothedNormals(mesh);
  std::vector<Vertex> vertices(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3 p = mesh.positions[i], nn = mesh.normals[i], o = outline[i];
    const Color c = mesh.colors[i];
    vertices[i] = {{p.x, p.y, p.z}, {nn.x, nn.y, nn.z}, {c.r, c.g, c.b, c.a}, {o.x, o.y, o.z}};
  }
  GlMesh out;
  const Bounds b = MeshBounds(mesh);
  out.bounds.centre = b.Center();
  // The radius reaches the vertex farthest from the centre, so the sphere holds the whole mesh.
  for (const Vec3& p : mesh.positions)
    out.bounds.radius = std::max(out.bounds.radius, glm::length(p - out.bounds.centre));
  out.indexCount = GLsizei(mesh.indices.size());
  glGenVertexArrays(1, &out.vao);
  glGenBuffers(1, &out.vbo);
  glGenBuffers(1, &out.ibo);
  // Bound before the index buffer and the attributes, because the vertex array records both.
  glBindVertexArray(out.vao);
  glBindBuffer(GL_ARRAY_BUFFER, out.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, out.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  constexpr GLsizei stride = sizeof(Vertex);
  const GLint sizes[4] = {3, 3, 4, 3};
  const std::size_t offsets[4] = {offsetof(Vertex, position), offsetof(Vertex, normal),
                                  offsetof(Vertex, color), offsetof(Vertex, outline)};
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsets[i]));
  }
  glBindVertexArray(0);
  return out;
}

void ReleaseGlMesh(GlMesh& mesh) {
  if (mesh.ibo) glDeleteBuffers(1, &mesh.ibo);
  if (mesh.vbo) glDeleteBuffers(1, &mesh.vbo);
  if (mesh.vao) glDeleteVertexArrays(1, &mesh.vao);
  // With the names zeroed, a second call deletes nothing.
  mesh = {};
}

}  // namespace eng
