#pragma once
// A message for a player who started the game from the desktop's menu and sees no console: a
// small window with the text and an OK button, shown before any game window exists.
#include <string>

namespace eng {

// Shows the box and waits for the player to close it. Does nothing without a display (none
// named in the environment, or one that does not answer); returns whether the box was shown.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace eng
