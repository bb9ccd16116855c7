/*
 * Each setter compares the request with the value last sent, records the new one and calls GL only
 * when they differ. The stored values describe GL truthfully as long as changes to these states
 * pass through here, or Invalidate runs after code that goes around it. Unknown values match no
 * real request, so the first call of each kind gets through.
 */
#include "engine/render/gl_state.h"

namespace eng {

void GlState::Invalidate() {
  caps_.fill(-1);
  depthWrite_ = -1;
  frontClockwise_ = -1;
  blend_ = -1;
  // Zero cannot mean unknown here, because binding 0 is a real request to unbind.
  program_ = vao_ = kUnknown;
  textures_.fill(kUnknown);
  activeUnit_ = -1;
  viewport_ = {-1, -1, -1, -1};
}

void GlState::Toggle(GLenum cap, int slot, bool on) {
  const int want = on ? 1 : 0;
  if (caps_[std::size_t(slot)] == want) return;
  caps_[std::size_t(slot)] = want;
  on ? glEnable(cap) : glDisable(cap);
}

void GlState::DepthTest(bool on) { Toggle(GL_DEPTH_TEST, kDepth, on); }
void GlState::CullBack(bool on) { Toggle(GL_CULL_FACE, kCull, on); }
void GlState::Stencil(bool on) { Toggle(GL_STENCIL_TEST, kStencil, on); }
void GlState::Scissor(bool on) { Toggle(GL_SCISSOR_TEST, kScissor, on); }
void GlState::PolygonOffset(bool on) { Toggle(GL_POLYGON_OFFSET_FILL, kOffset, on); }

void GlState::DepthWrite(bool on) {
  const int want = on ? 1 : 0;
  if (depthWrite_ == want) return;
  depthWrite_ = want;
  glDepthMask(on ? GL_TRUE : GL_FALSE);
}

void GlState::FrontFaceClockwise(bool clockwise) {
  const int want = clockwise ? 1 : 0;
  if (frontClockwise_ == want) return;
  frontClockwise_ = want;
  glFrontFace(clockwise ? GL_CW : GL_CCW);
}

void GlState::SetBlend(Blend mode) {
  Toggle(GL_BLEND, kBlend, mode != Blend::Off);
  const int want = static_cast<int>(mode);
  // Off leaves blend_ alone, since disabling blending does not alter GL's blend function. Going
  // Alpha, Off, Alpha therefore sets the function once and afterwards only toggles GL_BLEND.
  if (mode == Blend::Off || blend_ == want) return;
  blend_ = want;
  // The colour buffer's alpha stays 1 whatever is blended over it, so read-back pictures are
  // opaque.
  if (mode == Blend::Alpha)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  else
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlState::UseProgram(GLuint program) {
  if (program_ == program) return;
  program_ = program;
  glUseProgram(program);
}

void GlState::BindVertexArray(GLuint vao) {
  if (vao_ == vao) return;
  vao_ = vao;
  glBindVertexArray(vao);
}

// `unit` must be 0 to 3, the size of textures_; it is not checked.
void GlState::BindTexture(int unit, GLenum target, GLuint texture) {
  const auto u = std::size_t(unit);
  if (textures_[u] == texture) return;
  // glBindTexture acts on the active unit, so the unit has to be selected first. A repeated
  // texture returns before this and leaves the active unit as it was.
  if (activeUnit_ != unit) {
    activeUnit_ = unit;
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  }
  textures_[u] = texture;
  glBindTexture(target, texture);
}

void GlState::Viewport(int x, int y, int width, int height) {
  const std::array<int, 4> want{x, y, width, height};
  if (viewport_ == want) return;
  viewport_ = want;
  glViewport(x, y, width, height);
}

}  // namespace eng
