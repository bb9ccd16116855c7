// The popup at a level's end: the grading by the share of time left, the stars revealed one by
// one, the coins paid at once and their doubling, the buttons by how far the player has come, and
// the lose form that pays nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/button.h"
#include "game/collect/countdown_presenter.h"
#include "game/data/store_keys.h"
#include "game/shell/popups/victory_popup.h"
#include "game/shell/ui_manager.h"
#include "support/popup_fixture.h"

namespace tripile::testing {
namespace {

// Not zero, so that a payment which overwrote the balance instead of adding to it would fail the
// tests.
constexpr int kStartMoney = 30;

// Holds one win form built on a headless canvas, with each handler noting its name in `pressed`.
// The popup reads `time` through a callback, so a test sets the outcome first and then shows the
// popup. `f` is declared before `victory`, because the popup is constructed from its services.
class VictoryPopupTest : public ::testing::Test {
 protected:
  VictoryPopupTest() {
    keys::Set(f.store, keys::kMoney, kStartMoney);
    victory.Build(*f.canvas.root());
    victory.onNext = [this] { pressed.push_back("next"); };
    victory.onContinue = [this] { pressed.push_back("continue"); };
    victory.onMenu = [this] { pressed.push_back("menu"); };
    victory.onDouble = [this] { pressed.push_back("double"); };
    victory.onNoThanks = [this] { pressed.push_back("noThanks"); };
  }

  // A won level with this much time left; "CurrentLevel" already past it.
  void Win(int secondsLeft, int levelTime, int currentLevel = 5) {
    // Both the time and the level must be set before Show(), which grades and pays at once.
    time = {true, secondsLeft, levelTime};
    keys::Set(f.store, keys::kCurrentLevel, currentLevel);
    victory.Show();
  }

  int Money() const { return keys::Get(f.store, keys::kMoney); }
  int RevealedStars() const {
    int n = 0;
    for (const Star& s : victory.stars) n += s.Revealed() ? 1 : 0;
    return n;
  }
  // The popup's buttons that are on screen.
  std::set<std::string> Buttons() const {
    // A set, so that comparisons do not depend on the order in which the ids are checked.
    std::set<std::string> out;
    for (const char* id :
         {"VictoryNext", "VictoryContinue", "VictoryMenu", "VictoryDouble", "VictoryNoThanks"})
      if (f.Visible(id)) out.insert(id);
    return out;
  }

  PopupFixture f;
  WinTime time;
  // The last argument picks the form: true for the win form here, false for the lose form in
  // LosePopupTest.
  VictoryPopup victory{f.services, [this] { return time; }, true};
  std::vector<std::string> pressed;
};

TEST_F(VictoryPopupTest, GradesByTheShareOfTimeLeft) {
  struct Case {
    int secondsLeft, levelTime, coins, stars;
  };
  // The limits are strict: more than half the time pays 15 coins and three stars, more than a
  // quarter 10 and two, anything else 5 and one. With 120 seconds the limits are 60 and 30, so 61
  // pays 15, 60 and 31 pay 10, and 30 pays 5.
  const Case cases[] = {
      {50, 100, 10, 2},  // exactly a half: not above it
      {51, 100, 15, 3},  // one second more
      {25, 100, 5, 1},   // exactly a quarter
      {26, 100, 10, 2}, {0, 100, 5, 1},   {100, 100, 15, 3}, {60, 120, 10, 2}, {61, 120, 15, 3},
      {30, 120, 5, 1},  {31, 120, 10, 2}, {75, 60, 15, 3},  // a rescue's 60 seconds can leave more
                                                            // than the level's own time
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.secondsLeft) + " of " + std::to_string(c.levelTime));
    // A fixture of its own for each case, so that the money starts at 30 again and no routine of
    // the case before is still running.
    PopupFixture g;
    keys::Set(g.store, keys::kMoney, kStartMoney);
    const WinTime t{true, c.secondsLeft, c.levelTime};
    keys::Set(g.store, keys::kCurrentLevel, 5);
    VictoryPopup v(
        g.services, [t] { return t; }, true);
    v.Build(*g.canvas.root());
    v.Show();
    // Paid at once, before any star shows or any button is pressed.
    EXPECT_EQ(keys::Get(g.store, keys::kMoney), kStartMoney + c.coins);
    // The stored money and the wallet in memory are checked apart, since a payment has to reach
    // both.
    EXPECT_EQ(g.state.wallet.Balance(), kStartMoney + c.coins);
    EXPECT_EQ(v.earnedCoins, c.coins);
    EXPECT_EQ(v.baseReward, c.coins);
    EXPECT_EQ(g.TextOf("VictoryCoins"), std::to_string(c.coins));
    EXPECT_EQ(g.TextOf("VictoryDoubleAmount"), "+" + std::to_string(c.coins));
    EXPECT_EQ(g.TextOf("VictoryTime"), std::to_string(c.secondsLeft) + " s");
    // Long enough for the last star, which comes out at about 2 s and then grows for half a
    // second, so the revealed stars must be at full size.
    g.Seconds(3.0f);
    int revealed = 0;
    for (const Star& star : v.stars) revealed += star.Revealed() ? 1 : 0;
    EXPECT_EQ(revealed, c.stars);
    for (int i = 0; i < c.stars; ++i)
      EXPECT_FLOAT_EQ(v.stars[static_cast<std::size_t>(i)].goldStar->scale().x, 1.0f);
  }
}

// The waits add up to times since Show(), and the checks lie just before and just after each star
// is due: at about 1, 1.5 and 2 s. 90 of 100 seconds left earns all three stars.
TEST_F(VictoryPopupTest, ScalesInAndRevealsEachStarOnItsOwnTime) {
  Win(90, 100);
  EXPECT_FLOAT_EQ(victory.card->scale().x, 0.0f);
  f.Seconds(0.4f);
  EXPECT_GT(victory.card->scale().x, 0.0f);
  EXPECT_LT(victory.card->scale().x, 1.0f);
  f.Seconds(0.5f);  // 0.9 s
  EXPECT_FLOAT_EQ(victory.card->scale().x, 1.0f);
  EXPECT_EQ(RevealedStars(), 0);
  f.Seconds(0.15f);  // 1.05 s
  EXPECT_EQ(RevealedStars(), 1);
  EXPECT_TRUE(victory.stars[0].Revealed());
  // The gold star grows from nothing over half a second.
  EXPECT_GT(victory.stars[0].goldStar->scale().x, 0.0f);
  // The star came out at most 0.15 s ago, as none was showing at 0.9 s, so it must still be small.
  EXPECT_LT(victory.stars[0].goldStar->scale().x, 0.3f);
  f.Seconds(0.4f);  // 1.45 s
  EXPECT_EQ(RevealedStars(), 1);
  f.Seconds(0.1f);  // 1.55 s
  EXPECT_TRUE(victory.stars[1].Revealed());
  // At 1.55 s the first star has had its full half second, while the second has only just
  // appeared.
  EXPECT_FLOAT_EQ(victory.stars[0].goldStar->scale().x, 1.0f);
  f.Seconds(0.4f);  // 1.95 s
  EXPECT_FALSE(victory.stars[2].Revealed());
  f.Seconds(0.1f);  // 2.05 s
  EXPECT_EQ(RevealedStars(), 3);
}

// The stored level is the one after the level just won, so 1 stands for a win of the first level.
// From 3 on the doubling offer and the menu come at once, and the no-thanks button joins them
// later.
TEST_F(VictoryPopupTest, ButtonsFollowHowFarThePlayerHasCome) {
  struct Case {
    int currentLevel;
    std::set<std::string> atOnce, after3s;
  };
  const Case cases[] = {
      {1, {"VictoryNext"}, {"VictoryNext"}},          // the first level was won
      {2, {"VictoryContinue"}, {"VictoryContinue"}},  // the second
      {3, {"VictoryDouble", "VictoryMenu"}, {"VictoryDouble", "VictoryMenu", "VictoryNoThanks"}},
      {17, {"VictoryDouble", "VictoryMenu"}, {"VictoryDouble", "VictoryMenu", "VictoryNoThanks"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("CurrentLevel " + std::to_string(c.currentLevel));
    // The same popup serves every case, so the showing before must end first. On the first pass
    // this hides a popup that has not been shown yet.
    victory.Hide();
    Win(40, 100, c.currentLevel);
    f.Seconds(0.9f);
    EXPECT_EQ(Buttons(), c.atOnce);
    // Makes 3 s in all, past the 2.5 s at which the no-thanks button is due.
    f.Seconds(2.1f);
    EXPECT_EQ(Buttons(), c.after3s);
  }
}

TEST_F(VictoryPopupTest, NoThanksComesAfterTwoAndAHalfSecondsUnlessDoubled) {
  Win(40, 100, 6);
  f.Seconds(2.45f);
  EXPECT_FALSE(f.Visible("VictoryNoThanks"));
  f.Seconds(0.1f);
  EXPECT_TRUE(f.Visible("VictoryNoThanks"));

  victory.Hide();
  Win(40, 100, 6);
  f.Seconds(1.0f);
  // Doubled at 1 s, before the no-thanks button is due. The check at 4 s then shows that the
  // button stays away and that the next button has taken the place of the doubling offer.
  victory.DoubleMoney();
  f.Seconds(3.0f);
  EXPECT_EQ(Buttons(), (std::set<std::string>{"VictoryNext", "VictoryMenu"}));
}

// The doubling adds the base reward, not the balance: 30 + 15 = 45 after the win, then 45 + 15 =
// 60. The coins shown go from 15 to 30.
TEST_F(VictoryPopupTest, DoublingPaysTheBaseCoinsOnceMore) {
  Win(80, 100);  // 15 coins
  EXPECT_EQ(Money(), kStartMoney + 15);
  f.Seconds(3.0f);
  victory.DoubleMoney();
  EXPECT_EQ(Money(), kStartMoney + 30);
  EXPECT_EQ(f.state.wallet.Balance(), kStartMoney + 30);
  EXPECT_EQ(victory.earnedCoins, 30);
  EXPECT_EQ(f.TextOf("VictoryCoins"), "30");
  EXPECT_TRUE(victory.rewardDoubled);
  EXPECT_EQ(Buttons(), (std::set<std::string>{"VictoryNext", "VictoryMenu"}));
}

// Guards against state and timers leaking from one showing into the next. The first showing is
// doubled and hidden at 1 s, and the second starts at 2 s with a lower grade, so that leftovers of
// the first would stand out.
TEST_F(VictoryPopupTest, EachShowingStartsAfresh) {
  Win(80, 100, 6);
  f.Seconds(1.0f);
  victory.DoubleMoney();
  victory.Hide();
  f.Seconds(1.0f);
  // Shown again 2 s after the first showing: nothing of the first one runs on.
  Win(20, 100, 6);
  EXPECT_FALSE(victory.rewardDoubled);
  EXPECT_EQ(RevealedStars(), 0);
  // This is 2.85 s on the first showing's clock but only 0.85 s on the second's, before its own
  // first star at about 1 s.
  f.Seconds(0.85f);  // past the first showing's no-thanks and its second and third stars
  EXPECT_EQ(Buttons(), (std::set<std::string>{"VictoryDouble", "VictoryMenu"}));
  EXPECT_EQ(RevealedStars(), 0);
  f.Seconds(2.0f);
  // 20 of 100 seconds is under a quarter, so one star is all this showing earns, even at 2.85 s.
  EXPECT_EQ(RevealedStars(), 1);
  // The first win, its doubling and the second win: 30 + 15 + 15 + 5 = 65.
  EXPECT_EQ(Money(), kStartMoney + 15 + 15 + 5);
}

TEST_F(VictoryPopupTest, HidingEndsItsRoutines) {
  Win(80, 100, 6);
  f.Seconds(0.5f);
  victory.Hide();
  // Hidden at 0.5 s, with the stars and the no-thanks button still to come. The count must be zero
  // at once, not after the pending waits have run out.
  EXPECT_EQ(victory.Routines().RunningCount(), 0);
  f.Seconds(3.0f);
  EXPECT_EQ(RevealedStars(), 0);
  EXPECT_FALSE(victory.noThanks->active);
}

TEST_F(VictoryPopupTest, ButtonsReachTheirHandlers) {
  Win(80, 100, 6);
  // The no-thanks button cannot be pressed before 2.5 s.
  f.Seconds(3.0f);
  // A press only runs the handler. The coins are doubled by the separate DoubleMoney() call below,
  // which is why the no-thanks button can still be pressed next.
  EXPECT_TRUE(f.Press("VictoryDouble"));
  EXPECT_TRUE(f.Press("VictoryNoThanks"));
  EXPECT_TRUE(f.Press("VictoryMenu"));
  victory.DoubleMoney();
  EXPECT_TRUE(f.Press("VictoryNext"));
  EXPECT_FALSE(f.Press("VictoryContinue"));  // hidden
  EXPECT_EQ(pressed, (std::vector<std::string>{"double", "noThanks", "menu", "next"}));
  // The dimmer takes a tap beside the card.
  EXPECT_EQ(f.canvas.HitTest({4.0f, 4.0f}), victory.root);
}

TEST_F(VictoryPopupTest, ANotWonLevelIsNotGraded) {
  // 80 of 100 seconds would earn 15 coins on a won level, so the flag alone must hold back the
  // payment and the stars.
  time = {false, 80, 100};
  victory.Show();
  EXPECT_EQ(Money(), kStartMoney);
  EXPECT_EQ(victory.earnedCoins, 0);
  f.Seconds(3.0f);
  EXPECT_EQ(RevealedStars(), 0);
}

// A level time of 0 gives no share to compute, so the popup has to settle on the lowest reward of
// 5 coins and log the problem.
TEST_F(VictoryPopupTest, ALevelWithoutTimeIsGradedLowestWithAWarning) {
  Win(10, 0);
  EXPECT_EQ(victory.earnedCoins, 5);
  EXPECT_TRUE(f.log.ContainsSubstring(eng::log::Level::Warning, "level's time is 0"));
}

// The same popup class built as the lose form, with its own two buttons.
class LosePopupTest : public ::testing::Test {
 protected:
  LosePopupTest() {
    keys::Set(f.store, keys::kMoney, kStartMoney);
    lose.Build(*f.canvas.root());
    lose.onRetry = [this] { pressed.push_back("retry"); };
    lose.onHome = [this] { pressed.push_back("home"); };
  }
  PopupFixture f;
  WinTime time;
  VictoryPopup lose{f.services, [this] { return time; }, false};
  std::vector<std::string> pressed;
};

TEST_F(LosePopupTest, OnlyScalesInAndPaysNothing) {
  time = {true, 90, 100};  // even so: the lose form never grades
  keys::Set(f.store, keys::kCurrentLevel, 7);
  lose.Show();
  EXPECT_FLOAT_EQ(lose.card->scale().x, 0.0f);
  f.Seconds(0.4f);
  EXPECT_LT(lose.card->scale().x, 1.0f);
  f.Seconds(3.0f);
  EXPECT_FLOAT_EQ(lose.card->scale().x, 1.0f);
  EXPECT_EQ(keys::Get(f.store, keys::kMoney), kStartMoney);
  EXPECT_EQ(f.state.wallet.Balance(), kStartMoney);
  EXPECT_EQ(lose.earnedCoins, 0);
  EXPECT_TRUE(f.Visible("LoseRetry"));
  EXPECT_TRUE(f.Visible("LoseHome"));
  EXPECT_TRUE(f.Press("LoseRetry"));
  EXPECT_TRUE(f.Press("LoseHome"));
  EXPECT_EQ(pressed, (std::vector<std::string>{"retry", "home"}));
}

TEST_F(LosePopupTest, ShowsTheLifeTheLossCosts) {
  // Set directly after Build(), without showing the popup. The second call must undo both the text
  // and the position of the first: "-1" sits 15 units left of where "∞" stands.
  lose.SetLoseText(true);
  EXPECT_EQ(f.TextOf("LoseLifeText"), "∞");
  EXPECT_EQ(lose.loseText->anchoredPosition(), eng::Vec2(0.0f, 10.0f));
  lose.SetLoseText(false);
  EXPECT_EQ(f.TextOf("LoseLifeText"), "-1");
  EXPECT_EQ(lose.loseText->anchoredPosition(), eng::Vec2(-15.0f, 10.0f));
}

}  // namespace
}  // namespace tripile::testing
