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

class Window {
 public:
  // Null, with one error line, when neither a GL 3.3 core nor a GLES 3.0 context can be made.
  static std::unique_ptr<Window> Create(const WindowSettings& settings);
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
