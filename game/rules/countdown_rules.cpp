/*
 * Moves a countdown between running, kept and stopped, reporting starts, stops, keeps and passed
 * seconds as events. While held, Start only stores its seconds, and Release hands them back to
 * Start.
 */
#include "game/rules/countdown_rules.h"

namespace tripile::rules {

void CountdownRules::Start(int seconds, RuleEvents& out) {
  running_ = false;
  secondsLeft_ = seconds;
  if (held_) {
    kept_ = true;
    keptSeconds_ = seconds;
    out.push_back({.kind = RuleEvent::Kind::kCountdownKept, .seconds = seconds});
    return;
  }
  running_ = true;
  out.push_back({.kind = RuleEvent::Kind::kCountdownStarted, .seconds = seconds});
}

void CountdownRules::Stop(RuleEvents& out) {
  // The hold itself stays, so a Start after this still waits for Release.
  running_ = false;
  kept_ = false;
  out.push_back({.kind = RuleEvent::Kind::kCountdownStopped});
}

void CountdownRules::Hold(RuleEvents& out) {
  if (held_) return;
  if (running_) {
    kept_ = true;
    keptSeconds_ = secondsLeft_;
    running_ = false;
    out.push_back({.kind = RuleEvent::Kind::kCountdownKept, .seconds = secondsLeft_});
  }
  held_ = true;
}

void CountdownRules::Release(RuleEvents& out) {
  if (!held_) return;
  // Cleared before Start is called, which would otherwise keep the seconds again instead of
  // running them.
  held_ = false;
  if (kept_) {
    kept_ = false;
    Start(keptSeconds_, out);
  }
}

bool CountdownRules::Tick(RuleEvents& out) {
  if (!running_) return false;
  // Zero lasts one tick of its own: from 2, the ticks leave 1, then 0, and the third returns true.
  if (secondsLeft_ <= 0) {
    running_ = false;
    return true;
  }
  secondsLeft_ -= 1;
  out.push_back({.kind = RuleEvent::Kind::kSecondPassed, .seconds = secondsLeft_});
  return false;
}

void CountdownRules::EndLevel() {
  running_ = false;
  held_ = false;
  kept_ = false;
}

}  // namespace tripile::rules
