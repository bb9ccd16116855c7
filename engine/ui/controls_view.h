#pragma once
// What a player can press right now: every control (button, toggle, any widget that takes the
// pointer and has a name) that is active in the hierarchy and that a tap at its centre would
// reach, so a control under a modal popup's dimmer is not listed. In draw order. This is the
// UI's accessibility tree: tools print it and drive the game by control id through the same
// pointer path a finger takes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/canvas.h"

namespace eng {

struct ControlView {
  std::string id;  // the widget's name
  // Every text shown on it, joined by spaces; may be empty. A list that scrolls (it takes drags)
  // lists none: its texts belong to the controls in it.
  std::string text;
  bool enabled = true;  // interactable
  bool isOn = false;    // a toggle's state
  bool toggle = false;
  Vec2 centreOnScreen{0.0f};
};

std::vector<ControlView> ControlsOnScreen(const Canvas& canvas);
// The control of that id on screen now, if there is one.
std::optional<ControlView> FindControlOnScreen(const Canvas& canvas, std::string_view id);

}  // namespace eng
