/*
 * Creates, checks and frees the GL objects behind two offscreen targets. The scene target is
 * rebuilt whenever its size or sample count changes, and its colour is later copied to another
 * framebuffer by a resolve. The shadow map is built once, as a depth texture that shaders sample
 * with comparison. Both leave framebuffer 0 bound after setup, so a caller must bind the one it
 * wants before drawing.
 */
#include "engine/render/gl_targets.h"

#include "engine/core/log.h"

namespace eng {

bool GlSceneTarget::Ensure(int width, int height, int samples) {
  // A failed attempt leaves framebuffer_ at 0, so the next call tries again even with the same
  // arguments.
  if (framebuffer_ && width == width_ && height == height_ && samples == samples_) return true;
  Release();
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // The status is read before this unbinding, as the check applies to whatever framebuffer is
  // bound.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    log::Warning("renderer: {}x{} target with {} samples refused (0x{:x})", width, height, samples,
                 status);
    Release();
    return false;
  }
  width_ = width;
  height_ = height;
  samples_ = samples;
  return true;
}

void GlSceneTarget::ResolveTo(GLuint target) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // Source and destination rectangles are equal because GL does not allow a multisample resolve to
  // scale. Depth and stencil are not copied.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // The two binds above split reading and drawing; this one puts both on `target`, so later
  // drawing continues there.
  glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void GlSceneTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names make a second Release harmless, as when the destructor follows a failed Ensure,
  // and make Ensure build afresh.
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = samples_ = 0;
}

GlShadowMap::~GlShadowMap() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
}

// Call once per object: the names are overwritten without deleting earlier ones.
bool GlShadowMap::Init(int size) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // Linear filtering with comparison gives a 2x2 blend per tap for free.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // A lookup yields 1 where the reference depth is at or nearer than the stored one, and 0 where
  // something nearer to the light was drawn.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // With no colour attachment, the draw and read buffers must be none, or desktop GL may report
  // the framebuffer incomplete.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    log::Warning("renderer: shadow map {}x{} refused (0x{:x}), drawing without shadows", size, size,
                 status);
    // The names stay set for the destructor to delete, while size_ remains 0.
    return false;
  }
  size_ = size;
  return true;
}

}  // namespace eng
