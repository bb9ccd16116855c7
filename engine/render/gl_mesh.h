#pragma once
// A mesh in GL buffers: one interleaved vertex buffer (position, normal, colour, outline
// direction), an index buffer and the vertex array that binds them. Made once, drawn many times.
#include "engine/render/gl_api.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"

namespace eng {

struct GlMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  Sphere bounds;    // in the mesh's own space
  int coarse = -1;  // the renderer's entry of its coarse version, if it has one

  void Draw() const { glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr); }
};

// Null mesh (vao 0) when the data is empty or its indices point past its vertices.
GlMesh UploadGlMesh(const MeshData& mesh);
void ReleaseGlMesh(GlMesh& mesh);

}  // namespace eng
