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

}  // namespace
}  // namespace tripile::testing
