/*
 * Compiles a vertex and a fragment shader, links them and keeps the program in id_. Compile puts
 * the header for the chosen GL in front of the body, and failures go to the log with the text
 * InfoLog fetches. Build replaces the held program only after full success, so a failed rebuild
 * leaves the old one usable.
 */
#include "engine/render/gl_program.h"

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace eng {
namespace {

constexpr std::string_view kDesktopHeader = "#version 330 core\n";
// GLES gives fragment floats and sampler2DShadow no default precision; without these lines,
// shaders that name none would not compile.
constexpr std::string_view kGlesHeader =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2DShadow;\n"
    "precision mediump sampler2D;\n";

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
          : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The length counts the closing zero. At 0 or 1 the buffer is still one zero byte, which reads
  // as an empty text.
  std::vector<char> text(std::size_t(length > 1 ? length : 1), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, text.data())
          : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint Compile(std::string_view name, GLenum stage, std::string_view body, bool gles) {
  // The version line has to come first in the source, so a body must not carry its own.
  const std::string source = std::string(gles ? kGlesHeader : kDesktopHeader) + std::string(body);
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    log::Error("renderer: {} {} shader does not compile: {}", name,
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(std::string_view name, std::string_view vertex, std::string_view fragment,
                      bool gles) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex, gles);
  const GLuint fs = vs ? Compile(name, GL_FRAGMENT_SHADER, fragment, gles) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Only marks them for deletion: an attached shader lives until its program is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    log::Error("renderer: {} program does not link: {}", name, InfoLog(program, true));
    glDeleteProgram(program);
    return false;
  }
  if (id_) glDeleteProgram(id_);
  id_ = program;
  return true;
}

}  // namespace eng
