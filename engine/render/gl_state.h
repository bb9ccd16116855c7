#pragma once
// A small cache of GL state, so each pass says what it needs and only changes reach the driver.
// Engine-internal: the only place besides the renderer's own files that sees GL.
#include <array>

#include "engine/render/gl_api.h"

namespace eng {

enum class Blend { Off, Alpha, Premultiplied };

class GlState {
 public:
  // Forgets everything, so the next request of each kind reaches GL. The renderer calls it at
  // the start of each frame, as other GL code (the developer panel) may have run in between.
  void Invalidate();

  void DepthTest(bool on);
  void DepthWrite(bool on);
  void CullBack(bool on);
  // Front faces wind clockwise on screen (the left-handed world); a mirrored model turns them.
  void FrontFaceClockwise(bool clockwise);
  void Stencil(bool on);
  void Scissor(bool on);
  void PolygonOffset(bool on);
  void SetBlend(Blend mode);
  void UseProgram(GLuint program);
  void BindVertexArray(GLuint vao);
  void BindTexture(int unit, GLenum target, GLuint texture);
  void Viewport(int x, int y, int width, int height);

 private:
  void Toggle(GLenum cap, int slot, bool on);

  enum : int { kDepth, kCull, kStencil, kScissor, kOffset, kBlend, kCaps };
  std::array<int, kCaps> caps_{-1, -1, -1, -1, -1, -1};  // -1 unknown, 0 off, 1 on
  int depthWrite_ = -1;
  int frontClockwise_ = -1;
  int blend_ = -1;
  static constexpr GLuint kUnknown = 0xffffffffu;
  GLuint program_ = kUnknown;
  GLuint vao_ = kUnknown;
  std::array<GLuint, 4> textures_{kUnknown, kUnknown, kUnknown, kUnknown};
  int activeUnit_ = -1;
  std::array<int, 4> viewport_{-1, -1, -1, -1};
};

}  // namespace eng
