// The testers' panel on the headless scene, pressed through its controls: the level jump and the
// texts it refuses, each grant and its cap, a life only below the maximum, no more ads, and the
// key that opens it only with --dev. Then the balances on screen: a grant made by any code, in
// any part of a frame, shows in that frame.
#include <climits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/collect/booster_manager.h"
#include "game/data/store_keys.h"
#include "game/level/spawner.h"
#include "game/shell/lives_manager.h"
#include "game/shell/popups/dev_panel.h"
#include "game/shell/screens/menu_screen.h"
#include "game/shell/timer_display.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

using eng::log::Level;

DevPanel& Panel(GameFixture& f) { return *f.session().Scene().Get<DevPanel>(); }

std::string TextOf(GameFixture& f, std::string_view id) {
  auto t = f.session().Canvas().Find<eng::Text>(id);
  return t ? t->text() : "<no text " + std::string(id) + ">";
}

// Types `text` into the level box as a tester would (a tap on the box, then the keyboard) and
// presses the submit button.
void SubmitTyped(GameFixture& f, const std::string& text) {
  Panel(f).inputField->SetText("");
  ASSERT_TRUE(f.PressControl("DevLevelInput"));
  if (!text.empty()) {
    ASSERT_TRUE(f.session().TextInput(text));
  }
  ASSERT_EQ(Panel(f).inputField->text(), text);
  ASSERT_TRUE(f.PressControl("DevSubmitLevel"));
}

int Stored(GameFixture& f, keys::IntKey key) { return keys::Get(f.store(), key); }

TEST(DevPanel, SubmitLevelTakesOnlyALevelNumber) {
  GameFixture f({.level = 3, .stayOnMenu = true, .dev = true});
  ASSERT_TRUE(Panel(f).IsShown());
  struct Case {
    std::string typed;
    std::optional<int> level;  // the number as shown; none: refused
  };
  const Case cases[] = {
      {"12", 12},
      // Spaces a tester typed around the number, and a plus sign, do not make another number.
      {" 7 ", 7},
      {"+5", 5},
      {"0012", 12},
      {"1", 1},
      {std::to_string(DevPanel::kMaxLevelNumber), DevPanel::kMaxLevelNumber},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"1.5", std::nullopt},
      {"12abc", std::nullopt},
      {"1 2", std::nullopt},
      {"+-3", std::nullopt},
      // Integers, but no level: below 1, beyond the highest level, beyond 32 bits.
      {"0", std::nullopt},
      {"-3", std::nullopt},
      {std::to_string(DevPanel::kMaxLevelNumber + 1), std::nullopt},
      {"2147483648", std::nullopt},
      {"99999999999", std::nullopt},
      {"\xD9\xA3", std::nullopt},  // a digit of another script
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    // Each case starts from a known level: index 3, shown as 4.
    f.ui().SetCurrentLevel(3);
    f.log().Clear();
    SubmitTyped(f, c.typed);
    if (c.level) {
      EXPECT_EQ(Stored(f, keys::kCurrentLevel), *c.level - 1);
      EXPECT_EQ(TextOf(f, "MenuLevel"), std::to_string(*c.level));
      EXPECT_TRUE(f.log().Contains(Level::Info, "Введенное значение: " + std::to_string(*c.level)));
      EXPECT_FALSE(f.log().ContainsSubstring(Level::Error, "Введенное значение"));
    } else {
      EXPECT_TRUE(f.log().Contains(Level::Error, "Введенное значение не является целым числом!"));
      EXPECT_FALSE(f.log().ContainsSubstring(Level::Info, "Введенное значение"));
      EXPECT_EQ(Stored(f, keys::kCurrentLevel), 3);
      EXPECT_EQ(TextOf(f, "MenuLevel"), "4");
    }
  }
}

TEST(DevPanel, AJumpToTwelveMovesTheRingAndTheNextLevelPlayed) {
  GameFixture f({.level = 3, .stayOnMenu = true, .dev = true});
  f.Seconds(1.2f);
  SubmitTyped(f, "12");
  EXPECT_EQ(Stored(f, keys::kCurrentLevel), 11);
  EXPECT_EQ(TextOf(f, "MenuLevel"), "12");
  f.Seconds(1.2f);
  EXPECT_FLOAT_EQ(f.ui().menu().ProgressFill(), MenuScreen::ProgressRingTarget(12));
  // The jump does not rebuild anything; the next level played is the one jumped to.
  ASSERT_TRUE(f.PressControl("DevClose"));
  ASSERT_TRUE(f.PressControl("PlayButton"));
  ASSERT_TRUE(f.RunUntil([&] { return !f.ui().MenuShown(); }, 1.0f));
  EXPECT_EQ(f.spawner().CurrentLevel(), 11);
  EXPECT_EQ(f.ui().LevelText(), "Level 12");
}

TEST(DevPanel, ACoinGrantShowsOnTheMenuAtOnceAndStopsAtTheTop) {
  GameFixture f({.coins = 1000, .stayOnMenu = true, .dev = true});
  f.Frames(1);
  ASSERT_EQ(TextOf(f, "MenuCoins"), "1000");
  ASSERT_TRUE(f.PressControl("DevAddMoney"));
  EXPECT_EQ(Stored(f, keys::kMoney), 1100);
  EXPECT_EQ(f.session().State().wallet.Balance(), 1100);
  f.Frames(1);
  EXPECT_EQ(TextOf(f, "MenuCoins"), "1100");

  keys::Set(f.store(), keys::kMoney, INT_MAX - 50);
  ASSERT_TRUE(f.PressControl("DevAddMoney"));
  ASSERT_TRUE(f.PressControl("DevAddMoney"));
  EXPECT_EQ(Stored(f, keys::kMoney), INT_MAX);
  EXPECT_EQ(f.session().State().wallet.Balance(), INT_MAX);
  f.Frames(1);
  EXPECT_EQ(TextOf(f, "MenuCoins"), std::to_string(INT_MAX));
}

TEST(DevPanel, EachBoosterGrantShowsOnItsBadgeInTheNextFrameAndStopsAtTheTop) {
  // From level index 14 every booster is open and shows its stock.
  GameFixture f({.level = 20, .dev = true});
  const char* ids[] = {"DevAddMagnet", "DevAddUndo", "DevAddMix", "DevAddFreeze"};
  BoosterManager& boosters = *f.session().Scene().Get<BoosterManager>();
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(ids[i]);
    const keys::IntKey key = keys::kBoosterStock[i];
    ASSERT_EQ(boosters.boosters[i]->_amountText->text(), "4");
    ASSERT_TRUE(f.PressControl(ids[i]));
    EXPECT_EQ(Stored(f, key), 5);
    f.Frames(1);
    EXPECT_EQ(boosters.boosters[i]->_amountText->text(), "5");
    // Only its own booster.
    for (std::size_t j = i + 1; j < 4; ++j) EXPECT_EQ(Stored(f, keys::kBoosterStock[j]), 4);

    keys::Set(f.store(), key, INT_MAX);
    ASSERT_TRUE(f.PressControl(ids[i]));
    EXPECT_EQ(Stored(f, key), INT_MAX);
  }
}

TEST(DevPanel, ALifeIsAddedOnlyBelowTheMaximum) {
  struct Case {
    int lives;
    int after;
  };
  for (const Case c : {Case{5, 5}, Case{3, 4}, Case{4, 5}, Case{0, 1}}) {
    SCOPED_TRACE(c.lives);
    GameFixture f({.stayOnMenu = true,
                   .prepare = [&](eng::KeyValueStore& s) { keys::Set(s, keys::kLives, c.lives); },
                   .dev = true});
    LivesManager& lives = *f.session().Scene().Get<LivesManager>();
    ASSERT_TRUE(f.PressControl("DevAddLife"));
    EXPECT_EQ(lives.lives, c.after);
    EXPECT_EQ(Stored(f, keys::kLives), c.after);
    f.Frames(1);
    EXPECT_EQ(TextOf(f, "MenuLives"), std::to_string(c.after));
    if (c.after == 5) {
      EXPECT_FALSE(lives.timerDisplay.running);
      EXPECT_EQ(TextOf(f, "MenuLivesTimer"), "Full");
    } else {
      EXPECT_TRUE(lives.timerDisplay.running);
    }
  }
}

TEST(DevPanel, RemoveAdsHidesTheOfferAtOnceAndNoLaterInterstitialShows) {
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed);
    GameFixture f({.level = 6, .stayOnMenu = true, .dev = true});
    f.Frames(1);
    ASSERT_TRUE(f.session().Canvas().FindByName("MenuNoAds")->ActiveInHierarchy());
    if (removed) {
      ASSERT_TRUE(f.PressControl("DevRemoveAds"));
      EXPECT_EQ(Stored(f, keys::kNoAds), 1);
      EXPECT_FALSE(f.session().Canvas().FindByName("MenuNoAds")->ActiveInHierarchy());
    }
    ASSERT_TRUE(f.PressControl("DevClose"));
    // Into a level and back out of it, past the ads' 180 s: an exit that would show one.
    ASSERT_TRUE(f.PressControl("PlayButton"));
    f.Seconds(1.0f);
    ASSERT_FALSE(f.ui().MenuShown());
    f.ui().FromGameToMenu();
    EXPECT_EQ(f.session().Ads().Interstitial().IsShowing(), !removed);
  }
}

TEST(DevPanel, TheKeyOpensAndClosesThePanelOnlyWithDev) {
  GameFixture player({.stayOnMenu = true});
  EXPECT_FALSE(Panel(player).IsShown());
  player.session().KeyDown(DevPanel::kToggleKey);
  player.Frames(1);
  EXPECT_FALSE(Panel(player).IsShown());
  EXPECT_FALSE(player.PressControl("DevAddMoney"));

  GameFixture tester({.stayOnMenu = true, .dev = true});
  EXPECT_TRUE(Panel(tester).IsShown());
  EXPECT_EQ(tester.ui().OpenPopups(), std::vector<std::string>{"DevPanel"});
  // The box takes the typed text and its Backspace; the key still closes the panel, and the box
  // lets go of the keyboard with it.
  ASSERT_TRUE(tester.PressControl("DevLevelInput"));
  ASSERT_TRUE(tester.session().TextInput("12"));
  tester.session().KeyDown(eng::Key::Backspace);
  EXPECT_EQ(Panel(tester).inputField->text(), "1");
  tester.session().KeyDown(DevPanel::kToggleKey);
  tester.Frames(1);
  EXPECT_FALSE(Panel(tester).IsShown());
  EXPECT_FALSE(tester.session().Canvas().WantsTextInput());
  EXPECT_FALSE(tester.session().TextInput("3"));
  tester.session().KeyDown(DevPanel::kToggleKey);
  tester.Frames(1);
  EXPECT_TRUE(Panel(tester).IsShown());
  EXPECT_EQ(Panel(tester).inputField->text(), "1");
}

// A grant by code of its own, made when a routine wakes: after every Update of its frame.
eng::Routine GrantLater(PlayerState* state, float delay) {
  co_await eng::Wait{delay};
  state->boosters.Add(BoosterType::Magnet, 3);
  state->wallet.Credit(7);
}

TEST(Balances, AGrantMadeLateInAFrameShowsInThatFrame) {
  // On the level: the magnet's badge.
  GameFixture level({.level = 20, .coins = 40});
  BoosterManager& boosters = *level.session().Scene().Get<BoosterManager>();
  boosters.StartRoutine(GrantLater(&level.session().State(), 0.3f));
  ASSERT_TRUE(level.RunUntil([&] { return Stored(level, keys::kBoosterStock[0]) == 7; }, 1.0f));
  EXPECT_EQ(boosters.boosters[0]->_amountText->text(), "7");

  // On the menu: the coins, and the shop's balance over them.
  GameFixture menu({.coins = 40, .stayOnMenu = true});
  ASSERT_TRUE(menu.PressControl("MenuShop"));
  menu.Frames(1);
  ASSERT_EQ(TextOf(menu, "MenuCoins"), "40");
  ASSERT_EQ(TextOf(menu, "ShopBalance"), "Your balance: 40 coins");
  menu.ui().StartRoutine(GrantLater(&menu.session().State(), 0.3f));
  ASSERT_TRUE(menu.RunUntil([&] { return Stored(menu, keys::kMoney) == 47; }, 1.0f));
  EXPECT_EQ(TextOf(menu, "MenuCoins"), "47");
  EXPECT_EQ(TextOf(menu, "ShopBalance"), "Your balance: 47 coins");
}

}  // namespace
}  // namespace tripile::testing
