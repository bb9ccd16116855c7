/*
 * Turns a list of UI quads into per-instance data and draws it in list order, so later quads blend
 * over earlier ones. Collect drops quads that cannot show, converts the rest to viewport pixels
 * and groups neighbours into batches. Draw then sets the GL state, uploads all instances at once
 * and issues one instanced draw per batch. Init must have succeeded before Draw. The instance and
 * batch lists are kept between calls to reuse their memory.
 */
#include "engine/render/gl_ui_pass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/render/gl_shaders.h"

namespace eng {
namespace {

// These values travel to the shader as a float in the last slot of Instance::params.
enum Mode { kFlat = 0, kRgba = 1, kCoverage = 2 };

}  // namespace

GlUiPass::~GlUiPass() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlUiPass::Init(bool gles) {
  const std::string common = shaders::kCommon;
  if (!program_.Build("ui", common + shaders::kUiVertex, common + shaders::kUiFragment, gles))
    return false;
  viewportLoc_ = program_.Uniform("uViewport");
  // glUniform1i writes to the program in use, so it has to be current before the sampler is tied
  // to unit 0.
  glUseProgram(program_.Id());
  glUniform1i(program_.Uniform("uTexture"), 0);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Four attributes of four floats match the four arrays in Instance. Divisor 1 advances them per
  // quad instead of per vertex; their pointers are set in Draw, for each batch.
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribDivisor(i, 1);
  }
  glBindVertexArray(0);
  return true;
}

void GlUiPass::Collect(const UiDrawList& list, Vec2 viewport, const std::vector<GLuint>& textures) {
  instances_.clear();
  batches_.clear();
  const float s = list.scale;
  for (const UiQuad& q : list.quads) {
    if (q.color.a <= 0.0f || q.radialFill <= 0.0f) continue;
    const Vec2 lo = q.min * s + list.offset, hi = q.max * s + list.offset;
    // Written as a negation so that NaN corners are dropped along with empty or inverted
    // rectangles.
    if (!(hi.x > lo.x && hi.y > lo.y)) continue;
    GLuint texture = 0;
    if (q.texture >= 0) {
      if (std::size_t(q.texture) >= textures.size() || !textures[std::size_t(q.texture)]) {
        if (!warnedTexture_) log::Warning("renderer: UI quad with unknown texture {}", q.texture);
        // One warning per pass object, since a bad id would otherwise log on every frame.
        warnedTexture_ = true;
        continue;
      }
      texture = textures[std::size_t(q.texture)];
    }
    // The clip, in GL's scissor terms (origin bottom left); none when it covers the viewport.
    const Vec2 clipLo = glm::max(q.clipMin * s + list.offset, Vec2{0.0f});
    const Vec2 clipHi = glm::min(q.clipMax * s + list.offset, viewport);
    if (clipHi.x <= clipLo.x || clipHi.y <= clipLo.y) continue;
    const bool clipped =
        clipLo.x > 0.0f || clipLo.y > 0.0f || clipHi.x < viewport.x || clipHi.y < viewport.y;
    int box[4] = {0, 0, 0, 0};
    if (clipped) {
      // Rounding outward keeps partly covered edge pixels inside the clip.
      const int x0 = int(std::floor(clipLo.x)), x1 = int(std::ceil(clipHi.x));
      const int y0 = int(std::floor(clipLo.y)), y1 = int(std::ceil(clipHi.y));
      box[0] = x0;
      // UI y runs down and GL's runs up, so the box starts at the clip's lower edge. In a viewport
      // 600 high, a clip from y 10.2 to 50.5 becomes rows 10 to 51, giving a box at y 549 with
      // height 41.
      box[1] = int(viewport.y) - y1;
      box[2] = x1 - x0;
      box[3] = y1 - y0;
    }
    Batch* open = batches_.empty() ? nullptr : &batches_.back();
    const bool sameClip =
        open && open->clipped == clipped && (!clipped || std::equal(box, box + 4, open->clip));
    // Flat quads need no texture, so they join any batch with the same clip, and a batch that
    // began flat takes on the first texture it meets. With equal clips, the run flat, texture 7,
    // flat, texture 9 makes two batches of three quads and one. Only the last batch is considered,
    // which preserves the drawing order.
    const bool textureFits = !open || !texture || !open->texture || open->texture == texture;
    if (!open || !sameClip || !textureFits) {
      batches_.push_back(
          {int(instances_.size()), 0, texture, clipped, {box[0], box[1], box[2], box[3]}});
      open = &batches_.back();
    }
    if (texture) open->texture = texture;
    ++open->count;
    const float mode = q.texture < 0 ? kFlat : (q.alphaTexture ? kCoverage : kRgba);
    instances_.push_back({{lo.x, lo.y, hi.x, hi.y},
                          {q.color.r, q.color.g, q.color.b, q.color.a},
                          {q.uvMin.x, q.uvMin.y, q.uvMax.x, q.uvMax.y},
                          {std::max(q.cornerRadius * s, 0.0f), std::max(q.softness * s, 0.0f),
                           std::min(q.radialFill, 1.0f), mode}});
  }
}

void GlUiPass::Draw(const UiDrawList& list, Vec2 viewport, const std::vector<GLuint>& textures,
                    GlState& state) {
  Collect(list, viewport, textures);
  if (instances_.empty()) return;
  state.DepthTest(false);
  state.DepthWrite(false);
  state.CullBack(false);
  state.Stencil(false);
  state.SetBlend(Blend::Alpha);
  state.UseProgram(program_.Id());
  state.BindVertexArray(vao_);
  glUniform2f(viewportLoc_, viewport.x, viewport.y);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const std::size_t bytes = instances_.size() * sizeof(Instance);
  // Growing at least twofold keeps reallocation rare: from 1000 bytes, a need of 1100 gives 2000,
  // and a need of 5000 gives 5000.
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  // Orphaning lets the driver hand out fresh memory instead of waiting on last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instances_.data());
  constexpr auto stride = GLsizei(sizeof(Instance));
  for (const Batch& b : batches_) {
    // Pointing the instance attributes at the batch's first quad stands in for a base instance,
    // which GL 3.3 and GLES 3.0 lack.
    const std::size_t first = std::size_t(b.first) * sizeof(Instance);
    for (GLuint i = 0; i < 4; ++i)
      glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(first + i * 4 * sizeof(float)));
    // A batch of flat quads leaves whatever texture is bound on unit 0.
    if (b.texture) state.BindTexture(0, GL_TEXTURE_2D, b.texture);
    state.Scissor(b.clipped);
    if (b.clipped) glScissor(b.clip[0], b.clip[1], b.clip[2], b.clip[3]);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, b.count);
  }
  // Scissoring also limits clears and blits, so it must not stay on for what follows.
  state.Scissor(false);
}

}  // namespace eng
