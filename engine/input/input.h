#pragma once
// The primary pointer (mouse or first finger) and key presses, as seen by one frame. The window
// loop feeds it from SDL events; tests and the autoplayer feed it directly, through the same
// calls, so the game cannot tell a test tap from a real one.
#include <vector>

#include "engine/core/math.h"

namespace eng {

// The keys the game and its text boxes tell apart; the window loop maps the keyboard's codes to
// these, and every other key arrives as Other.
enum class Key { Other, Backspace, Enter, Escape, F12 };

class Input {
 public:
  // Called by the loop at the start of each frame, before new events arrive.
  void BeginFrame();

  void PressPointer(Vec2 screenPx);
  void ReleasePointer(Vec2 screenPx);
  void MovePointer(Vec2 screenPx);
  void PressKey(Key key);

  bool PointerWentDown() const { return wentDown_; }
  bool PointerWentUp() const { return wentUp_; }
  bool PointerHeld() const { return held_; }
  Vec2 PointerPosition() const { return position_; }
  bool KeyPressed(Key key) const;
  bool AnyKeyPressed() const { return !keys_.empty(); }

  Vec2 ScreenSize() const { return screen_; }
  void SetScreenSize(Vec2 s) { screen_ = s; }

 private:
  bool wentDown_ = false;
  bool wentUp_ = false;
  bool held_ = false;
  Vec2 position_{0.0f};
  Vec2 screen_{540.0f, 960.0f};
  std::vector<Key> keys_;
};

}  // namespace eng
