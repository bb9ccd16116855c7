#include "game/shell/lives_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/text_escape.h"
#include "game/shell/timer_display.h"

namespace tripile {
namespace {

using Clock = std::chrono::system_clock;

std::string CountText(int lives) { return std::to_string(lives); }

}  // namespace

LivesManager::LivesManager(eng::KeyValueStore& store, const eng::DeviceClock& clock,
                           TimerDisplay& display)
    : timerDisplay(display), store_(store), clock_(clock) {
  timerDisplay._livesManager = this;
}

void LivesManager::Awake() {
  if (maxLives < 1) {
    eng::log::Warning("maxLives {} is below 1; using {}", maxLives, keys::kDefaultMaxLives);
    maxLives = keys::kDefaultMaxLives;
  }
  if (!std::isfinite(lifeRecoveryTimeInSeconds) || lifeRecoveryTimeInSeconds <= 0.0f) {
    eng::log::Warning("lifeRecoveryTimeInSeconds {} is not a positive time; using {}",
                      lifeRecoveryTimeInSeconds, kDefaultRecoverySeconds);
    lifeRecoveryTimeInSeconds = kDefaultRecoverySeconds;
  }
}

void LivesManager::Start() {
  timerDisplay.EnsureAwake();
  RestoreLives(true);
}

void LivesManager::Update(float /*dt*/) {
  if (!timerDisplay.running && lives < maxLives) RegenerateLives();
}

bool LivesManager::IsInfinite() const { return timerDisplay.isInfinite; }

bool LivesManager::InfinitePeriodShown() const {
  return timerDisplay.isInfinite && timerDisplay.running;
}

void LivesManager::RefreshLives() { RestoreLives(false); }

void LivesManager::ShowLivesCount() { livesText.Set(CountText(lives)); }

// The arithmetic is in single precision on purpose: the countdown shown and the lives granted
// follow from float seconds exactly as the game has always computed them.
void LivesManager::RestoreLives(bool countRunningTimer) {
  lives = ReadStoredLives();
  lastLifeTime = ReadLastLifeTime();
  if (CheckInfinitePeriod(ReadInfiniteLength())) {
    livesText.Set(kInfinityText);
    return;
  }
  const float timerTime = ReadTimerTime();
  const float elapsed = SecondsSince(lastLifeTime);
  const float recovery = lifeRecoveryTimeInSeconds;
  if (lives < maxLives) {
    float remaining = 0.0f;
    if (timerTime < elapsed) {
      // The stored countdown ran out while away; whole periods after it are lives too.
      const float over = elapsed - timerTime;
      const float gained = std::floor(over / recovery) + (countRunningTimer ? 1.0f : 0.0f);
      lives = static_cast<int>(
          std::min(static_cast<float>(maxLives), static_cast<float>(lives) + gained));
      remaining = std::max(recovery - std::fmod(over, recovery), 0.0f);
    } else {
      remaining = timerTime - elapsed;
    }
    if (lives == maxLives)
      timerDisplay.StopTimer();
    else
      timerDisplay.StartCountdown(remaining, false);
  } else {
    // Already full: a countdown still shown (an infinite period that ended while the game was
    // away, with its display stopped mid-way) would go on counting as infinite.
    timerDisplay.StopTimer();
  }
  keys::Set(store_, keys::kLives, lives);
  livesText.Set(CountText(lives));
}

bool LivesManager::CheckInfinitePeriod(forms::Ticks length) {
  if (!keys::Has(store_, keys::kInfiniteLivesStartTime)) return false;
  const std::string text = keys::Get(store_, keys::kInfiniteLivesStartTime);
  std::optional<Clock::time_point> start = forms::ReadUtcStamp(text);
  if (!start) {
    eng::log::Warning("\"{}\" holds \"{}\", which is not a time; the infinite period is dropped",
                      keys::kInfiniteLivesStartTime.name, eng::EscapeAndShorten(text));
    keys::Delete(store_, keys::kInfiniteLivesStartTime);
    store_.Flush();
    return false;
  }
  const Clock::time_point now = clock_.NowUtc();
  if (*start > now) {
    // The device clock was set back since the period began. Counted from its stored start the
    // period would last as long again as the clock was moved; it restarts now instead, so it is
    // neither lost nor longer than it was granted.
    eng::log::Warning("The infinite period starts in the future ({}); it is counted from now",
                      eng::EscapeAndShorten(text));
    keys::Set(store_, keys::kInfiniteLivesStartTime, forms::WriteUtcStamp(now));
    store_.Flush();
    start = forms::ReadUtcStamp(forms::WriteUtcStamp(now));
  }
  // In ticks on both sides first: a stamp centuries old overflows a difference in nanoseconds.
  const forms::Ticks since = std::chrono::duration_cast<forms::Ticks>(now.time_since_epoch()) -
                             std::chrono::duration_cast<forms::Ticks>(start->time_since_epoch());
  if (since >= length) {
    keys::Delete(store_, keys::kInfiniteLivesStartTime);
    store_.Flush();
    return false;
  }
  timerDisplay.StartCountdown(std::chrono::duration<float>(length - since).count(), true);
  return true;
}

void LivesManager::StartInfiniteLives(forms::Ticks length) {
  // The period comes with full lives. They are set in memory too: saved before the next restore
  // (a life change, a pause, the end of the period) the old count would overwrite them.
  lives = maxLives;
  keys::Set(store_, keys::kLives, lives);
  keys::Set(store_, keys::kInfiniteLivesStartTime, forms::WriteUtcStamp(clock_.NowUtc()));
  // A bought period must survive a crash like a saved count does.
  store_.Flush();
  livesText.Set(kInfinityText);
  timerDisplay.StartCountdown(std::chrono::duration<float>(length).count(), true);
}

void LivesManager::UseLife() {
  if (lives <= 0) return;
  --lives;
  keys::Set(store_, keys::kLives, lives);
  SaveLives();
  // During an infinite period its countdown and its "∞" stay; only the count changes.
  if (InfinitePeriodShown()) return;
  livesText.Set(CountText(lives));
  if (lives < maxLives && !timerDisplay.running)
    timerDisplay.StartCountdown(lifeRecoveryTimeInSeconds, false);
}

void LivesManager::AddLife() {
  if (lives >= maxLives) return;
  ++lives;
  keys::Set(store_, keys::kLives, lives);
  if (InfinitePeriodShown()) return;
  livesText.Set(CountText(lives));
  if (lives == maxLives)
    timerDisplay.StopTimer();
  else if (!timerDisplay.running)
    timerDisplay.StartCountdown(lifeRecoveryTimeInSeconds, false);
}

void LivesManager::SaveLives() {
  keys::Set(store_, keys::kLives, lives);
  keys::Set(store_, keys::kLastLifeTime, forms::WritePackedLocal(clock_.NowUtc()));
  keys::Set(store_, keys::kTimerTime, timerDisplay.remainingSeconds);
  store_.Flush();
}

void LivesManager::RegenerateLives() {
  // A clock set back since lastLifeTime counts as no time at all: it must not take lives.
  const float elapsed = std::max(SecondsSince(lastLifeTime), 0.0f);
  const float recovery = lifeRecoveryTimeInSeconds;
  lives = static_cast<int>(std::min(static_cast<float>(maxLives),
                                    static_cast<float>(lives) + std::floor(elapsed / recovery)));
  lastLifeTime = clock_.NowUtc();
  // The countdown starts again with the part of a period already passed, so the next lives come
  // while the game runs (left stopped, this would run every frame and never add another).
  if (lives < maxLives)
    timerDisplay.StartCountdown(recovery - std::fmod(elapsed, recovery), false);
  else
    timerDisplay.StopTimer();
  livesText.Set(CountText(lives));
  SaveLives();
}

int LivesManager::ReadStoredLives() const {
  const int stored = keys::Get(store_, keys::kLives, maxLives);
  if (stored < 0) {
    eng::log::Warning("\"{}\" holds {}; read as 0", keys::kLives.name, stored);
    return 0;
  }
  if (stored > maxLives) {
    eng::log::Warning("\"{}\" holds {}, more than the {} a player can hold; read as {}",
                      keys::kLives.name, stored, maxLives, maxLives);
    return maxLives;
  }
  return stored;
}

eng::DeviceClock::TimePoint LivesManager::ReadLastLifeTime() const {
  const Clock::time_point now = clock_.NowUtc();
  if (!keys::Has(store_, keys::kLastLifeTime)) return now;
  const std::string text = keys::Get(store_, keys::kLastLifeTime);
  if (const auto t = forms::ReadPackedLocal(text)) return *t;
  eng::log::Warning("\"{}\" holds \"{}\", which is not a time; counted as now",
                    keys::kLastLifeTime.name, eng::EscapeAndShorten(text));
  return now;
}

float LivesManager::ReadTimerTime() const {
  const float t = keys::Get(store_, keys::kTimerTime, lifeRecoveryTimeInSeconds);
  if (std::isfinite(t) && t >= 0.0f) return t;
  eng::log::Warning("\"{}\" holds {}; read as one recovery period", keys::kTimerTime.name, t);
  return lifeRecoveryTimeInSeconds;
}

forms::Ticks LivesManager::ReadInfiniteLength() const {
  if (!keys::Has(store_, keys::kInfiniteTime)) return kDefaultInfiniteLength;
  const std::string text = keys::Get(store_, keys::kInfiniteTime);
  if (const auto d = forms::ReadDuration(text)) return *d;
  eng::log::Warning("\"{}\" holds \"{}\", which is not a duration; read as 1 hour",
                    keys::kInfiniteTime.name, eng::EscapeAndShorten(text));
  return kDefaultInfiniteLength;
}

float LivesManager::SecondsSince(eng::DeviceClock::TimePoint t) const {
  // The packed "LastLifeTime" names a local instant by its UTC equivalent, and the store keeps no
  // offset of then, so both ends are taken in the device's offset of now and the difference is
  // that of the UTC times. Taken apart in doubles, as two instants centuries apart overflow a
  // difference in nanoseconds.
  using Seconds = std::chrono::duration<double>;
  const double now = Seconds(clock_.NowUtc().time_since_epoch()).count();
  const double then = Seconds(t.time_since_epoch()).count();
  return static_cast<float>(now - then);
}

}  // namespace tripile
