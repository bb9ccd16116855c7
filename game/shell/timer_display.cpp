#include "game/shell/timer_display.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/data/store_keys.h"
#include "game/shell/lives_manager.h"

namespace tripile {

TimerDisplay::TimerDisplay(const eng::KeyValueStore& store) : store_(store) {}

void TimerDisplay::Awake() {
  isInfinite = keys::Get(store_, keys::kIsInfinite) != 0;
  ShowTime(isInfinite);
}

void TimerDisplay::Update(float dt) {
  if (!isInfinite) {
    if (!running) {
      timerText.Set(kFullText);
      return;
    }
    remainingSeconds -= dt;
    if (remainingSeconds < 0.0f) {
      remainingSeconds = 0.0f;
      running = false;
      if (_livesManager) _livesManager->AddLife();
    } else {
      ShowTime(false);
    }
    return;
  }
  // An infinite period that is not running (only a stray "IsInfinite" before the lives are
  // restored) waits for the lives manager.
  if (!running) return;
  remainingSeconds -= dt;
  if (remainingSeconds < 0.0f) {
    remainingSeconds = 0.0f;
    running = false;
    isInfinite = false;
    if (_livesManager) _livesManager->ShowLivesCount();
  } else {
    ShowTime(true);
  }
}

void TimerDisplay::StopTimer() {
  timerText.Set(kFullText);
  remainingSeconds = kStoppedSeconds;
  running = false;
  // A full count is the finite state; a flag left on here would count as infinite lives forever.
  isInfinite = false;
}

void TimerDisplay::StartCountdown(float seconds, bool infinite) {
  remainingSeconds = seconds;
  isInfinite = infinite;
  running = true;
  ShowTime(infinite);
}

void TimerDisplay::ShowTime(bool withHours) {
  timerText.Set(FormatTime(remainingSeconds, withHours));
}

std::string TimerDisplay::FormatTime(float seconds, bool withHours) {
  // A time span is built from the seconds rounded to the nearest millisecond, so a countdown a
  // hair below a whole second by float rounding still shows that second. Text for the absurd
  // (negative, not finite, beyond a 64-bit span) is kept in range rather than overflowing.
  double s = static_cast<double>(seconds);
  if (!std::isfinite(s) || s < 0.0) s = 0.0;
  s = std::min(s, 9.0e11);
  const auto millis = std::llround(s * 1000.0);
  const long long whole = millis / 1000;
  const long long sec = whole % 60;
  const long long min = whole / 60 % 60;
  const long long hours = whole / 3600 % 24;
  if (withHours) return fmt::format("{:02}:{:02}:{:02}", hours, min, sec);
  return fmt::format("{:02}:{:02}", min, sec);
}

}  // namespace tripile
