/*
 * Keeps a handle to what the current level has started, so that End can stop it in one sweep.
 * Start and Track first drop finished entries, which keeps the lists from growing through a long
 * level. The end hooks stay registered from one End to the next.
 */
#include "game/play/level_scope.h"

#include <algorithm>

#include "engine/scene/behaviour.h"

namespace tripile {

void LevelScope::Prune() {
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const Started& s) { return !s.handle.IsRunning(); }),
                  routines_.end());
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const eng::Tween& t) { return !t.IsPlaying(); }),
                tweens_.end());
}

eng::RoutineHandle LevelScope::Start(eng::Behaviour& owner, eng::Routine routine) {
  Prune();
  eng::RoutineHandle h = owner.StartRoutine(std::move(routine));
  // The owner is kept as a plain pointer and used again in End, so it must outlive its entry here.
  if (h.IsRunning()) routines_.push_back({&owner, h});
  return h;
}

eng::Tween LevelScope::Track(eng::Tween tween) {
  Prune();
  if (tween.IsPlaying()) tweens_.push_back(tween);
  return tween;
}

void LevelScope::AtEnd(std::function<void()> hook) { endHooks_.push_back(std::move(hook)); }

void LevelScope::End() {
  // Taken out first: a hook or a stopped routine may start something for the next level.
  auto routines = std::move(routines_);
  auto tweens = std::move(tweens_);
  routines_.clear();
  tweens_.clear();
  for (Started& s : routines) s.owner->Routines().Stop(s.handle);
  for (eng::Tween& t : tweens) t.Kill(false);
  // A hook must not call AtEnd, since growing the vector would invalidate this loop. Hooks still
  // see the old generation number.
  for (auto& hook : endHooks_) hook();
  ++generation_;
}

// Finished routines can linger until the next Prune, so each handle is asked.
int LevelScope::RunningRoutines() const {
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                        [](const Started& s) { return s.handle.IsRunning(); }));
}

int LevelScope::PlayingTweens() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const eng::Tween& t) { return t.IsPlaying(); }));
}

}  // namespace tripile
