/*
 * Packs the visible particles into eight floats each and draws them as instances of one
 * four-vertex strip. Init builds the program and the vertex layout and has to succeed before Draw,
 * which refills the buffer whenever there is something to show.
 */
#include "engine/render/gl_particle_pass.h"

#include <algorithm>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl_shaders.h"

namespace eng {

GlParticlePass::~GlParticlePass() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlParticlePass::Init(bool gles) {
  const std::string common = shaders::kCommon;
  if (!program_.Build("particle", common + shaders::kParticleVertex,
                      common + shaders::kParticleFragment, gles))
    return false;
  viewProjLoc_ = program_.Uniform("uViewProj");
  rightLoc_ = program_.Uniform("uRight");
  upLoc_ = program_.Uniform("uUp");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  constexpr GLsizei stride = 8 * sizeof(float);
  // Two attributes of four floats per particle: position and size at byte 0, colour at byte 16 of
  // a 32-byte stride.
  for (GLuint i = 0; i < 2; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(std::size_t(i) * 4 * sizeof(float)));
    // Advances once per instance, so the four corners of a quad read the same values.
    glVertexAttribDivisor(i, 1);
  }
  glBindVertexArray(0);
  return true;
}

void GlParticlePass::Draw(const std::vector<ParticleQuad>& particles, const Camera& camera,
                          const Mat4& viewProj, GlState& state) {
  data_.clear();
  for (const ParticleQuad& p : particles) {
    if (p.size <= 0.0f || p.color.a <= 0.0f) continue;
    data_.insert(data_.end(), {p.position.x, p.position.y, p.position.z, p.size, p.color.r,
                               p.color.g, p.color.b, p.color.a});
  }
  if (data_.empty()) return;
  state.DepthTest(true);
  // Particles are tested against the scene's depth but write none, so they blend without hiding
  // one another.
  state.DepthWrite(false);
  state.CullBack(false);
  state.Stencil(false);
  state.SetBlend(Blend::Premultiplied);
  state.UseProgram(program_.Id());
  state.BindVertexArray(vao_);
  glUniformMatrix4fv(viewProjLoc_, 1, GL_FALSE, glm::value_ptr(viewProj));
  const Vec3 right = camera.Right(), up = camera.Up();
  glUniform3f(rightLoc_, right.x, right.y, right.z);
  glUniform3f(upLoc_, up.x, up.y, up.z);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const std::size_t bytes = data_.size() * sizeof(float);
  capacity_ = std::max(bytes, capacity_);
  // Asking for fresh storage lets the driver keep the old one for draws still in flight. capacity_
  // only grows, so the size settles.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data_.data());
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(data_.size() / 8));
}

}  // namespace eng
