#pragma once
// The renderer as the game sees it: upload meshes and textures once, then hand it one frame
// description per frame. Colours everywhere are linear; the renderer writes display (sRGB) values.
// GlRenderer draws with OpenGL; NullRenderer stands in when the game runs headless.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/render/ui_draw_list.h"

namespace eng {

struct DrawItem {
  int mesh = -1;
  Mat4 model{1.0f};
  Color tint{1, 1, 1, 1};
  bool outline = false;  // the held-object highlight
};

// A soft round spot facing the camera; size is its diameter in world units.
struct ParticleQuad {
  Vec3 position{0.0f};
  float size = 0.0f;
  Color color{1, 1, 1, 1};
};

struct FrameDesc {
  Camera camera;
  Vec2 viewport{540.0f, 960.0f};              // drawable pixels
  Color clearTop{0.55f, 0.75f, 0.95f, 1.0f};  // vertical background gradient
  Color clearBottom{0.95f, 0.75f, 0.85f, 1.0f};
  std::vector<DrawItem> items;
  std::vector<ParticleQuad> particles;
  const UiDrawList* ui = nullptr;  // drawn over the scene, in order
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Ids are 0 and up; -1 when the data cannot be used.
  virtual int UploadMesh(const MeshData& mesh) = 0;
  // pixels: width * height texels, one byte each when singleChannel (coverage), else RGBA8.
  virtual int UploadTexture(int width, int height, const std::uint8_t* pixels,
                            bool singleChannel) = 0;
  virtual void Render(const FrameDesc& frame) = 0;
  // The last rendered frame as RGBA8, top row first (before the window swaps it away).
  virtual bool ReadPixels(Image& out) = 0;
  virtual Vec2 ViewportSize() const = 0;
};

// Draws nothing; hands out ids and counts what it was given, for headless runs and tests.
class NullRenderer final : public Renderer {
 public:
  int UploadMesh(const MeshData& mesh) override;
  int UploadTexture(int width, int height, const std::uint8_t* pixels, bool singleChannel) override;
  void Render(const FrameDesc& frame) override;
  bool ReadPixels(Image& out) override;
  Vec2 ViewportSize() const override { return viewport_; }

  int MeshCount() const { return meshes_; }
  int TextureCount() const { return textures_; }
  int FrameCount() const { return frames_; }
  std::size_t LastItemCount() const { return lastItems_; }
  std::size_t LastParticleCount() const { return lastParticles_; }
  std::size_t LastUiQuadCount() const { return lastUiQuads_; }

 private:
  int meshes_ = 0;
  int textures_ = 0;
  int frames_ = 0;
  std::size_t lastItems_ = 0;
  std::size_t lastParticles_ = 0;
  std::size_t lastUiQuads_ = 0;
  Vec2 viewport_{540.0f, 960.0f};
};

}  // namespace eng
