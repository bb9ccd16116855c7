/*
 * Shows a blocking SDL error box, but returns false without calling SDL when DISPLAY and
 * WAYLAND_DISPLAY are both unset or empty.
 */
#include "engine/platform/message_box.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace eng {

bool ShowErrorBox(const std::string& title, const std::string& text) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace eng
