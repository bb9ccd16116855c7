// The daily reward across days: when its panel shows and what it stores, the streak's advance,
// its reset after a missed day and its wrap after the seventh, the stored days it cannot read or
// that lie in the future, the wait for the menu while a level is played, and what each day's take
// credits.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/text.h"
#include "game/collect/booster_manager.h"
#include "game/data/store_keys.h"
#include "game/rewards/daily_reward.h"
#include "game/shell/popups/daily_panel.h"
#include "game/shell/screens/menu_screen.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

constexpr int kCoins = 100;

DailyReward& Daily(GameFixture& f) { return *f.session().Scene().Get<DailyReward>(); }

// A returning player on the menu whose store holds these daily keys (nullopt: missing), at
// local time `now` (given with its offset, so local time is what the text says).
struct Start {
  std::optional<std::string> date;
  std::optional<int> bonus;
  std::string now;
};

GameOptionsForTest OnMenu(const Start& s) {
  return {.level = 20,
          .coins = kCoins,
          .stayOnMenu = true,
          .dailyTaken = false,
          .prepare = [s](eng::KeyValueStore& store) {
            if (s.date) keys::Set(store, keys::kDateLast1, *s.date);
            if (s.bonus) keys::Set(store, keys::kDailyBonus1, *s.bonus);
          }};
}

// The device clock at `now` before the daily check runs.
void SetClock(GameFixture& f, const std::string& now) {
  const auto m = eng::ParseIsoTime(now).moment;
  ASSERT_TRUE(m) << now;
  f.session().DeviceClock().Pin(*m, eng::DeviceClock::PinMode::WithGameTime);
}

TEST(DailyReward, TheFirstStartEverShowsDayOneHalfASecondIn) {
  GameFixture f(OnMenu({std::nullopt, std::nullopt, kFixtureNow}));
  f.Seconds(0.45f);
  EXPECT_FALSE(Daily(f).PanelShown());
  EXPECT_FALSE(keys::Has(f.store(), keys::kDateLast1));
  f.Seconds(0.1f);
  ASSERT_TRUE(Daily(f).PanelShown());
  EXPECT_EQ(keys::Get(f.store(), keys::kDateLast1), kFixtureMidnight);
  EXPECT_EQ(keys::Get(f.store(), keys::kDailyBonus1), 1);
  EXPECT_EQ(Daily(f).ShownDay(), 0);
  EXPECT_EQ(Daily(f).DailyReards()->Today(), 0);
  EXPECT_TRUE(f.ui().OpenPopups().back() == "DailyPanel");
}

TEST(DailyReward, ShowsOncePerCalendarDayAndKeepsTheStreak) {
  struct Case {
    const char* name;
    Start start;
    int shown;  // the day shown (0 to 6), -1 for none
    int bonusAfter;
    std::string dateAfter;
  };
  const Case cases[] = {
      {"a second start the same day",
       {"03/07/2026 00:00:00", 1, "2026-03-07T23:50:00+00:00"},
       -1,
       1,
       "03/07/2026 00:00:00"},
      // Shown at 23:50: the stored midnight is a day older than the next midnight.
      {"twenty minutes later, past midnight",
       {"03/07/2026 00:00:00", 1, "2026-03-08T00:10:00+00:00"},
       1,
       2,
       "03/08/2026 00:00:00"},
      {"Monday, then Wednesday",
       {"03/02/2026 00:00:00", 3, "2026-03-04T10:00:00+00:00"},
       0,
       1,
       "03/04/2026 00:00:00"},
      {"exactly two days",
       {"03/05/2026 00:00:00", 4, "2026-03-07T00:00:00+00:00"},
       0,
       1,
       "03/07/2026 00:00:00"},
      {"a minute short of two days",
       {"03/05/2026 00:00:00", 4, "2026-03-06T23:59:00+00:00"},
       4,
       5,
       "03/06/2026 00:00:00"},
      {"the seventh day wraps",
       {"03/06/2026 00:00:00", 6, "2026-03-07T08:00:00+00:00"},
       6,
       0,
       "03/07/2026 00:00:00"},
      // Local days: 23:30 in a zone five hours behind UTC is still the 7th there.
      {"the local day counts",
       {"03/07/2026 00:00:00", 2, "2026-03-07T23:30:00-05:00"},
       -1,
       2,
       "03/07/2026 00:00:00"},
      {"a stored day that cannot be read",
       {"7 March", 4, kFixtureNow},
       4,
       5,
       "03/07/2026 00:00:00"},
      {"a stored position out of range",
       {std::nullopt, 9, kFixtureNow},
       0,
       1,
       "03/07/2026 00:00:00"},
      // The clock was set back below the stored day: today's midnight is stored instead.
      {"a stored day in the future",
       {"03/20/2026 00:00:00", 2, kFixtureNow},
       -1,
       2,
       "03/07/2026 00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture f(OnMenu(c.start));
    SetClock(f, c.start.now);
    f.Seconds(0.6f);
    EXPECT_EQ(Daily(f).PanelShown(), c.shown >= 0);
    EXPECT_EQ(Daily(f).ShownDay(), c.shown);
    EXPECT_EQ(keys::Get(f.store(), keys::kDailyBonus1), c.bonusAfter);
    EXPECT_EQ(keys::Get(f.store(), keys::kDateLast1), c.dateAfter);
  }
}

TEST(DailyReward, AClockSetBackDoesNotLockTheRewardForLong) {
  GameFixture f(OnMenu({"12/31/2030 00:00:00", 3, kFixtureNow}));
  f.Seconds(0.6f);
  EXPECT_FALSE(Daily(f).PanelShown());
  EXPECT_TRUE(f.log().ContainsSubstring(eng::log::Level::Warning, "lies after today"));
  // The next day's start shows the next position.
  const std::string stored = keys::Get(f.store(), keys::kDateLast1);
  GameFixture next(OnMenu({stored, 3, "2026-03-08T09:00:00+00:00"}));
  SetClock(next, "2026-03-08T09:00:00+00:00");
  next.Seconds(0.6f);
  EXPECT_EQ(Daily(next).ShownDay(), 3);
}

TEST(DailyReward, SevenDaysInARowRunThroughEveryDayAndWrap) {
  std::optional<std::string> date;
  std::optional<int> bonus;
  for (int day = 0; day < 8; ++day) {
    SCOPED_TRACE(day);
    const std::string now = "2026-03-" + std::string(day + 10 < 10 ? "0" : "") +
                            std::to_string(day + 10) + "T19:00:00+00:00";
    GameFixture f(OnMenu({date, bonus, now}));
    SetClock(f, now);
    f.Seconds(0.6f);
    ASSERT_TRUE(Daily(f).PanelShown());
    EXPECT_EQ(Daily(f).ShownDay(), day % 7);
    ASSERT_TRUE(f.PressControl("DailyTake"));
    date = keys::Get(f.store(), keys::kDateLast1);
    bonus = keys::Get(f.store(), keys::kDailyBonus1);
  }
  EXPECT_EQ(bonus, 1) << "the eighth day was the first of a new week";
}

TEST(DailyReward, TakeCreditsTheDayShownAtOnce) {
  for (int day = 0; day < DailyReward::kStreakDays; ++day) {
    SCOPED_TRACE(day);
    GameFixture f(OnMenu({std::nullopt, day, kFixtureNow}));
    std::array<int, 4> stock{};
    for (std::size_t i = 0; i < stock.size(); ++i)
      stock[i] = keys::Get(f.store(), keys::kBoosterStock[i]);
    f.Seconds(0.6f);
    ASSERT_TRUE(Daily(f).PanelShown());
    // Nothing before the take.
    EXPECT_EQ(keys::Get(f.store(), keys::kMoney), kCoins);
    ASSERT_TRUE(f.PressControl("DailyTake"));
    EXPECT_FALSE(Daily(f).PanelShown());
    int coins = kCoins;
    std::array<int, 4> expected = stock;
    for (const Award& a : DailyReward::Days()[static_cast<std::size_t>(day)].awards) {
      if (a.type == RewardType::Coins) coins += a.amount;
      if (const int b = BoosterIndexOf(a.type); b >= 0)
        expected[static_cast<std::size_t>(b)] += a.amount;
    }
    EXPECT_EQ(keys::Get(f.store(), keys::kMoney), coins);
    EXPECT_EQ(f.session().State().wallet.Balance(), coins);
    f.Frames(1);
    EXPECT_EQ(f.ui().menu().moneyText->text(), std::to_string(coins));
    const BoosterManager& boosters = *f.session().Scene().Get<BoosterManager>();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(keys::Get(f.store(), keys::kBoosterStock[i]), expected[i]) << i;
      EXPECT_EQ(boosters.boosters[i]->_amountText->text(), std::to_string(expected[i])) << i;
    }
    // A second take has nothing left to give.
    Daily(f).Claim();
    EXPECT_EQ(keys::Get(f.store(), keys::kMoney), coins);
  }
}

TEST(DailyReward, TheRewardsGrowOverTheWeek) {
  int lastCoins = 0;
  for (const DailyDay& d : DailyReward::Days()) {
    ASSERT_EQ(d.awards[0].type, RewardType::Coins);
    EXPECT_GT(d.awards[0].amount, lastCoins);
    lastCoins = d.awards[0].amount;
  }
}

TEST(DailyReward, WhileALevelIsPlayedThePanelWaitsForTheMenu) {
  // A fresh install opens the first level without the menu.
  GameFixture f({.level = 0, .tutorialDone = false, .stayOnMenu = true, .dailyTaken = false});
  ASSERT_FALSE(f.ui().MenuShown());
  f.Seconds(0.6f);
  EXPECT_FALSE(Daily(f).PanelShown());
  EXPECT_TRUE(Daily(f).Pending());
  EXPECT_FALSE(keys::Has(f.store(), keys::kDateLast1)) << "nothing is stored before it shows";
  f.ui().FromGameToMenu();
  ASSERT_TRUE(f.RunUntil([&] { return f.ui().MenuShown(); }, 1.0f));
  EXPECT_TRUE(Daily(f).PanelShown());
  EXPECT_EQ(keys::Get(f.store(), keys::kDateLast1), kFixtureMidnight);
  EXPECT_EQ(keys::Get(f.store(), keys::kDailyBonus1), 1);
  ASSERT_TRUE(f.RunUntil([&] { return !f.ui().IsFading(); }, 1.0f));
  EXPECT_FALSE(f.PressControl("PlayButton")) << "the panel lies over the menu";
  ASSERT_TRUE(f.PressControl("DailyTake"));
  EXPECT_TRUE(f.PressControl("PlayButton"));
}

}  // namespace
}  // namespace tripile::testing
