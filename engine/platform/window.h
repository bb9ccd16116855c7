#pragma once
// The game's window and its GL context. SDL stays inside window.cpp; the app loop polls SDL's
// events itself. Offscreen windows need no display (SDL's offscreen driver, GL through EGL) and
// serve pictures and measurements.
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace eng {

struct WindowSettings {
  int width = 540;  // portrait, 9:16
  int height = 960;
  std::string title = "Tripile";
  bool resizable = true;
  bool offscreen = false;
  int msaaSamples = 4;  // asked of the window's framebuffer; 0 for none
  bool vsync = true;    // a visible window only; offscreen frames never wait
  bool gles = false;    // ask for GLES 3.0 first: the phone path, tried out on the desktop
};

// Why no window was made.
enum class WindowFailure {
  kNone,
  // A visible window was asked for and there is no display to show it on: no X or Wayland
  // display named in the environment, or one that cannot be reached. SDL would fall back to its
  // offscreen driver and run unseen; that happens only when SDL_VIDEODRIVER asks for it.
  kNoDisplay,
  kVideo,      // the video driver did not start
  kGlContext,  // neither a GL 3.3 core nor a GLES 3.0 context
};

class Window {
 public:
  // Null when no window can be made: with one error line, except for kNoDisplay, which the
  // caller reports in its own words.
  static std::unique_ptr<Window> Create(const WindowSettings& settings,
                                        WindowFailure* failure = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void Swap();
  Vec2 DrawableSize() const;  // pixels the renderer draws
  Vec2 Size() const;          // window units, what pointer events are measured in
  bool IsGles() const;
  bool IsOffscreen() const;
  int Samples() const;   // multisampling of the window's own framebuffer (0: none)
  void* NativeHandle();  // the SDL_Window*
  void SetTitle(const std::string& title);

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
