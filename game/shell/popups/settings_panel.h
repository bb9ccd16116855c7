#pragma once
// The settings panel: the music and sounds switches and a close button. The switches are the
// Settings' toggles: a tap calls OnMusic or OnSounds, which store the choice, and the Settings
// set the switches back through their `mOrS` setters, so the stored choices are what shows.
#include <functional>
#include <memory>

#include "game/events/event_channel.h"
#include "game/shell/popup_base.h"

namespace eng {
class Toggle;
class Widget;
}  // namespace eng

namespace tripile {

class Settings;
struct Services;

class SettingsPanel : public ui::PlainPopup {
 public:
  SettingsPanel(Services& services, Settings& settings);

  // Creates the panel under `parent`, hidden, and connects the switches to the Settings.
  void Build(eng::Widget& parent);

  // Runs after the close button has hidden the panel; may stay unset.
  std::function<void()> onClose;

  std::shared_ptr<eng::Toggle> musicToggle;
  std::shared_ptr<eng::Toggle> soundsToggle;

 private:
  Settings& settings_;
  Subscription musicSwitched_;
  Subscription soundsSwitched_;
};

}  // namespace tripile
