// The screen flow as a player meets it: where the game opens, the life checks and charges on
// the way into and out of a level, the special offer, the progress ring, what coins buy (99, 100
// and 400 coins), and where a rewarded ad's reward goes. Everything is pressed through the
// controls on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ads/ad_service.h"
#include "engine/store/key_value_store.h"
#include "game/collect/countdown_presenter.h"
#include "game/data/store_keys.h"
#include "game/data/time_forms.h"
#include "game/level/level_controller.h"
#include "game/level/spawner.h"
#include "game/shell/lives_manager.h"
#include "game/shell/popups/victory_popup.h"
#include "game/shell/screens/menu_screen.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

using S = eng::AnalyticsCall::Service;

bool Has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// Reads the saved key, not a value held by the session, so the checks below see what would survive
// a restart.
int Lives(GameFixture& f) { return keys::Get(f.store(), keys::kLives); }
int Money(GameFixture& f) { return keys::Get(f.store(), keys::kMoney); }

// Runs until the fade has shown the next screen.
void SettleFade(GameFixture& f) {
  // Time moves a little before the first look, so a fade that has yet to begin is not taken for
  // one that is over. When a press starts no fade, as Play does without lives, this simply
  // returns. A failed ASSERT in here ends only this helper, and the calling test goes on.
  f.Seconds(0.05f);
  ASSERT_TRUE(f.RunUntil([&] { return !f.ui().IsFading(); }, 2.0f));
}

// Lives reach the store through the prepare hook, captured by value because the hook runs after
// this function has returned. A test that assigns its own prepare replaces this one, and must then
// write the lives itself.
GameOptionsForTest OnMenu(int level, int lives = 5, int coins = 0) {
  return {.level = level,
          .coins = coins,
          .stayOnMenu = true,
          .prepare = [lives](eng::KeyValueStore& s) { keys::Set(s, keys::kLives, lives); }};
}

void StartInfinitePeriod(eng::KeyValueStore& s) {
  // Began a minute before the fixture's clock, one hour long.
  const auto start = eng::ParseIsoTime(kFixtureNow).moment->utc - std::chrono::minutes(1);
  // Just the start is stored. With an hour's length and a start one minute back, 59 minutes are
  // left when the fixture opens, far more than a test here plays through.
  keys::Set(s, keys::kInfiniteLivesStartTime, forms::WriteUtcStamp(start));
}

TEST(ScreenFlow, AFreshInstallOpensTheFirstLevelAndAReturningPlayerTheMenu) {
  // The menu is asked for here as well, yet the level opens: a first run with the tutorial still
  // to do goes before that wish.
  GameFixture fresh({.level = 0, .tutorialDone = false, .stayOnMenu = true});
  EXPECT_FALSE(fresh.ui().MenuShown());
  EXPECT_EQ(fresh.ui().ScreenName(), "level");
  EXPECT_EQ(Lives(fresh), 5);
  EXPECT_FALSE(fresh.Field().empty());

  GameFixture back(OnMenu(14));
  EXPECT_TRUE(back.ui().MenuShown());
  EXPECT_EQ(back.ui().ScreenName(), "menu");
  EXPECT_TRUE(back.Field().empty()) << "no level is built behind the menu";
  // The ring takes one second to fill, so after 1.1 s it is at rest. For n = 15 the target is 15 %
  // 10 * 0.082 + 0.09 = 0.5.
  back.Seconds(1.1f);
  // Stored index 14: the ring shows n = 15 at start-up.
  EXPECT_NEAR(back.ui().menu().ProgressFill(), 0.5f, 1e-4f);
}

TEST(ScreenFlow, ANegativeStoredBalanceReadsAsZeroWithAWarning) {
  GameFixture f(OnMenu(5, 5, -50));
  EXPECT_EQ(f.session().State().wallet.Balance(), 0);
  EXPECT_EQ(Money(f), 0);
  int warnings = 0;
  for (const auto& line : f.log().Lines())
    warnings +=
        line.level == eng::log::Level::Warning && line.text.find("Money") != std::string::npos;
  // By now the balance has been read through the wallet and through the key, so a count of one
  // also shows that the warning does not come again with further reads.
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(f.log().Contains(eng::log::Level::Warning, "\"Money\" holds -50; read as 0"));
  // A win's pay then counts from 0, not from the damaged balance.
  EXPECT_EQ(f.session().State().wallet.Credit(15), 15);
  // Counted from -50, the credit of 15 would have left -35.
  EXPECT_EQ(Money(f), 15);
}

TEST(ScreenFlow, PlayNeedsALifeUnlessLivesAreInfinite) {
  GameFixture none(OnMenu(5, 0));
  ASSERT_TRUE(none.PressControl("PlayButton"));
  // No fade is expected in this half; the short wait gives a wrong one time to begin before the
  // menu is checked.
  SettleFade(none);
  EXPECT_TRUE(none.ui().MenuShown());
  EXPECT_TRUE(Has(none.ui().OpenPopups(), "NoLivesPopup"));
  EXPECT_TRUE(none.Field().empty());

  GameOptionsForTest o = OnMenu(5, 0);
  // This replaces the hook from OnMenu, so the lives are written again. They stay at 0 so that the
  // infinite period alone can open the level.
  o.prepare = [](eng::KeyValueStore& s) {
    keys::Set(s, keys::kLives, 0);
    StartInfinitePeriod(s);
  };
  GameFixture infinite(o);
  ASSERT_TRUE(infinite.PressControl("PlayButton"));
  SettleFade(infinite);
  EXPECT_FALSE(infinite.ui().MenuShown());
  EXPECT_FALSE(infinite.Field().empty());
  // No life is charged on the way in.
  EXPECT_EQ(infinite.Events(S::Params).back(), "Level_Started");
}

TEST(ScreenFlow, LeavingALevelCostsALifeOnlyWhenItWasNotWon) {
  struct Case {
    const char* name;
    bool win;
    bool infinite;
    int livesAfter;
  };
  const Case cases[] = {
      {"home from a won level", true, false, 5},
      {"home from a level left unfinished", false, false, 4},
      {"home with infinite lives", false, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameOptionsForTest o = OnMenu(5, 5);
    o.stayOnMenu = false;
    if (c.infinite)
      o.prepare = [](eng::KeyValueStore& s) {
        keys::Set(s, keys::kLives, 5);
        StartInfinitePeriod(s);
      };
    GameFixture f(o);
    f.Settle();
    if (c.win) {
      // The loop walks a copy of the field, because removing an object changes the field itself.
      // Taking away the last object is what wins the level.
      for (SelectableObject* obj : std::vector<SelectableObject*>(f.Field()))
        f.level().RemoveFromField(*obj, true);
      // The press is tried again as time runs and fails until the button can be reached. The first
      // press that succeeds ends the wait, so the button is pressed once.
      ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("VictoryMenu"); }, 4.0f));
    } else {
      ASSERT_TRUE(f.PressControl("PauseButton"));
      ASSERT_TRUE(f.PressControl("PauseHome"));
      // With a life at stake, home first raises a warning that has to be confirmed. With infinite
      // lives there is nothing to lose, and the pause leads straight to the menu.
      if (!c.infinite) {
        ASSERT_TRUE(f.PressControl("LifeWarningHome"));
      }
    }
    SettleFade(f);
    EXPECT_TRUE(f.ui().MenuShown());
    EXPECT_EQ(Lives(f), c.livesAfter);
    EXPECT_TRUE(f.Field().empty()) << "the left level is cleared away";
    // A routine still running in the level's scope would go on working for a level that has been
    // cleared.
    EXPECT_EQ(f.levelScope().RunningRoutines(), 0);
  }
}

TEST(ScreenFlow, AReplayWithTheLastLifeAsksForLivesFirst) {
  // The lose popup's retry with one life left.
  GameFixture f(
      {.level = 5, .prepare = [](eng::KeyValueStore& s) { keys::Set(s, keys::kLives, 1); }});
  f.Settle();
  // Failing leads first to the rescue offer; giving that up brings the lose popup, whose retry is
  // the control under test.
  f.level().FailLevel(events::FailCause::kBarFull);
  ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("RescueGiveUp"); }, 2.0f));
  ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("LoseRetry"); }, 2.0f));
  EXPECT_TRUE(Has(f.ui().OpenPopups(), "AddLives"));
  // The life is still there: a replay that stops to ask for lives has charged nothing yet.
  EXPECT_EQ(Lives(f), 1);

  // From the pause screen's warning: restart asks for lives, home goes and leaves none.
  GameFixture p(
      {.level = 5, .prepare = [](eng::KeyValueStore& s) { keys::Set(s, keys::kLives, 1); }});
  p.Settle();
  ASSERT_TRUE(p.PressControl("PauseButton"));
  ASSERT_TRUE(p.PressControl("PauseRestart"));
  ASSERT_TRUE(p.PressControl("LifeWarningRestart"));
  EXPECT_TRUE(Has(p.ui().OpenPopups(), "AddLives"));
  // The request for lives lies over the life warning, so closing it brings the warning back with
  // its home button ready to press. Going home then takes the last life, from 1 to 0.
  ASSERT_TRUE(p.PressControl("AddLivesClose"));
  ASSERT_TRUE(p.PressControl("LifeWarningHome"));
  SettleFade(p);
  EXPECT_TRUE(p.ui().MenuShown());
  EXPECT_EQ(Lives(p), 0);
}

TEST(ScreenFlow, TheSpecialOfferShowsOnceOnTheWayToLevelThree) {
  GameFixture f({.level = 2});
  f.Settle();
  ASSERT_TRUE(f.PressControl("PauseButton"));
  ASSERT_TRUE(f.PressControl("PauseHome"));
  ASSERT_TRUE(f.PressControl("LifeWarningHome"));
  SettleFade(f);
  EXPECT_TRUE(Has(f.ui().OpenPopups(), "SpecialOffer"));
  ASSERT_TRUE(f.PressControl("SpecialOfferClose"));
  // The second trip repeats the first step for step with the same stored level, so the one
  // difference is that the offer has already been shown.
  ASSERT_TRUE(f.PressControl("PlayButton"));
  SettleFade(f);
  ASSERT_TRUE(f.PressControl("PauseButton"));
  ASSERT_TRUE(f.PressControl("PauseHome"));
  ASSERT_TRUE(f.PressControl("LifeWarningHome"));
  SettleFade(f);
  EXPECT_TRUE(f.ui().MenuShown());
  EXPECT_FALSE(Has(f.ui().OpenPopups(), "SpecialOffer"));
}

TEST(ScreenFlow, TheRingShowsTheStoredIndexAfterALevel) {
  GameFixture f({.level = 14});
  f.Settle();
  ASSERT_TRUE(f.PressControl("PauseButton"));
  ASSERT_TRUE(f.PressControl("PauseHome"));
  ASSERT_TRUE(f.PressControl("LifeWarningHome"));
  SettleFade(f);
  f.Seconds(1.1f);
  // Coming back from a level, the ring uses the stored index itself, not the index plus one of
  // start-up: 4 * 0.082 + 0.09 = 0.418, where start-up would show 0.5.
  EXPECT_NEAR(f.ui().menu().ProgressFill(), 14 % 10 * 0.082f + 0.09f, 1e-4f);
}

TEST(ScreenFlow, PaidRescuesAndLivesAtTheirPrices) {
  // Each case opens its offer as a player meets it, then presses the offer's button.
  enum class Offer { AddTime, NoLives, AddLives };
  // A row that is not paid keeps its coins and lives unchanged, and its event is empty and not
  // compared. The amounts sit on both sides of each price: 99 and 100, 399 and 400. The last row
  // starts above the price to show that the rest is kept: 450 - 400 = 50.
  struct Case {
    const char* name;
    int coins;
    int lives;
    Offer offer;
    const char* control;
    bool paid;
    int coinsAfter;
    int livesAfter;
    const char* event;
  };
  const Case cases[] = {
      {"add time with 100", 100, 5, Offer::AddTime, "RescuePay", true, 0, 5, "Add_Time"},
      {"add time with 99", 99, 5, Offer::AddTime, "RescuePay", false, 99, 5, ""},
      {"one life with 100", 100, 0, Offer::NoLives, "NoLivesBuyOne", true, 0, 1, "Add_1_Life"},
      {"one life with 99", 99, 0, Offer::NoLives, "NoLivesBuyOne", false, 99, 0, ""},
      {"refill with 399", 399, 0, Offer::NoLives, "NoLivesRefill", false, 399, 0, ""},
      {"refill with 400", 400, 0, Offer::NoLives, "NoLivesRefill", true, 0, 5, "Refill"},
      {"refill at the replay", 450, 1, Offer::AddLives, "AddLivesRefill", true, 50, 5, "Refill"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameOptionsForTest o = OnMenu(5, c.lives, c.coins);
    // The no-lives offer is met by pressing Play on the menu; the other two come up inside a
    // running level.
    o.stayOnMenu = c.offer == Offer::NoLives;
    GameFixture f(o);
    switch (c.offer) {
      case Offer::AddTime:
        f.Settle();
        f.level().StartCountdown(0);  // the time runs out: the offer of 60 more seconds
        ASSERT_TRUE(f.RunUntil([&] { return f.ui().RescueShown(); }, 3.0f));
        ASSERT_EQ(f.ui().RescueOffer(), 0);
        break;
      case Offer::NoLives:
        ASSERT_TRUE(f.PressControl("PlayButton"));
        break;
      case Offer::AddLives:
        // This row starts with one life, which is why the retry opens the request for lives
        // instead of a new level.
        f.level().FailLevel(events::FailCause::kBarFull);
        ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("RescueGiveUp"); }, 2.0f));
        ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("LoseRetry"); }, 2.0f));
        break;
    }
    // Counted after the offer is open, since getting there may log events of its own. The
    // difference below then belongs to the purchase alone.
    const std::size_t eventsBefore = f.Events(S::Params).size();
    ASSERT_TRUE(f.PressControl(c.control));
    EXPECT_EQ(Money(f), c.coinsAfter);
    // The wallet and the saved key are both checked, as a purchase must leave them in agreement.
    EXPECT_EQ(f.session().State().wallet.Balance(), c.coinsAfter);
    EXPECT_EQ(Lives(f), c.livesAfter);
    EXPECT_EQ(f.ui().ShopShown(), !c.paid) << "too few coins open the shop";
    const auto events = f.Events(S::Params);
    EXPECT_EQ(events.size() - eventsBefore, c.paid ? 1u : 0u);
    if (c.paid) {
      EXPECT_EQ(events.back(), c.event);
    }
    // Paid time has to put the level back in play: the offer closes, the countdown runs and
    // touches reach the field again.
    if (c.paid && c.offer == Offer::AddTime) {
      EXPECT_FALSE(f.ui().RescueShown());
      EXPECT_TRUE(f.countdown().IsRunning());
      EXPECT_FALSE(f.view().TouchBlocked());
    }
  }
}

TEST(ScreenFlow, ARefillFromThreeLivesAddsTwo) {
  GameFixture f({.level = 5, .coins = 400, .prepare = [](eng::KeyValueStore& s) {
                   keys::Set(s, keys::kLives, 3);
                 }});
  // Called directly, because the popups that sell a refill come up at zero lives or at the last
  // one, not at three. The full 400 is charged even though two lives are missing, and lives are
  // filled up to 5, not raised by 5 to 8.
  f.ui().Refill();
  EXPECT_EQ(Money(f), 0);
  EXPECT_EQ(Lives(f), 5);
}

TEST(ScreenFlow, ARewardedAdPaysWhatWasOfferedAndNothingWhenNoneIsReady) {
  GameFixture f(OnMenu(5, 5, 10));
  f.Seconds(1.5f);  // the first ad loads
  f.ui().WatchAdForCoins();
  EXPECT_TRUE(f.session().Ads().Rewarded().IsShowing());
  // The close button comes after the ad's countdown; closing pays.
  ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("AdClose"); }, 10.0f));
  EXPECT_EQ(Money(f), 10 + UIManager::kAdCoins);
  EXPECT_EQ(f.session().State().wallet.Balance(), 10 + UIManager::kAdCoins);
  // A second reward without a new offer grants the same kind again.
  f.ui().OnReward();
  // Paying out does not clear the kind of reward on offer, so a further call pays the same coins
  // again.
  EXPECT_EQ(Money(f), 10 + 2 * UIManager::kAdCoins);

  GameOptionsForTest o = OnMenu(5, 5, 10);
  o.adFill = eng::AdFill::Never();
  GameFixture dry(o);
  // Longer than the 1.5 s in which the first fixture had its ad loaded, so a missing ad is due to
  // the fill and not to a short wait.
  dry.Seconds(2.0f);
  dry.ui().WatchAdForCoins();
  EXPECT_FALSE(dry.session().Ads().Rewarded().IsShowing());
  // The offer is noted even though no ad can be shown; the coins depend on the reward call, which
  // does not come here.
  EXPECT_EQ(dry.ui().pendingReward, 1);
  EXPECT_EQ(Money(dry), 10);
  auto notice = dry.session().Canvas().FindByName("NoAdsNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->ActiveInHierarchy()) << "the no-ad notice rises";
}

TEST(ScreenFlow, DoublingTheVictoryCoinsPaysTheBaseTwice) {
  GameFixture f({.level = 5, .coins = 0});
  f.Settle();
  for (SelectableObject* obj : std::vector<SelectableObject*>(f.Field()))
    f.level().RemoveFromField(*obj, true);
  ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("VictoryDouble"); }, 4.0f));
  const int base = f.ui().victoryPopup().baseReward;
  // The win has paid its base before the ad is over. Closing the ad adds the base once more,
  // giving 2 * base in all and not 3 * base.
  EXPECT_EQ(Money(f), base);
  ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("AdClose"); }, 10.0f));
  EXPECT_EQ(Money(f), 2 * base);
  EXPECT_TRUE(f.ui().victoryPopup().rewardDoubled);
}

// Between the win and its popup the pause stays shut: going home from it left the win ungraded.
TEST(ScreenFlow, AWonLevelCannotBePausedBeforeItsVictoryShows) {
  GameFixture f({.level = 5, .coins = 0});
  f.Settle();
  for (SelectableObject* obj : std::vector<SelectableObject*>(f.Field()))
    f.level().RemoveFromField(*obj, true);
  f.Seconds(0.5f);
  // Guards the test itself: if the popup were already up after half a second, the gap in question
  // would have been missed.
  ASSERT_FALSE(f.ui().VictoryShown());
  // Either outcome will do, a press that is refused or one that goes through without opening the
  // pause.
  EXPECT_FALSE(f.PressControl("PauseButton") && f.ui().PauseShown());
  ASSERT_TRUE(f.RunUntil([&] { return f.ui().VictoryShown(); }, 3.0f));
  EXPECT_GT(Money(f), 0) << "the win was graded and paid";
}

}  // namespace
}  // namespace tripile::testing
