#pragma once
// Compiling one shader source for desktop GL or GLES: the version line (and the precision
// defaults GLES wants) are put in front at run time.
#include <string_view>

#include "engine/render/gl_api.h"

namespace eng {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False, with the compiler's words in the log, when either stage fails.
  bool Build(std::string_view name, std::string_view vertex, std::string_view fragment, bool gles);
  GLuint Id() const { return id_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace eng
