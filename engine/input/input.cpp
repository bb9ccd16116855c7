/*
 * Holds pointer and key state for one frame: BeginFrame clears the press and release flags and the
 * keys, while position and held state carry over.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace eng {

void Input::BeginFrame() {
  wentDown_ = false;
  wentUp_ = false;
  keys_.clear();
}

void Input::PressPointer(Vec2 p) {
  position_ = p;
  wentDown_ = true;
  held_ = true;
}

void Input::ReleasePointer(Vec2 p) {
  position_ = p;
  wentUp_ = true;
  held_ = false;
}

void Input::MovePointer(Vec2 p) { position_ = p; }

void Input::PressKey(Key key) { keys_.push_back(key); }

bool Input::KeyPressed(Key key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

}  // namespace eng
