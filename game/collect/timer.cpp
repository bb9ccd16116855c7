#include "game/collect/timer.h"

#include "engine/app/container.h"
#include "game/play/level_scope.h"
#include "game/play/main_game_manager.h"

namespace tripile {

void Timer::Inject(const eng::Container& c) {
  gameManager = c.Resolve<MainGameManager>();
  levelScope = c.Resolve<LevelScope>();
  if (levelScope) levelScope->AtEnd([this] { held_ = kept_ = false; });
}

void Timer::StartCountdown(int seconds) {
  StopAllRoutines();
  if (held_) {
    kept_ = true;
    keptSeconds_ = seconds;
    secondsLeft = seconds;
    return;
  }
  if (levelScope)
    levelScope->Start(*this, RunCountdown(seconds));
  else
    StartRoutine(RunCountdown(seconds));
}

void Timer::StopTimer() {
  StopAllRoutines();
  kept_ = false;
}

void Timer::Hold() {
  if (held_) return;
  if (IsRunning()) {
    kept_ = true;
    keptSeconds_ = secondsLeft;
    StopAllRoutines();
  }
  held_ = true;
}

void Timer::Release() {
  if (!held_) return;
  held_ = false;
  if (kept_) {
    kept_ = false;
    StartCountdown(keptSeconds_);
  }
}

eng::Routine Timer::RunCountdown(int seconds) {
  int count = seconds;
  secondsLeft = count;
  while (true) {
    text = count > 0 ? std::to_string(count) : "0";
    co_await eng::Wait{1.0f};
    if (count <= 0) break;
    count -= 1;
    secondsLeft = count;
  }
  // FailLevel stops this routine too; being the one running, it finishes this step first.
  if (gameManager) {
    gameManager->FailLevel(events::FailCause::kTimeUp);
    gameManager->gameStopped = true;
  }
  // The time is up, and the pill says so while the add-time offer is open: it keeps "0" rather
  // than going blank, which read as a broken countdown.
  text = std::to_string(0);
}

}  // namespace tripile
