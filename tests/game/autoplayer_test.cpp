// The autoplayer's report of a level it cannot finish: one line that says what is left and why.
#include <algorithm>

#include "engine/scene/scene_object.h"
#include "game/autoplay/autoplayer.h"
#include "game/play/main_game_manager.h"
#include "game/play/selectable_object.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

TEST(Autoplayer, GivesUpOnAnObjectOutOfReachWithOneLineSayingWhere) {
  GameFixture f({.level = 2, .seed = 3});
  f.Settle(0.8f);
  SelectableObject& lost = *f.game().allObjects.front();
  Pin(lost, {0.0f, 0.0f, 8.0f});  // under the tray's floor
  Autoplayer player(f.session());
  player.stallSeconds = 5.0f;
  const LevelResult r = player.PlayCurrentLevel(200.0f);
  EXPECT_EQ(r.result, "stalled");
  // Given up soon after the last pick, not at the end of the level's time.
  EXPECT_LT(r.timeUsed, 60.0f);
  EXPECT_NE(r.stall.find(lost.objectType + " #" + std::to_string(lost.id)), std::string::npos)
      << r.stall;
  EXPECT_NE(r.stall.find("out of the tray"), std::string::npos) << r.stall;
  EXPECT_NE(r.ToJson().find("\"stall\""), std::string::npos);
  const auto& lines = f.log().Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const eng::log::Line& l) {
                            return l.text.find("stalled") != std::string::npos;
                          }),
            1);
}

TEST(Autoplayer, AWonLevelHasNoStallInItsReport) {
  GameFixture f({.level = 2, .seed = 3});
  Autoplayer player(f.session());
  const LevelResult r = player.PlayCurrentLevel();
  EXPECT_EQ(r.result, "won");
  EXPECT_TRUE(r.stall.empty());
  EXPECT_EQ(r.ToJson().find("stall"), std::string::npos);
}

// The human pace: the same seed plays the same level the same way, slower than the fast pace.
TEST(Autoplayer, AHumanPaceRepeatsAndTakesLongerThanTheFastOne) {
  auto play = [](Pace pace) {
    GameFixture f({.level = 3, .seed = 5});
    Autoplayer player(f.session());
    player.pace = pace;
    return player.PlayCurrentLevel();
  };
  const LevelResult fast = play(Pace::kFast);
  const LevelResult human = play(Pace::kHuman);
  const LevelResult again = play(Pace::kHuman);
  EXPECT_EQ(fast.result, "won");
  EXPECT_EQ(human.result, "won");
  EXPECT_EQ(human.ToJson(), again.ToJson());
  EXPECT_NE(human.ToJson().find("\"pace\":\"human\""), std::string::npos) << human.ToJson();
  EXPECT_NE(fast.ToJson().find("\"pace\":\"fast\""), std::string::npos) << fast.ToJson();
  // 30 objects: over a second a tap at a person's pace, a quarter of that at the fast one.
  EXPECT_GT(human.timeUsed, 2.0f * fast.timeUsed);
  EXPECT_GT(human.timeUsed, 30.0f);
}

TEST(Autoplayer, TheHumanModelGrowsWithChoicesAndDistance) {
  EXPECT_FLOAT_EQ(HickHymanSeconds(0), 0.35f);
  EXPECT_FLOAT_EQ(HickHymanSeconds(1), 0.5f);
  EXPECT_FLOAT_EQ(HickHymanSeconds(63), 0.35f + 0.15f * 6.0f);
  EXPECT_FLOAT_EQ(FittsSeconds(0.0f, 50.0f), 0.1f);
  EXPECT_FLOAT_EQ(FittsSeconds(150.0f, 50.0f), 0.3f);
  EXPECT_GT(FittsSeconds(400.0f, 50.0f), FittsSeconds(100.0f, 50.0f));
}

}  // namespace
}  // namespace tripile::testing
