#pragma once
// The OpenGL renderer (GL 3.3 core or GLES 3.0, through libepoxy). It draws into the GL context
// current when it is made, and must go before that context does. No GL header leaks from here.
#include <memory>

#include "engine/render/lighting.h"
#include "engine/render/renderer.h"

namespace eng {

// What a frame may cost, chosen once at start. Low suits a software renderer, which draws on the
// CPU: no multisampling, a smaller shadow map read with one filtered tap, and the coarse meshes
// wherever an object is small. High draws what the settings say. Auto takes Low on a software
// renderer and High on a GPU.
enum class RenderQuality { Auto, Low, High };

struct GlRendererSettings {
  RenderQuality quality = RenderQuality::Auto;
  int msaaSamples = 4;       // when the window's framebuffer has none of its own
  int shadowMapSize = 1024;  // 0: no shadows
  int shadowTaps = 9;        // 1 or 9 filtered taps for each shadow lookup
  // Objects narrower than this on screen are drawn with their coarse mesh, if they have one.
  float coarseBelowPixels = 90.0f;
  float outlineWidth = 3.0f;  // pixels on a 960-pixel-high viewport, in proportion elsewhere
  Color outlineColor{1.0f, 0.9f, 0.35f, 1.0f};
  LightRig light;
};

// What the last frame cost, for the debug overlay and the benchmarks.
struct RenderStats {
  int drawCalls = 0;
  int itemsDrawn = 0;
  int itemsCulled = 0;
  int shadowCasters = 0;
  int triangles = 0;        // of the meshes, in the main pass
  int shadowTriangles = 0;  // into the shadow map
};

class GlRenderer final : public Renderer {
 public:
  // Null, with an error line, when the context is too old or the shaders cannot be built.
  static std::unique_ptr<GlRenderer> Create(const GlRendererSettings& settings = {});
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  int UploadMesh(const MeshData& mesh) override;
  int UploadTexture(int width, int height, const std::uint8_t* pixels, bool singleChannel) override;
  void Render(const FrameDesc& frame) override;
  bool ReadPixels(Image& out) override;
  Vec2 ViewportSize() const override;

  // Waits until the GPU has finished the frame (for measurements only).
  void Finish();
  RenderStats LastStats() const;
  int Samples() const;            // multisampling the frames get, from the window or our own target
  RenderQuality Quality() const;  // Low or High, as chosen at start

 private:
  struct Impl;
  explicit GlRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
