// The start-up floor: a bare SDL window with a GL context, one cleared frame shown, then exit.
// The game's start-up to its first frame is measured against this in the same run.
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  bool offscreen = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--offscreen") == 0) offscreen = true;
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "floor: SDL_Init failed: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_Window* w = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540,
                                   960, SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : 0));
  if (!w) {
    std::fprintf(stderr, "floor: no window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GLContext ctx = SDL_GL_CreateContext(w);
  if (!ctx) {
    std::fprintf(stderr, "floor: no GL context: %s\n", SDL_GetError());
    return 1;
  }
  glClearColor(0.5f, 0.7f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(w);
  glFinish();
  // The moment the first frame is shown, for the start-up timing (scripts/bench.sh).
  std::printf("First frame shown\n");
  std::fflush(stdout);
  SDL_GL_DeleteContext(ctx);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
