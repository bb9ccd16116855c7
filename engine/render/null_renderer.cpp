/*
 * Stands in for drawing by checking uploads and recording counts from the latest frame. Mesh and
 * texture counters double as the next id, so ids start at 0 in each series and a refused upload
 * uses none up.
 */
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace eng {

int NullRenderer::UploadMesh(const MeshData& mesh) {
  if (mesh.positions.empty() || mesh.indices.empty()) {
    log::Warning("renderer: empty mesh not uploaded");
    return -1;
  }
  return meshes_++;
}

int NullRenderer::UploadTexture(int width, int height, const std::uint8_t* pixels,
                                bool /*singleChannel*/) {
  if (width <= 0 || height <= 0 || !pixels) {
    log::Warning("renderer: texture {}x{} not uploaded", width, height);
    return -1;
  }
  return textures_++;
}

void NullRenderer::Render(const FrameDesc& frame) {
  ++frames_;
  viewport_ = frame.viewport;
  lastItems_ = frame.items.size();
  lastParticles_ = frame.particles.size();
  lastUiQuads_ = frame.ui ? frame.ui->quads.size() : 0;
}

// No image is ever produced, so callers must handle false.
bool NullRenderer::ReadPixels(Image& /*out*/) { return false; }

}  // namespace eng
