#pragma once
// The level's countdown in whole seconds: it runs from the level's time down to zero, and one
// second after zero the time is up. A stop keeps the seconds left; a start replaces whatever ran,
// so one countdown at most ever runs. The pause holds it: a countdown running or started while
// held waits for the release, and a stop (a win, a loss) drops what waits.
#include "game/rules/rule_events.h"

namespace tripile::rules {

class CountdownRules {
 public:
  int SecondsLeft() const { return secondsLeft_; }
  // The level's whole time, for the stars of a win.
  int LevelTime() const { return levelTime_; }
  void SetLevelTime(int seconds) { levelTime_ = seconds; }
  bool Running() const { return running_; }
  bool Held() const { return held_; }
  // Whether a countdown waits for the pause's release.
  bool Kept() const { return kept_; }

  void Start(int seconds, RuleEvents& out);
  void Stop(RuleEvents& out);
  void Hold(RuleEvents& out);
  void Release(RuleEvents& out);
  // One second of a running countdown has passed: the seconds left go down by one, or, when
  // they were already at zero, the time is up (returns true; the countdown stops).
  bool Tick(RuleEvents& out);
  // The level has ended: nothing runs, and the hold with what it kept goes with the level.
  void EndLevel();

 private:
  int secondsLeft_ = 0;
  int levelTime_ = 0;
  bool running_ = false;
  bool held_ = false;
  bool kept_ = false;
  int keptSeconds_ = 0;
};

}  // namespace tripile::rules
