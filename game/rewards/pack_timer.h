#pragma once
// The cooldown of one pack (the free pack after its rewarded ad, the booster deal after it is
// paid): 6 hours from a start kept in the store (form B), a countdown on the pack's card, and
// the pack's button not usable while it runs. The start is read again when the game starts and
// whenever it comes back from the background, so time spent closed or away counts.
//
// A start that cannot be read leaves the pack ready (with a warning; the key stays until the
// next cooldown overwrites it). A start in the future (the device clock was set back) cannot say
// how long the cooldown has run: it counts as over, so a clock moved back never locks the pack
// longer than its cooldown.
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/store/key_value_store.h"
#include "game/data/store_keys.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace tripile {

// Hours, minutes and seconds of the day part of a duration, two digits each ("05:59:58"); whole
// seconds, rounded down. A day or more shows only what is left below a day.
std::string DayClock(float seconds);

class PackTimer {
 public:
  static constexpr float kCooldownSeconds = 21600.0f;  // 6 hours

  // `namePack` is the store key of the cooldown's start: "Rewarded_Pack" or "Soft_Pack".
  PackTimer(eng::KeyValueStore& store, const eng::DeviceClock& clock, keys::StringKey namePack);

  std::shared_ptr<eng::Button> buyButton;  // not interactable while counting
  std::shared_ptr<eng::Text> timerText;    // its parent is shown only while counting
  keys::StringKey namePack;
  float remaining = 0.0f;
  bool counting = false;
  const float cooldown = kCooldownSeconds;

  void StartCountdown(float seconds);
  // Every frame: counts down by the frame time and refreshes the label.
  void Update(float dt);
  // Whether a countdown runs after reading the stored start (see the header's note).
  bool RestoreFromStore();

 private:
  void SetLabelShown(bool shown);
  void SetButtonUsable(bool usable);
  void Stop();

  eng::KeyValueStore& store_;
  const eng::DeviceClock& clock_;
  std::string shownText_;
};

}  // namespace tripile
