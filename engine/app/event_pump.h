#pragma once
// Reads the window's events once per frame and hands them on: the primary pointer (mouse, or
// the first finger where there is touch), the mouse wheel, keys and typed text, window size
// changes, and the app's life cycle (focus lost or regained, minimised, closed).
#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace eng {

class Window;

struct AppHandlers {
  std::function<void(Vec2)> pointerDown;  // window units
  std::function<void(Vec2)> pointerUp;
  std::function<void(Vec2)> pointerMove;
  // The mouse wheel at the pointer (window units); positive notches are turned away from the
  // player.
  std::function<void(Vec2, float)> wheel;
  std::function<void(Key)> key;
  std::function<void(std::string_view)> text;
  std::function<void(Vec2)> resized;  // window units
  std::function<void()> pause;        // focus lost or minimised
  std::function<void()> resume;       // focus back
  std::function<void()> quit;
};

class EventPump {
 public:
  explicit EventPump(Window& window) : window_(window) {}
  // Returns false once the app should close.
  bool Poll(const AppHandlers& h);

 private:
  Window& window_;
  bool paused_ = false;
  long long finger_ = -1;  // the finger that acts as the primary pointer
};

// Seconds on a steady clock, and a sleep, for the window loop's frame cap.
double SteadySeconds();
void SleepSeconds(double s);

}  // namespace eng
