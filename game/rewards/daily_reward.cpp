/*
 * Decides whether today's reward is due, shows it and credits it. Start sets a time, Update waits
 * for it and runs Check once, and Check compares the stored midnight with local time. A due reward
 * goes to Show at once, or waits behind pending_ until OnMenuShown. Show moves the stored streak
 * on and leaves the position in shownDay_, which Claim uses up. Build has to run before a showing
 * for the panel to appear.
 */
#include "game/rewards/daily_reward.h"

#include <chrono>

#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text_escape.h"
#include "engine/store/key_value_store.h"
#include "game/collect/booster_manager.h"
#include "game/data/store_keys.h"
#include "game/data/time_forms.h"
#include "game/rewards/grant.h"
#include "game/scene/services.h"
#include "game/shell/popups/daily_panel.h"
#include "game/shell/ui_manager.h"

namespace tripile {

namespace {

using std::chrono::hours;
constexpr RewardType kCoins = RewardType::Coins;

}  // namespace

std::span<const DailyDay> DailyReward::Days() {
  // Coins every day, more each day; a booster on every other day; the seventh day the most.
  static const std::array<DailyDay, kStreakDays> kDays{{
      {{{{kCoins, 50}, {}}}},
      {{{{kCoins, 75}, {RewardType::Undos, 1}}}},
      {{{{kCoins, 100}, {}}}},
      {{{{kCoins, 125}, {RewardType::Mixes, 1}}}},
      {{{{kCoins, 150}, {RewardType::Freezes, 1}}}},
      {{{{kCoins, 200}, {RewardType::Undos, 2}}}},
      {{{{kCoins, 300}, {RewardType::Magnets, 2}}}},
  }};
  return kDays;
}

DailyReward::DailyReward(Services& services) : services_(services) {}

DailyReward::~DailyReward() { panel_.reset(); }

void DailyReward::Inject(const eng::Container& c) {
  uiManager = c.Resolve<UIManager>();
  boosterManager = c.Resolve<BoosterManager>();
}

void DailyReward::Start() { checkAt_ = services_.world.clock.Time() + kCheckDelay; }

void DailyReward::Update(float /*dt*/) {
  // A negative checkAt_ means no check is waiting. It is cleared before Check runs, so one Start
  // gives one check.
  if (checkAt_ < 0.0 || services_.world.clock.Time() < checkAt_) return;
  checkAt_ = -1.0;
  Check();
}

void DailyReward::Build(eng::Widget& layer) {
  panel_ = std::make_unique<DailyPanel>(services_, Days());
  panel_->Build(layer);
  panel_->onTake = [this] { Claim(); };
}

void DailyReward::Check() {
  eng::KeyValueStore& store = services_.store;
  const eng::DeviceClock& clock = services_.deviceClock;
  const long long offset = clock.LocalOffsetSeconds();
  const std::chrono::local_seconds now = forms::ToLocal(clock.NowUtc(), offset);
  if (keys::Has(store, keys::kDateLast1)) {
    const std::string text = keys::Get(store, keys::kDateLast1);
    const auto last = forms::ReadLocalWallTime(text);
    if (!last) {
      eng::log::Warning("Daily reward: the stored day \"{}\" cannot be read; the reward is due",
                        eng::EscapeAndShorten(text));
    } else {
      const auto today = std::chrono::floor<std::chrono::days>(now);
      if (*last > today) {
        eng::log::Warning(
            "Daily reward: the stored day {} lies after today; the clock was set "
            "back, so the day is today's from now on",
            eng::EscapeAndShorten(text));
        keys::Set(store, keys::kDateLast1, forms::WriteLocalMidnight(clock.NowUtc(), offset));
        return;
      }
      // The stored time is a midnight, so 24 hours means the next calendar day, not a full day
      // since the showing. Shown on Monday at 20:00, it stores Monday 00:00: Tuesday at 09:00
      // gives 33 hours and is due, while Wednesday at 00:00 gives 48 and starts the streak over.
      const auto elapsed = now - *last;
      if (elapsed < hours(24)) return;
      if (elapsed >= hours(48)) {
        keys::Delete(store, keys::kDateLast1);
        keys::Delete(store, keys::kDailyBonus1);
      }
    }
  }
  if (MenuOnScreen()) {
    Show();
  } else {
    pending_ = true;
  }
}

// Without a UI manager there is nothing to wait for, so the panel may show at once.
bool DailyReward::MenuOnScreen() const { return !uiManager || uiManager->MenuShown(); }

void DailyReward::OnMenuShown() {
  if (!pending_) return;
  pending_ = false;
  Show();
}

void DailyReward::Show() {
  eng::KeyValueStore& store = services_.store;
  const eng::DeviceClock& clock = services_.deviceClock;
  keys::Set(store, keys::kDateLast1,
            forms::WriteLocalMidnight(clock.NowUtc(), clock.LocalOffsetSeconds()));
  int position = keys::Get(store, keys::kDailyBonus1);
  if (position < 0 || position >= kStreakDays) {
    eng::log::Warning("Daily reward: a stored streak position of {} reads as 0", position);
    position = 0;
  }
  // The streak moves on at the showing, not at the take. Position 6 shows day 7 and stores (6 + 1)
  // % 7 = 0, so the next showing is day 1.
  keys::Set(store, keys::kDailyBonus1, (position + 1) % kStreakDays);
  shownDay_ = position;
  eng::log::Info("Daily reward: day {} of the streak", position + 1);
  if (panel_) panel_->Show(position);
}

void DailyReward::Claim() {
  if (shownDay_ < 0) return;
  const DailyDay& day = Days()[static_cast<std::size_t>(shownDay_)];
  // Cleared before the awards are credited, so a second call for the same showing returns at the
  // top and gives nothing.
  shownDay_ = -1;
  for (const Award& a : day.awards)
    if (a.type != RewardType::None) GrantAward(services_, boosterManager, a);
  if (panel_) panel_->Hide();
}

bool DailyReward::PanelShown() const { return panel_ && panel_->IsShown(); }

}  // namespace tripile
