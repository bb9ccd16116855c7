#include "game/collect/countdown_presenter.h"

#include <utility>

#include "game/play/level_scope.h"

namespace tripile {

void CountdownPresenter::Run(int seconds, SecondHandler onSecond) {
  StopAllRoutines();
  levelScope_.Start(*this, RunCountdown(seconds, std::move(onSecond)));
}

void CountdownPresenter::Show(int seconds) { text_ = seconds > 0 ? std::to_string(seconds) : "0"; }

eng::Routine CountdownPresenter::RunCountdown(int seconds, SecondHandler onSecond) {
  int shown = seconds;
  while (true) {
    Show(shown);
    co_await eng::Wait{1.0f};
    // The time up stops this routine too; being the one running, it finishes this step first.
    if (!onSecond(shown)) break;
  }
  // The time is up, and the pill says so while the add-time offer is open: it keeps "0" rather
  // than going blank, which read as a broken countdown.
  text_ = std::to_string(0);
}

}  // namespace tripile
