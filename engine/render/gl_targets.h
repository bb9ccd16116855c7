#pragma once
// The framebuffers the renderer draws into besides the window's own: a multisampled scene target
// (used when the window's framebuffer has no multisampling, as offscreen) and the key light's
// shadow map.
#include "engine/render/gl_api.h"

namespace eng {

class GlSceneTarget {
 public:
  GlSceneTarget() = default;
  ~GlSceneTarget() { Release(); }
  GlSceneTarget(const GlSceneTarget&) = delete;
  GlSceneTarget& operator=(const GlSceneTarget&) = delete;

  // Makes (or remakes, on a size change) the target; false when GL refuses it.
  bool Ensure(int width, int height, int samples);
  GLuint Framebuffer() const { return framebuffer_; }
  // Resolves the samples into `target` (0: the window), the same size.
  void ResolveTo(GLuint target) const;
  void Release();

 private:
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0, samples_ = 0;
};

class GlShadowMap {
 public:
  GlShadowMap() = default;
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  bool Init(int size);
  GLuint Framebuffer() const { return framebuffer_; }
  GLuint Texture() const { return texture_; }
  int Size() const { return size_; }

 private:
  GLuint framebuffer_ = 0, texture_ = 0;
  int size_ = 0;
};

}  // namespace eng
