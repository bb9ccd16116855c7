#pragma once
// The player's lives: at most maxLives, one regenerated every lifeRecoveryTimeInSeconds while the
// game runs (the TimerDisplay's countdown grants it) and caught up for the time it was paused or
// closed, plus periods of infinite lives granted by packs. Times are the device's: the catch-up
// counts from "LastLifeTime" to now, an infinite period from its UTC start.
//
// The lead's wiring: Start (or RestoreLives(true)) once the TimerDisplay is awake; Update and the
// display's Update every frame; OnPause, OnResume and OnQuit from the app's events.
#include <chrono>
#include <string>

#include "engine/core/clock.h"
#include "engine/scene/behaviour.h"
#include "engine/store/key_value_store.h"
#include "game/data/store_keys.h"
#include "game/data/time_forms.h"
#include "game/shell/shown_text.h"

namespace tripile {

class TimerDisplay;

class LivesManager : public eng::Behaviour {
 public:
  static constexpr const char* kInfinityText = "\xE2\x88\x9E";  // "∞"
  static constexpr float kDefaultRecoverySeconds = 600.0f;
  // The length of an infinite period when "InfiniteTime" is missing or unreadable.
  static constexpr forms::Ticks kDefaultInfiniteLength = std::chrono::hours(1);

  // Links the display back to this manager, which then receives the life of each countdown.
  LivesManager(eng::KeyValueStore& store, const eng::DeviceClock& clock, TimerDisplay& display);

  // Scene values; set before Awake. Out-of-range values are logged and replaced by the defaults.
  int maxLives = keys::kDefaultMaxLives;
  float lifeRecoveryTimeInSeconds = kDefaultRecoverySeconds;

  int lives = 0;                               // the count in memory
  eng::DeviceClock::TimePoint lastLifeTime{};  // the catch-up's reference instant
  ShownText livesText;                         // the count, or "∞"
  TimerDisplay& timerDisplay;

  void Awake() override;
  // Restores the lives, counting the time the game was closed (RestoreLives(true)).
  void Start() override;
  // While the countdown is stopped below the maximum (after an infinite period ended),
  // catches up and restarts it.
  void Update(float dt) override;

  // The screen flow asks this before every life check and charge.
  bool IsInfinite() const;
  // Leaving a level that was not won. Nothing at 0 lives.
  void UseLife();
  // Bought lives, the end of a countdown. Nothing at maxLives.
  void AddLife();
  // RestoreLives(false): the menu is shown again while the game has been running.
  void RefreshLives();
  // A pack's period of infinite lives; also fills the lives.
  void StartInfiniteLives(forms::Ticks length);
  // Shows the count (the display calls it when an infinite period ends).
  void ShowLivesCount();

  void RestoreLives(bool countRunningTimer);
  bool CheckInfinitePeriod(forms::Ticks length);
  void SaveLives();
  void RegenerateLives();

  // App events.
  void OnPause() { SaveLives(); }
  void OnResume() { RestoreLives(true); }
  void OnQuit() { SaveLives(); }

 private:
  int ReadStoredLives() const;
  eng::DeviceClock::TimePoint ReadLastLifeTime() const;
  float ReadTimerTime() const;
  forms::Ticks ReadInfiniteLength() const;
  float SecondsSince(eng::DeviceClock::TimePoint t) const;
  bool InfinitePeriodShown() const;

  eng::KeyValueStore& store_;
  const eng::DeviceClock& clock_;
};

}  // namespace tripile
