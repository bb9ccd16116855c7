// Offscreen pictures of the rewards on the menu of a 9:16 phone (kept as reward-<name>.png):
// the quests panel with a quest to claim, the daily panel on its third day, the award popup's
// pair, and the level chest closed, open, and with its reward shown. Each picture must show its
// own colours where it is drawn.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/texts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/data/store_keys.h"
#include "game/rewards/award_manager.h"
#include "game/rewards/chest_manager.h"
#include "game/rewards/daily_reward.h"
#include "game/rewards/quest_manager.h"
#include "game/shell/popups/daily_panel.h"
#include "game/shell/popups/quests_panel.h"
#include "game/shell/texts.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"
#include "support/pictures.h"

namespace tripile::testing {
namespace {

struct Colour {
  int r, g, b;
};

struct RewardCase {
  std::string name;
  std::function<void(GameFixture&)> show;
  Colour mark;  // a colour of its own that must be on screen
  float settle;
  // The sky at the top corner is darkened (by a popup's dimmer, the chest's foreground); the
  // closed chest stands in front of the bright sky, the game's screens hidden.
  bool dimmed = false;
  int language = content::kEnglish;
};

template <typename T>
T& Manager(GameFixture& f) {
  return *f.session().Scene().Get<T>();
}

std::vector<RewardCase> Cases() {
  return {
      {"quests",
       [](GameFixture& f) {
         QuestManager& q = Manager<QuestManager>(f);
         q.ProgressCompleteLevels(7);
         q.ProgressSpendCoins(320);
         q.ProgressThreeStarLevels(1);
         q.ShowPanel();
       },
       {76, 200, 110},  // the claim button of the won levels
       1.0f,
       true},
      {"daily",
       [](GameFixture& f) {
         keys::Set(f.store(), keys::kDailyBonus1, 2);
         keys::Delete(f.store(), keys::kDateLast1);
         Manager<DailyReward>(f).Check();
       },
       {255, 232, 130},  // today's golden tile
       0.8f,
       true},
      {"award",
       [](GameFixture& f) { Manager<AwardManager>(f).ShowAwardPopup(); },
       {76, 200, 110},  // the continue button
       2.3f,
       true},
      {"chest",
       [](GameFixture& f) { f.ui().OpenLevelChest(); },
       {236, 142, 22},  // the gold of the bands, in the light
       0.3f},
      {"chest-open",
       [](GameFixture& f) {
         f.ui().OpenLevelChest();
         f.Seconds(0.2f);
         ASSERT_TRUE(f.PressControl("ChestTap"));
       },
       {130, 70, 35},  // the wood, half in the dark
       0.95f,
       true},
      {"chest-award",
       [](GameFixture& f) {
         f.ui().OpenLevelChest();
         f.Seconds(0.2f);
         ASSERT_TRUE(f.PressControl("ChestTap"));
       },
       {76, 200, 110},
       3.2f,
       true},
      // The longest texts, in Cyrillic.
      {"quests-ru",
       [](GameFixture& f) {
         Manager<QuestManager>(f).ProgressLoseLevels(2);
         Manager<QuestManager>(f).ShowPanel();
       },
       {255, 176, 40},  // the bars' fill
       1.0f,
       true,
       content::kRussian},
      {"daily-ru",
       [](GameFixture& f) {
         keys::Delete(f.store(), keys::kDateLast1);
         Manager<DailyReward>(f).Check();
       },
       {255, 232, 130},
       0.8f,
       true,
       content::kRussian},
  };
}

class RewardPictures : public ::testing::TestWithParam<int> {};

TEST_P(RewardPictures, ShowsItsOwnColours) {
  const RewardCase c = Cases()[static_cast<std::size_t>(GetParam())];
  Painter painter = MakePainter(540, 960);
  if (!painter.renderer) GTEST_SKIP() << "no offscreen GL context on this machine";
  // The screens take their texts when they are built, with the session.
  SetLanguageGroup(c.language);
  struct English {
    ~English() { ResetLanguage(); }
  } backToEnglish;
  GameFixture f({.level = 14,
                 .seed = 3,
                 .renderer = painter.renderer.get(),
                 .coins = 480,
                 .stayOnMenu = true});
  f.Seconds(1.2f);
  ASSERT_TRUE(f.ui().MenuShown());
  c.show(f);
  f.Seconds(c.settle);
  const eng::Image img = Shoot(f, painter, "reward-" + c.name + ".png");
  EXPECT_GT(CountNear(img, c.mark.r, c.mark.g, c.mark.b, 30, 0, 0, img.width, img.height),
            img.width * img.height / 400)
      << c.name;
  const std::uint8_t* corner = &img.rgba[0];
  const int sky = corner[0] + corner[1] + corner[2];
  if (c.dimmed)
    EXPECT_LT(sky, 450) << "the sky undimmed sums to about 577";
  else
    EXPECT_GT(sky, 450) << "the sky dimmed by half sums to less";
}

std::string CaseName(const ::testing::TestParamInfo<int>& info) {
  std::string n = Cases()[static_cast<std::size_t>(info.param)].name;
  for (char& ch : n)
    if (ch == '-') ch = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(All, RewardPictures, ::testing::Range(0, static_cast<int>(Cases().size())),
                         CaseName);

}  // namespace
}  // namespace tripile::testing
