#pragma once
// The GL entry points. On the desktop through libepoxy, which serves a GL 3.3 core or a GLES 3.0
// context alike; on the web the context is WebGL 2, which is GLES 3.0, through emscripten's
// GLES 3 headers.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace eng {

// Whether the current context is desktop GL (else GLES), and its version as major * 10 + minor.
inline bool GlIsDesktop() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return epoxy_is_desktop_gl();
#endif
}

inline int GlVersion() {
#ifdef __EMSCRIPTEN__
  return 30;
#else
  return epoxy_gl_version();
#endif
}

}  // namespace eng
