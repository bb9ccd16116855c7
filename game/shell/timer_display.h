#pragma once
// The countdown beside the life count: the time to the next life, or what is left of a period of
// infinite lives, and the clock that grants the next life while the game runs. The text is kept
// here for a screen to show ("Full", "mm:ss", or "hh:mm:ss" during an infinite period).
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/store/key_value_store.h"
#include "game/shell/shown_text.h"

namespace tripile {

class LivesManager;

class TimerDisplay : public eng::Behaviour {
 public:
  static constexpr const char* kFullText = "Full";
  // What StopTimer leaves on the countdown (one default recovery period).
  static constexpr float kStoppedSeconds = 600.0f;

  explicit TimerDisplay(const eng::KeyValueStore& store);

  ShownText timerText;
  float remainingSeconds = 0.0f;
  bool running = false;
  bool isInfinite = false;
  LivesManager* _livesManager = nullptr;  // receives the life when the countdown ends

  // Takes its infinite flag from "IsInfinite" and shows the time (0) in the matching form.
  void Awake() override;
  // Counts down by the frame time; see the .cpp for the four states.
  void Update(float dt) override;

  // Full: shows "Full", not running, and no longer infinite.
  void StopTimer();
  // Runs the countdown from `seconds`: the next life, or an infinite period (shown with hours).
  void StartCountdown(float seconds, bool infinite);
  void ShowTime(bool withHours);

  // The seconds as a time span (rounded to the millisecond): "mm:ss", or "hh:mm:ss" with the
  // hours of the day (0 to 23). Days, and in the short form hours, are not shown.
  static std::string FormatTime(float seconds, bool withHours);

 private:
  const eng::KeyValueStore& store_;
};

}  // namespace tripile
