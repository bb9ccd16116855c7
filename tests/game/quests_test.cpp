// The quests as a player meets them: a ladder of targets climbed by claims pressed on the quests
// panel, the award popup each claim opens and credits, the card's slide out and back in after
// continue, progress kept across app starts, and the game's events that feed them: wins,
// three-star wins, levels given up, coins spent.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/collect/countdown_presenter.h"
#include "game/data/store_keys.h"
#include "game/level/level_controller.h"
#include "game/play/selectable_object.h"
#include "game/rewards/award_manager.h"
#include "game/rewards/quest_manager.h"
#include "game/state/wallet.h"
#include "game/shell/screens/menu_screen.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

constexpr int kCoins = 500;

QuestManager& Quests(GameFixture& f) { return *f.session().Scene().Get<QuestManager>(); }
AwardManager& Awards(GameFixture& f) { return *f.session().Scene().Get<AwardManager>(); }
QuestItem& Quest(GameFixture& f, QuestType t) { return *Quests(f).Find(t); }
int Money(GameFixture& f) { return keys::Get(f.store(), keys::kMoney); }
int Magnets(GameFixture& f) { return keys::Get(f.store(), keys::kBoosterStock[0]); }

GameOptionsForTest OnMenu() { return {.level = 12, .coins = kCoins, .stayOnMenu = true}; }

// The quests panel open on the menu, its pop-in over.
void OpenPanel(GameFixture& f) {
  ASSERT_TRUE(f.PressControl("MenuQuests"));
  f.Seconds(0.4f);
  ASSERT_TRUE(Quests(f).PanelShown());
}

// Presses continue once the award popup offers it, then lets the card slide out and back in.
void ContinueAndSlide(GameFixture& f) {
  ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("AwardContinue"); }, 3.0f));
  f.Seconds(1.1f);
}

std::string Shown(const QuestItem& q) { return q.progressText->text(); }

TEST(Quests, ALadderIsClimbedClaimByClaim) {
  GameFixture f(OnMenu());
  QuestItem& q = Quest(f, QuestType::CompleteLevels);
  q.targetProgress = {5, 10, 20};
  Quests(f).ProgressCompleteLevels(12);
  OpenPanel(f);
  EXPECT_EQ(Shown(q), "12/5");
  EXPECT_EQ(q.questTitleText->text(), q.questName + ": 5");
  EXPECT_TRUE(q.Claimable());
  EXPECT_FALSE(q.chest->active);

  ASSERT_TRUE(f.PressControl("QuestCompleteLevelsClaim"));
  EXPECT_TRUE(Awards(f).IsShown());
  EXPECT_FALSE(q.claimRewardButton->interactable);
  EXPECT_EQ(keys::Get(f.store(), keys::kQuestTargetIndex[0]), 1);
  // The popup's continue comes 2 s after it opens, not before.
  f.Seconds(1.8f);
  EXPECT_FALSE(f.PressControl("AwardContinue"));
  f.Seconds(0.3f);
  ASSERT_TRUE(f.PressControl("AwardContinue"));
  EXPECT_FALSE(Awards(f).IsShown());
  EXPECT_FALSE(Awards(f).continueButton->active);

  // Out to the right, in from the left, back in the middle.
  const float w = q.ScreenWidth();
  f.Seconds(0.3f);
  EXPECT_GT(q.CardWorldX(), 0.5f * w);
  f.Seconds(0.3f);
  EXPECT_LT(q.CardWorldX(), 0.5f * w) << "on its way in from the left";
  EXPECT_EQ(q.SliderValue(), 0.0f) << "the bar refills only once the card is back";
  f.Seconds(0.5f);
  EXPECT_NEAR(q.CardWorldX(), 0.5f * w, 0.5f);
  EXPECT_EQ(Shown(q), "12/10");
  EXPECT_TRUE(q.chest->active);
  EXPECT_FALSE(q.claimRewardButton->active) << "the kept count waits for the next progress";
  EXPECT_FALSE(q.Claimable());
  f.Seconds(0.6f);
  EXPECT_EQ(q.SliderMaximum(), 10);
  EXPECT_FLOAT_EQ(q.SliderValue(), 10.0f);

  Quests(f).ProgressCompleteLevels(1);
  EXPECT_TRUE(q.Claimable());
  EXPECT_EQ(Shown(q), "13/10");
  ASSERT_TRUE(f.PressControl("QuestCompleteLevelsClaim"));
  ContinueAndSlide(f);
  EXPECT_EQ(Shown(q), "13/20");
  EXPECT_EQ(q.questTitleText->text(), q.questName + ": 20");
  EXPECT_FALSE(q.Claimable());
}

TEST(Quests, AClaimCreditsWhatThePopupShowsAtOnce) {
  GameFixture f(OnMenu());
  const int magnets = Magnets(f);
  Quests(f).ProgressCompleteLevels(5);
  OpenPanel(f);
  ASSERT_TRUE(f.PressControl("QuestCompleteLevelsClaim"));
  EXPECT_EQ(Money(f), kCoins + 100);
  EXPECT_EQ(f.session().State().wallet.Balance(), kCoins + 100);
  EXPECT_EQ(Magnets(f), magnets + 2);
  f.Frames(1);
  EXPECT_EQ(f.ui().menu().moneyText->text(), std::to_string(kCoins + 100));
  // The popup presents exactly that pair.
  f.Seconds(1.2f);
  const auto& items = Awards(f).awardItems;
  EXPECT_EQ(items[1].shownType, RewardType::Magnets);
  EXPECT_EQ(items[1].amount->text(), "2");
  EXPECT_EQ(items[2].shownType, RewardType::Coins);
  EXPECT_EQ(items[2].amount->text(), "100");
  // Near the top of the 32-bit range the coins stop there.
  keys::Set(f.store(), keys::kMoney, 2147483600);
  Quests(f).ProgressSpendCoins(200);
  ContinueAndSlide(f);
  ASSERT_TRUE(f.PressControl("QuestSpendCoinsClaim"));
  EXPECT_EQ(Money(f), 2147483647);
  EXPECT_EQ(f.session().State().wallet.Balance(), 2147483647);
}

TEST(Quests, TheLastTargetRepeatsAndAClaimBelowTheTargetDoesNothing) {
  GameFixture f(OnMenu());
  QuestItem& q = Quest(f, QuestType::LoseLevels);
  q.targetProgress = {5, 10};
  Quests(f).ProgressLoseLevels(3);
  q.ClaimReward();
  EXPECT_FALSE(Awards(f).IsShown());
  EXPECT_EQ(q.targetIndex, 0);
  EXPECT_EQ(Money(f), kCoins);
  EXPECT_EQ(keys::Get(f.store(), keys::kQuestTargetIndex[2]), 0);

  Quests(f).ProgressLoseLevels(7);  // 10
  OpenPanel(f);
  ASSERT_TRUE(f.PressControl("QuestLoseLevelsClaim"));  // 5 -> 10
  ContinueAndSlide(f);
  Quests(f).ProgressLoseLevels(0);
  ASSERT_TRUE(f.PressControl("QuestLoseLevelsClaim"));  // at 10, the last
  ContinueAndSlide(f);
  EXPECT_EQ(q.targetIndex, 1);
  EXPECT_EQ(q.Target(), 10);
  EXPECT_FALSE(q.Claimable());
  Quests(f).ProgressLoseLevels(1);
  EXPECT_TRUE(q.Claimable());
  EXPECT_EQ(Shown(q), "11/10");
}

TEST(Quests, QuestsOfOneKindAdvanceTogether) {
  GameFixture f(OnMenu());
  QuestItem& second = Quests(f).AddQuest(QuestType::CompleteLevels, "More wins", {2, 4});
  Quests(f).ProgressCompleteLevels(3);
  EXPECT_EQ(Quest(f, QuestType::CompleteLevels).currentProgress, 3);
  EXPECT_EQ(second.currentProgress, 3);
  EXPECT_EQ(Quest(f, QuestType::CompleteThreeStarLevels).currentProgress, 0);
  EXPECT_EQ(Quest(f, QuestType::SpendCoins).currentProgress, 0);
}

TEST(Quests, EachContinueSlidesOnlyTheCardOfItsOwnClaim) {
  GameFixture f(OnMenu());
  QuestItem& wins = Quest(f, QuestType::CompleteLevels);
  QuestItem& spent = Quest(f, QuestType::SpendCoins);
  Quests(f).ProgressCompleteLevels(5);
  Quests(f).ProgressSpendCoins(200);
  OpenPanel(f);
  ASSERT_TRUE(f.PressControl("QuestCompleteLevelsClaim"));
  ContinueAndSlide(f);
  ASSERT_FALSE(wins.Sliding());
  ASSERT_TRUE(f.PressControl("QuestSpendCoinsClaim"));
  ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("AwardContinue"); }, 3.0f));
  bool spentSlid = false;
  for (int i = 0; i < 70; ++i) {
    f.Frames(1);
    spentSlid = spentSlid || spent.CardWorldX() > 0.6f * spent.ScreenWidth();
    ASSERT_FALSE(wins.Sliding()) << "frame " << i;
    ASSERT_NEAR(wins.CardWorldX(), 0.5f * wins.ScreenWidth(), 0.01f);
  }
  EXPECT_TRUE(spentSlid);
}

TEST(Quests, ProgressLastsAcrossAppStarts) {
  eng::MemoryStore kept;
  {
    GameFixture f(OnMenu());
    Quests(f).ProgressCompleteLevels(12);
    Quests(f).ProgressSpendCoins(150);
    OpenPanel(f);
    ASSERT_TRUE(f.PressControl("QuestCompleteLevelsClaim"));  // 5 -> 10
    for (const auto& k : {keys::kQuestProgress[0], keys::kQuestTargetIndex[0],
                          keys::kQuestProgress[3], keys::kQuestTargetIndex[3]})
      kept.SetInt(k.name, keys::Get(f.store(), k));
  }
  GameOptionsForTest o = OnMenu();
  o.prepare = [&](eng::KeyValueStore& s) {
    for (const auto& k : {keys::kQuestProgress[0], keys::kQuestTargetIndex[0],
                          keys::kQuestProgress[3], keys::kQuestTargetIndex[3]})
      s.SetInt(k.name, kept.GetInt(k.name));
  };
  GameFixture again(o);
  QuestItem& wins = Quest(again, QuestType::CompleteLevels);
  EXPECT_EQ(wins.currentProgress, 12);
  EXPECT_EQ(wins.targetIndex, 1);
  EXPECT_EQ(Shown(wins), "12/10");
  // A count that reached its target before the app closed is claimable at once.
  EXPECT_TRUE(wins.Claimable());
  EXPECT_EQ(Quest(again, QuestType::SpendCoins).currentProgress, 150);
  EXPECT_FALSE(Quest(again, QuestType::SpendCoins).Claimable());
  // Nothing is added at start-up.
  again.Seconds(1.0f);
  EXPECT_EQ(wins.currentProgress, 12);
}

TEST(Quests, DamagedStoredProgressReadsSafely) {
  GameOptionsForTest o = OnMenu();
  o.prepare = [](eng::KeyValueStore& s) {
    keys::Set(s, keys::kQuestProgress[0], -4);
    keys::Set(s, keys::kQuestTargetIndex[0], 99);
  };
  GameFixture f(o);
  const QuestItem& q = Quest(f, QuestType::CompleteLevels);
  EXPECT_EQ(q.currentProgress, 0);
  EXPECT_EQ(q.targetIndex, static_cast<int>(q.targetProgress.size()) - 1);
  EXPECT_TRUE(
      f.log().ContainsSubstring(eng::log::Level::Warning, "a stored count of -4 reads as 0"));
}

// Wins and their grades come from the victory popup; a level given up and coins spent from the
// screen flow.
TEST(Quests, PlayFeedsThem) {
  // No ads between the levels: they are not what this is about.
  GameFixture f({.level = 12, .coins = kCoins, .adFill = eng::AdFill::Never()});
  f.Settle();
  auto win = [&](int secondsLeft) {
    for (SelectableObject* o : std::vector<SelectableObject*>(f.Field()))
      f.level().RemoveFromField(*o, true);
    // The win's time, standing still.
    f.level().SetLevelTime(100);
    f.level().StartCountdown(secondsLeft);
    f.level().StopCountdown();
    ASSERT_TRUE(f.RunUntil([&] { return f.ui().VictoryShown(); }, 3.0f));
  };
  win(80);  // three stars
  EXPECT_EQ(Quest(f, QuestType::CompleteLevels).currentProgress, 1);
  EXPECT_EQ(Quest(f, QuestType::CompleteThreeStarLevels).currentProgress, 1);
  ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("VictoryNoThanks"); }, 4.0f));
  ASSERT_TRUE(f.RunUntil([&] { return !f.ui().IsFading() && !f.Field().empty(); }, 2.0f));
  f.Settle();
  win(30);  // two stars
  EXPECT_EQ(Quest(f, QuestType::CompleteLevels).currentProgress, 2);
  EXPECT_EQ(Quest(f, QuestType::CompleteThreeStarLevels).currentProgress, 1);
  EXPECT_EQ(keys::Get(f.store(), keys::kQuestProgress[0]), 2);
  ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("VictoryNoThanks"); }, 4.0f));
  ASSERT_TRUE(f.RunUntil([&] { return !f.ui().IsFading() && !f.Field().empty(); }, 2.0f));
  f.Settle();

  // A failed level: the paid rescue counts its coins; failing again and giving up loses it.
  f.level().FailLevel(events::FailCause::kBarFull);
  ASSERT_TRUE(f.RunUntil([&] { return f.ui().RescueShown(); }, 2.0f));
  ASSERT_TRUE(f.PressControl("RescuePay"));
  EXPECT_EQ(Quest(f, QuestType::SpendCoins).currentProgress, 100);
  EXPECT_EQ(Quest(f, QuestType::LoseLevels).currentProgress, 0) << "rescued, not lost";
  f.Seconds(1.0f);
  f.level().FailLevel(events::FailCause::kBarFull);
  ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("RescueGiveUp"); }, 2.0f));
  EXPECT_EQ(Quest(f, QuestType::LoseLevels).currentProgress, 1);
  EXPECT_EQ(keys::Get(f.store(), keys::kQuestProgress[2]), 1);

  // The one way to spend coins: a payment the balance cannot hold counts nothing.
  Wallet& wallet = f.session().State().wallet;
  EXPECT_TRUE(wallet.Spend(40));
  EXPECT_FALSE(wallet.Spend(1000000));
  EXPECT_FALSE(wallet.Spend(-5));
  EXPECT_EQ(Quest(f, QuestType::SpendCoins).currentProgress, 140);
  EXPECT_EQ(f.session().State().wallet.Balance(), Money(f));
}

TEST(Quests, TheMenuButtonWearsABadgeWhileAQuestCanBeClaimed) {
  GameFixture f(OnMenu());
  f.Frames(1);
  EXPECT_FALSE(f.ui().menu().questsBadge->active);
  Quests(f).ProgressCompleteLevels(5);
  f.Frames(1);
  EXPECT_TRUE(f.ui().menu().questsBadge->active);
  ASSERT_TRUE(f.PressControl("MenuQuests"));
  ASSERT_TRUE(f.PressControl("QuestsClose"));
  EXPECT_FALSE(Quests(f).PanelShown());
}

}  // namespace
}  // namespace tripile::testing
