#pragma once
// Draws a UiDrawList over the scene: all quads go into one instance buffer per frame, split into
// as few draws as texture and clip changes allow.
#include <vector>

#include "engine/render/gl_program.h"
#include "engine/render/gl_state.h"
#include "engine/render/ui_draw_list.h"

namespace eng {

class GlUiPass {
 public:
  GlUiPass() = default;
  ~GlUiPass();
  GlUiPass(const GlUiPass&) = delete;
  GlUiPass& operator=(const GlUiPass&) = delete;

  bool Init(bool gles);
  // textures: the GL name of each renderer texture id.
  void Draw(const UiDrawList& list, Vec2 viewport, const std::vector<GLuint>& textures,
            GlState& state);
  int LastDrawCalls() const { return static_cast<int>(batches_.size()); }

 private:
  struct Instance {
    float rect[4];    // min, max in viewport pixels
    float color[4];   // linear
    float uv[4];      // min, max
    float params[4];  // corner radius, softness (viewport pixels), radial fill, mode
  };
  struct Batch {
    int first = 0, count = 0;
    GLuint texture = 0;
    bool clipped = false;
    int clip[4] = {0, 0, 0, 0};  // GL scissor box
  };
  void Collect(const UiDrawList& list, Vec2 viewport, const std::vector<GLuint>& textures);

  GlProgram program_;
  GLint viewportLoc_ = -1;
  GLuint vao_ = 0, vbo_ = 0;
  std::size_t capacity_ = 0;
  std::vector<Instance> instances_;
  std::vector<Batch> batches_;
  bool warnedTexture_ = false;
};

}  // namespace eng
