#pragma once
// Everything a level starts belongs to its scope: the routines (removals, the clear-bar rescue,
// the countdown, the victory delay, the tutorial's pulses, boosters' runs) and the tweens
// (flights, lifts, the box row's scroll, the warning marker, drops into boxes). Ending the scope
// (ClearField, when the level is left or rebuilt) stops them all, so nothing of a left level runs
// on into the next.
//
//   level_->Start(*this, RemovalRoutine());           // instead of StartRoutine(...)
//   level_->Track(tweens.Move(o, target, 0.2f));      // a tween of the level
//   level_->AtEnd([this] { pending_ = false; });      // level-only state of a manager
//
// A routine still runs on the runner of the component that starts it, so stopping that
// component's routines (the countdown's StopTimer) ends it as before; the scope only adds the
// second way out. Tweens end without their completion.
#include <functional>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/tween/tween.h"

namespace eng {
class Behaviour;
}

namespace tripile {

class LevelScope {
 public:
  // Starts a routine on `owner`'s runner as part of the current level.
  eng::RoutineHandle Start(eng::Behaviour& owner, eng::Routine routine);
  // Makes a tween part of the current level; returns it for chaining.
  eng::Tween Track(eng::Tween tween);
  // Runs every time the scope ends (registered once, kept across levels): resets of state that
  // belongs to one level, such as a held countdown.
  void AtEnd(std::function<void()> hook);

  // Stops the level's routines, kills its tweens, runs the end hooks and opens the next
  // generation. Safe to call from one of the level's own routines: that one ends at its next wait.
  void End();

  // Counts levels: 0 before the first End, one more after each.
  int Generation() const { return generation_; }
  // What of the current level still runs (for tests and checks).
  int RunningRoutines() const;
  int PlayingTweens() const;

 private:
  struct Started {
    eng::Behaviour* owner;
    eng::RoutineHandle handle;
  };
  void Prune();
  std::vector<Started> routines_;
  std::vector<eng::Tween> tweens_;
  std::vector<std::function<void()>> endHooks_;
  int generation_ = 0;
};

}  // namespace tripile
