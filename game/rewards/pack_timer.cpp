/*
 * Runs a pack's cooldown as a countdown in frame time, backed by a start time in the store.
 * RestoreFromStore turns the stored start into the seconds left, and Update counts them down and
 * drives the label and the button. The counting flag joins the two: while it is false, Update
 * keeps the button usable and the label hidden.
 */
#include "game/rewards/pack_timer.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text_escape.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/time_forms.h"
#include "game/shell/texts.h"

namespace tripile {

std::string DayClock(float seconds) {
  // Negative, infinite and NaN input counts as 0 and reads 00:00:00. For 90000 seconds, the
  // remainder 3600 reads 01:00:00.
  const long long whole =
      std::isfinite(seconds) && seconds > 0.0f ? static_cast<long long>(std::floor(seconds)) : 0;
  const long long day = whole % 86400;
  return fmt::format("{:02}:{:02}:{:02}", day / 3600, day / 60 % 60, day % 60);
}

PackTimer::PackTimer(eng::KeyValueStore& store, const eng::DeviceClock& clock, keys::StringKey key)
    : namePack(key), store_(store), clock_(clock) {}

void PackTimer::SetLabelShown(bool shown) {
  if (!timerText || !timerText->parent()) return;
  timerText->parent()->SetActive(shown);
}

void PackTimer::SetButtonUsable(bool usable) {
  if (buyButton) buyButton->interactable = usable;
}

void PackTimer::StartCountdown(float seconds) {
  remaining = seconds;
  counting = true;
  SetLabelShown(true);
  SetButtonUsable(false);
}

void PackTimer::Update(float dt) {
  if (!counting) {
    SetButtonUsable(true);
    SetLabelShown(false);
    return;
  }
  remaining -= dt;
  if (remaining < 0.0f) {
    // The next frame makes the button usable.
    remaining = 0.0f;
    counting = false;
    return;
  }
  SetLabelShown(true);
  SetButtonUsable(false);
  const std::string text = Tr("pack.availableIn", {DayClock(remaining)});
  // The text changes about once a second while Update runs every frame, so the label is set only
  // when the string differs.
  if (timerText && text != shownText_) {
    shownText_ = text;
    timerText->SetText(text);
  }
}

void PackTimer::Stop() {
  remaining = 0.0f;
  counting = false;
}

bool PackTimer::RestoreFromStore() {
  if (!keys::Has(store_, namePack)) return false;
  const std::string text = keys::Get(store_, namePack);
  const std::optional<forms::TimePoint> start = forms::ReadUtcStamp(text);
  if (!start) {
    eng::log::Warning("\"{}\" holds \"{}\", which is not a time; the pack is ready", namePack.name,
                      eng::EscapeAndShorten(text));
    Stop();
    return false;
  }
  const forms::TimePoint now = clock_.NowUtc();
  // In ticks on both sides: a stamp centuries away overflows a difference in nanoseconds.
  const forms::Ticks elapsed = std::chrono::duration_cast<forms::Ticks>(now.time_since_epoch()) -
                               std::chrono::duration_cast<forms::Ticks>(start->time_since_epoch());
  // The cooldown is put in the same ticks as the elapsed time, so both compare exactly. With a
  // start 2 hours ago, 21600 - 7200 leaves 14400 seconds to count.
  const forms::Ticks length = std::chrono::duration_cast<forms::Ticks>(
      std::chrono::duration<double>(static_cast<double>(cooldown)));
  if (elapsed < forms::Ticks::zero()) {
    eng::log::Warning("\"{}\" starts in the future ({}); the clock was set back, the pack is ready",
                      namePack.name, eng::EscapeAndShorten(text));
  } else if (elapsed < length) {
    StartCountdown(std::chrono::duration<float>(length - elapsed).count());
    return true;
  }
  // Reached by a finished cooldown and by a start in the future. Deleting the key keeps later
  // restores from judging the same start again.
  keys::Delete(store_, namePack);
  store_.Flush();
  Stop();
  return false;
}

}  // namespace tripile
