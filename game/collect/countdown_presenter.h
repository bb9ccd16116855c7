#pragma once
// The level's countdown on screen: the seconds the play screen shows, and the routine that lets
// a second pass. What a second does (the seconds left, the time up, the loss) is the level's
// rules'; the routine asks its caller at every second. Every countdown is a routine of the level
// (see game/play/level_scope.h).
#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"

namespace tripile {

class LevelScope;

class CountdownPresenter : public eng::Behaviour {
 public:
  // What a second did: the seconds to show from now on, or none when the countdown ended with it
  // (the time is up).
  using SecondHandler = std::function<bool(int& shown)>;

  explicit CountdownPresenter(LevelScope& levelScope) : levelScope_(levelScope) {}

  // What the play screen shows: the seconds left, "0" once the time is up.
  const std::string& Text() const { return text_; }
  // Shows `seconds` and lets a second pass, again and again: each time `onSecond` says what to
  // show next, until it says the countdown is over. A countdown still running ends first.
  void Run(int seconds, SecondHandler onSecond);
  // Stops at once; what is shown stays.
  void Stop() { StopAllRoutines(); }
  bool IsRunning() { return Routines().RunningCount() > 0; }

 private:
  eng::Routine RunCountdown(int seconds, SecondHandler onSecond);
  void Show(int seconds);
  LevelScope& levelScope_;
  std::string text_;
};

}  // namespace tripile
