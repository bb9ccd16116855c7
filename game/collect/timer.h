#pragma once
// The level countdown: whole-second ticks shown on the play screen; at zero the level fails with
// the add-time rescue offered. Stopped and resumed by the freeze, restarted by the rescues, held
// by the pause. Every countdown is a routine of the level (see game/play/level_scope.h).
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Container;
}

namespace tripile {

class MainGameManager;
class LevelScope;

class Timer : public eng::Behaviour {
 public:
  void Inject(const eng::Container& c);

  std::string text;  // what the play screen shows: the seconds left, "0" once the time is up
  int secondsLeft = 0;
  int levelTime = 0;
  MainGameManager* gameManager = nullptr;
  LevelScope* levelScope = nullptr;

  eng::Routine RunCountdown(int seconds);
  // Every starter goes through here: the countdown becomes a routine of the level, and one that
  // still runs ends first, so at most one countdown ever runs. While the pause holds the
  // countdown, the start waits for the release.
  void StartCountdown(int seconds);
  // Stops the countdown at once; `secondsLeft` keeps its value. A countdown held by the pause
  // is dropped too: a level won or lost under the pause stays so when the pause ends.
  void StopTimer();
  void ResumeTimer() { StartCountdown(secondsLeft); }
  // The pause: Hold stops the running countdown and keeps it; Release runs what was kept (or
  // started meanwhile). The end of the level drops the hold.
  void Hold();
  void Release();
  bool IsHeld() const { return held_; }
  bool IsRunning() { return Routines().RunningCount() > 0; }

 private:
  bool held_ = false;
  bool kept_ = false;  // a countdown waits for the release
  int keptSeconds_ = 0;
};

}  // namespace tripile
