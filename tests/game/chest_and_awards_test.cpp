// The award popup's sequence and pictures, and the level chest: when it opens, its lid and its
// dimming, what it grants, how it closes and gives the game back, and the autoplayer getting past
// the rewards on its way into a level.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/autoplay/autoplayer.h"
#include "game/data/store_keys.h"
#include "game/level/level_controller.h"
#include "game/play/selectable_object.h"
#include "game/rewards/award_manager.h"
#include "game/rewards/chest_manager.h"
#include "game/rewards/daily_reward.h"
#include "game/rewards/quest_manager.h"
#include "game/shell/screens/level_screen.h"
#include "game/shell/screens/menu_screen.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

// Drives the real game through the fixture: each test starts a session, presses controls by name,
// lets a set span of game time pass and reads the state between steps. The small helpers look up
// the managers in the scene and read balances from the store, so a credit counts once it is
// written there. The chest tests follow one chain: a win makes the chest due, a visit to the menu
// opens it, a tap turns the lid, dims the view, credits the reward and shows the award popup,
// whose continue button brings the chest's close button.
constexpr int kCoins = 300;

AwardManager& Awards(GameFixture& f) { return *f.session().Scene().Get<AwardManager>(); }
ChestManager& Chest(GameFixture& f) { return *f.session().Scene().Get<ChestManager>(); }
int Money(GameFixture& f) { return keys::Get(f.store(), keys::kMoney); }
int Magnets(GameFixture& f) { return keys::Get(f.store(), keys::kBoosterStock[0]); }

GameOptionsForTest OnMenu(int level = 10) {
  return {.level = level, .coins = kCoins, .stayOnMenu = true};
}

// An item pops in by growing from 0 to 1, so one axis of its root's scale tells how far it has
// come.
float Scale(const AwardItem& item) { return item.root->scale().x; }

// None and Immortality share the last picture, index 5. Addresses are compared, so SpriteFor must
// return the very element of awardSprites and not an equal copy.
TEST(AwardPopup, PicturesByKind) {
  GameFixture f(OnMenu());
  const AwardManager& a = Awards(f);
  const struct {
    RewardType type;
    int index;
  } cases[] = {{RewardType::Coins, 0},      {RewardType::Magnets, 1}, {RewardType::Undos, 2},
               {RewardType::Mixes, 3},      {RewardType::Freezes, 4}, {RewardType::None, 5},
               {RewardType::Immortality, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(AwardManager::SpriteIndex(c.type), c.index) << RewardName(c.type);
    EXPECT_EQ(&a.SpriteFor(c.type), &a.awardSprites[static_cast<std::size_t>(c.index)]);
  }
}

// Called without an award, the popup shows its default pair in items 1 and 2. The checks fall at
// 0.25, 0.55, 1.05, 1.55 and 2.05 s after showing: backdrop, first line, second line, then the
// continue button, each part starting after the one before.
TEST(AwardPopup, ThePairPopsInOneAfterTheOtherThenContinue) {
  GameFixture f(OnMenu());
  AwardManager& a = Awards(f);
  a.ShowAwardPopup();
  EXPECT_TRUE(a.IsShown());
  EXPECT_FLOAT_EQ(a.background->alpha(), 0.0f);
  f.Seconds(0.25f);
  EXPECT_GT(a.background->alpha(), 0.1f);
  EXPECT_LT(a.background->alpha(), 0.8f);
  EXPECT_FALSE(a.awardItems[1].root->active);
  f.Seconds(0.3f);  // 0.55 s: the backdrop is dark, the first line pops
  EXPECT_FLOAT_EQ(a.background->alpha(), 0.8f);
  EXPECT_TRUE(a.awardItems[1].root->active);
  EXPECT_TRUE(a.awardItems[2].root->active);
  EXPECT_FALSE(a.awardItems[0].root->active) << "the single line stays hidden for a pair";
  EXPECT_GT(Scale(a.awardItems[1]), 0.0f);
  EXPECT_FLOAT_EQ(Scale(a.awardItems[2]), 0.0f);
  f.Seconds(0.5f);  // 1.05 s: the first in, the second on its way
  EXPECT_FLOAT_EQ(Scale(a.awardItems[1]), 1.0f);
  EXPECT_GT(Scale(a.awardItems[2]), 0.0f);
  EXPECT_LT(Scale(a.awardItems[2]), 1.0f);
  f.Seconds(0.5f);
  EXPECT_FLOAT_EQ(Scale(a.awardItems[2]), 1.0f);
  EXPECT_EQ(a.awardItems[1].shownType, RewardType::Magnets);
  EXPECT_EQ(a.awardItems[1].amount->text(), "2");
  EXPECT_EQ(a.awardItems[1].awardImage->sizeDelta(), eng::Vec2(384.0f));
  EXPECT_EQ(a.awardItems[2].amount->text(), "100");
  EXPECT_EQ(a.awardItems[2].awardImage->sizeDelta(), eng::Vec2(512.0f));
  EXPECT_FALSE(a.continueButton->active);
  f.Seconds(0.5f);  // 2.05 s
  EXPECT_TRUE(a.continueButton->active);

  // The second popup below is continued as well, so a callback that outlived its first press would
  // take this count to 2.
  int continued = 0;
  a.OnContinue([&] { ++continued; });
  ASSERT_TRUE(f.PressControl("AwardContinue"));
  EXPECT_FALSE(a.IsShown());
  EXPECT_FALSE(a.continueButton->active);
  EXPECT_EQ(continued, 1);
  // The registration lasted for that press only.
  a.ShowAwardPopup({RewardType::Freezes, 3});
  // The press is itself the condition: it is tried again until the button has appeared and accepts
  // it, or 3 seconds run out.
  ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("AwardContinue"); }, 3.0f));
  EXPECT_EQ(continued, 1);
}

TEST(AwardPopup, ASingleAwardPopsInAloneInTheMiddle) {
  GameFixture f(OnMenu());
  AwardManager& a = Awards(f);
  a.ShowAwardPopup({RewardType::Undos, 3});
  // At this moment the first line of a pair is also fully grown, so a lone award keeps the same
  // pace.
  f.Seconds(1.05f);
  EXPECT_TRUE(a.awardItems[0].root->active);
  EXPECT_FLOAT_EQ(Scale(a.awardItems[0]), 1.0f);
  EXPECT_FALSE(a.awardItems[1].root->active);
  EXPECT_FALSE(a.awardItems[2].root->active);
  EXPECT_EQ(a.awardItems[0].amount->text(), "3");
  EXPECT_EQ(a.awardItems[0].awardImage->sizeDelta(), eng::Vec2(384.0f));
  EXPECT_FALSE(f.PressControl("MenuQuests")) << "the popup takes every tap";
}

// Wins the level on the field: its objects leave the field at once.
void WinLevel(GameFixture& f) {
  // Walks a copy, because each removal changes the field's own list.
  for (SelectableObject* o : std::vector<SelectableObject*>(f.Field()))
    f.level().RemoveFromField(*o, true);
  ASSERT_TRUE(f.RunUntil([&] { return f.ui().VictoryShown(); }, 3.0f));
}

// The menu can already be shown while the fade still runs, so both conditions are awaited before
// anything is pressed or checked.
void BackToMenu(GameFixture& f) {
  ASSERT_TRUE(f.RunUntil([&] { return f.ui().MenuShown() && !f.ui().IsFading(); }, 2.0f));
}

// Levels are given as indices, so 9 and 19 are the tenth and twentieth levels and end a round of
// ten. 8 is one win too early, and 10 is the first win of the next round.
TEST(LevelChest, OpensOnTheMenuAfterTheTenthWinOfARound) {
  struct Case {
    int level;  // the level won, as its index
    bool chest;
  };
  for (const Case c : {Case{9, true}, Case{8, false}, Case{19, true}, Case{10, false}}) {
    SCOPED_TRACE(c.level);
    GameFixture f({.level = c.level, .coins = kCoins, .adFill = eng::AdFill::Never()});
    f.Settle();
    WinLevel(f);
    ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("VictoryMenu"); }, 3.0f));
    BackToMenu(f);
    EXPECT_EQ(Chest(f).IsOpen(), c.chest);
    // An open chest is listed among the popups, and without one the list must be empty.
    EXPECT_EQ(f.ui().OpenPopups().empty(), !c.chest);
  }
}

// Declining the victory offer leads straight into the next level and skips the menu. The due flag
// has to survive that, and is cleared once the chest opens on the menu.
TEST(LevelChest, ADueChestWaitsForTheNextVisitToTheMenu) {
  GameFixture f({.level = 9, .coins = kCoins, .adFill = eng::AdFill::Never()});
  f.Settle();
  WinLevel(f);
  ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("VictoryNoThanks"); }, 4.0f));
  // Waits until the next level is really on the field, or the check for a closed chest would come
  // too early to mean anything.
  ASSERT_TRUE(f.RunUntil([&] { return !f.ui().IsFading() && !f.Field().empty(); }, 2.0f));
  EXPECT_FALSE(Chest(f).IsOpen()) << "not over the next level";
  EXPECT_TRUE(Chest(f).IsDue());
  ASSERT_TRUE(f.PressControl("PauseButton"));
  ASSERT_TRUE(f.PressControl("PauseHome"));
  ASSERT_TRUE(f.PressControl("LifeWarningHome"));
  BackToMenu(f);
  EXPECT_TRUE(Chest(f).IsOpen());
  EXPECT_FALSE(Chest(f).IsDue());
}

// Counted from the tap, the checks fall at 0.25 s with the lid part way, 0.52 s with the lid at
// 100 degrees, 0.77 s with the dimming part way and 1.07 s with the dimming at 0.5 and the reward
// given.
TEST(LevelChest, ATapOpensTheLidThenDimsAndGrantsOnce) {
  GameFixture f(OnMenu());
  const int magnets = Magnets(f);
  eng::Scene& scene = f.session().World().scene;
  eng::SceneObject* tray = scene.Find("TrayFloorPanel");
  ASSERT_TRUE(tray);
  // Opens the chest directly, with no level won first.
  f.ui().OpenLevelChest();
  ChestManager& c = Chest(f);
  ASSERT_TRUE(c.IsOpen());
  // The game is hidden behind it: its screens and the world; the chest stands alone.
  EXPECT_FALSE(f.ui().menu().root->active);
  EXPECT_FALSE(tray->render.visible);
  EXPECT_TRUE(c.chest->ActiveInHierarchy());
  EXPECT_TRUE(c.tapToOpen->active);
  EXPECT_FLOAT_EQ(c.LidAngle(), 0.0f);
  EXPECT_FLOAT_EQ(c.forground->color().a, 0.0f);

  ASSERT_TRUE(f.PressControl("ChestTap"));
  EXPECT_FALSE(c.tapToOpen->active);
  f.Seconds(0.25f);
  EXPECT_GT(c.LidAngle(), 10.0f);
  EXPECT_LT(c.LidAngle(), 100.0f);
  EXPECT_FLOAT_EQ(c.forground->color().a, 0.0f) << "the dimming waits for the lid";
  f.Seconds(0.27f);
  EXPECT_FLOAT_EQ(c.LidAngle(), 100.0f);
  const eng::Quat open = eng::EulerDegrees(0.0f, 0.0f, 100.0f);
  // A quaternion and its negative describe the same rotation, so the dot product is taken without
  // its sign; 1 means the lid stands exactly at the open angle.
  EXPECT_NEAR(std::abs(glm::dot(c.Lid()->LocalRotation(), open)), 1.0f, 1e-5f);
  EXPECT_EQ(Money(f), kCoins) << "nothing before the chest is open";
  f.Seconds(0.25f);
  EXPECT_GT(c.forground->color().a, 0.0f);
  EXPECT_LT(c.forground->color().a, 0.5f);
  f.Seconds(0.3f);
  const eng::Color dim = c.forground->color();
  EXPECT_FLOAT_EQ(dim.a, 0.5f);
  // A sum of zero over the three channels means the dimming is black, at half opacity.
  EXPECT_FLOAT_EQ(dim.r + dim.g + dim.b, 0.0f);

  // The reward: credited and shown.
  EXPECT_EQ(Money(f), kCoins + 150);
  // The stored money and the wallet in memory must agree after the grant.
  EXPECT_EQ(f.session().State().wallet.Balance(), kCoins + 150);
  EXPECT_EQ(Magnets(f), magnets + 1);
  EXPECT_TRUE(Awards(f).IsShown());
  EXPECT_FALSE(c.closeButton->active);
  ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("AwardContinue"); }, 3.0f));
  EXPECT_TRUE(c.closeButton->active);

  // A further tap runs the lid and the dimming again, and grants nothing more.
  ASSERT_TRUE(f.PressControl("ChestTap"));
  // Longer than the 1.07 s after which the first tap had paid out, so a second grant would show by
  // now.
  f.Seconds(1.1f);
  EXPECT_FLOAT_EQ(c.LidAngle(), 100.0f);
  EXPECT_FALSE(Awards(f).IsShown());
  EXPECT_EQ(Money(f), kCoins + 150);

  ASSERT_TRUE(f.PressControl("ChestClose"));
  EXPECT_FALSE(c.IsOpen());
  EXPECT_FALSE(c.chest->ActiveInHierarchy());
  EXPECT_TRUE(f.ui().menu().root->active);
  EXPECT_TRUE(tray->render.visible);
  // The menu's money text is read after a frame has run, which gives the menu time to refresh it.
  f.Frames(1);
  EXPECT_EQ(f.ui().menu().moneyText->text(), std::to_string(kCoins + 150));
  EXPECT_TRUE(f.PressControl("PlayButton"));
}

TEST(LevelChest, TheGameSceneSwitchBringsBackOnlyWhatItHid) {
  GameFixture f(OnMenu());
  QuestManager& q = *f.session().Scene().Get<QuestManager>();
  eng::SceneObject* tray = f.session().World().scene.Find("TrayFloorPanel");
  eng::SceneObject* bar = f.session().World().scene.Find("BarPanel");
  ASSERT_TRUE(tray && bar);
  bar->render.visible = false;  // hidden by someone else before
  q.SetGameSceneObjectsVisible(false);
  // If this second call recorded visibility afresh, it would note the tray as already hidden, and
  // showing the scene again would leave it hidden.
  q.SetGameSceneObjectsVisible(false);  // twice changes nothing more
  EXPECT_FALSE(tray->render.visible);
  q.SetGameSceneObjectsVisible(true);
  EXPECT_TRUE(tray->render.visible);
  EXPECT_FALSE(bar->render.visible);
  EXPECT_TRUE(f.ui().menu().root->active);
  EXPECT_FALSE(f.ui().levelScreen().IsShown()) << "the level screen was not shown on the menu";
}

// Stacks both rewards, the daily panel over an open chest, so the autoplayer has to clear them in
// turn before it can start a level.
TEST(Rewards, TheAutoplayerTakesThemOnItsWayIntoALevel) {
  GameFixture f({.level = 10, .coins = kCoins, .stayOnMenu = true, .dailyTaken = false});
  // Reports a win to the chest without playing one.
  Chest(f).OnLevelWon(10);
  f.ui().OpenLevelChest();
  f.Seconds(0.6f);  // the daily panel comes over the chest
  ASSERT_TRUE(f.session().Scene().Get<DailyReward>()->PanelShown());
  Autoplayer player(f.session());
  ASSERT_TRUE(player.GetIntoLevel(30.0f));
  EXPECT_FALSE(Chest(f).IsOpen());
  EXPECT_TRUE(Chest(f).Granted());
  // 300 to start with, 50 from the daily reward and 150 from the chest make 500, so each was taken
  // exactly once.
  EXPECT_EQ(Money(f), kCoins + 50 + 150) << "the first day's coins and the chest's";
  EXPECT_FALSE(f.ui().MenuShown());
}

}  // namespace
}  // namespace tripile::testing
