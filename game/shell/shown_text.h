#pragma once
// A text that game logic writes and a screen shows: the logic keeps the current string, and the
// screen either reads it each frame or connects `onChanged`, which runs only when it changes.
#include <functional>
#include <string>
#include <utility>

namespace tripile {

struct ShownText {
  std::string text;
  std::function<void(const std::string&)> onChanged;

  void Set(std::string value) {
    if (value == text) return;
    text = std::move(value);
    if (onChanged) onChanged(text);
  }
};

}  // namespace tripile
