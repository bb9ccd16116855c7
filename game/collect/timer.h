#pragma once
// The level countdown: whole-second ticks shown on the play screen; at zero the level fails with
// the add-time rescue offered. Stopped and resumed by the freeze, restarted by the rescues.
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Container;
}

namespace tripile {

class MainGameManager;

class Timer : public eng::Behaviour {
 public:
  void Inject(const eng::Container& c);

  std::string text;  // what the play screen shows: the seconds left, "0" once the time is up
  int secondsLeft = 0;
  int levelTime = 0;
  MainGameManager* gameManager = nullptr;

  eng::Routine RunCountdown(int seconds);
  void StopTimer() { StopAllRoutines(); }
  void ResumeTimer() { StartRoutine(RunCountdown(secondsLeft)); }
  bool IsRunning() { return Routines().RunningCount() > 0; }
};

}  // namespace tripile
