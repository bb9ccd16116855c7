/*
 * Owns the program, vertex array and buffer of the particle draw; Init makes them and Draw reuses
 * them frame after frame.
 */
#pragma once
// Draws particle quads as camera-facing soft spots, all in one instanced draw.
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_state.h"
#include "engine/render/renderer.h"

namespace eng {

class GlParticlePass {
 public:
  GlParticlePass() = default;
  ~GlParticlePass();
  GlParticlePass(const GlParticlePass&) = delete;
  GlParticlePass& operator=(const GlParticlePass&) = delete;

  bool Init(bool gles);
  void Draw(const std::vector<ParticleQuad>& particles, const Camera& camera, const Mat4& viewProj,
            GlState& state);

 private:
  GlProgram program_;
  GLint viewProjLoc_ = -1, rightLoc_ = -1, upLoc_ = -1;
  GLuint vao_ = 0, vbo_ = 0;
  // Largest upload so far, in bytes; the buffer keeps that size.
  std::size_t capacity_ = 0;
  // Cleared, not freed, between draws.
  std::vector<float> data_;
};

}  // namespace eng
