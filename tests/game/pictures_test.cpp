// Offscreen pictures of the main screens, checked for what must be on them and kept as files for
// a person to look at (see support/pictures.h for where they go).
#include <gtest/gtest.h>

#include "game/autoplay/autoplayer.h"
#include "game/collect/bottom_cells.h"
#include "game/play/main_game_manager.h"
#include "game/play/selectable_object.h"
#include "game/shell/tutorial.h"
#include "support/game_fixture.h"
#include "support/pictures.h"

namespace tripile::testing {
namespace {

class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    painter = MakePainter();
    if (!painter.renderer) GTEST_SKIP() << "no offscreen GL context on this machine";
  }
  Painter painter;
};

TEST_F(Pictures, FirstLevelShowsItsStepMarker) {
  GameFixture f({.level = 0, .tutorialDone = false, .renderer = painter.renderer.get()});
  f.Seconds(1.2f);
  ASSERT_TRUE(f.tutorial().MarkerShown(0));
  const eng::Image img = Shoot(f, painter, "level-0-tutorial.png");
  // The marker's yellow ring stands over the tray.
  EXPECT_GT(CountNear(img, 255, 230, 60, 40, 0, 200, img.width, 800), 150);
}

TEST_F(Pictures, MidLevelHasObjectsInTheBar) {
  GameFixture f({.level = 5, .seed = 3, .renderer = painter.renderer.get()});
  f.Settle(0.8f);
  Autoplayer player(f.session());
  int taps = 0;
  while (taps < 5 && f.session().World().clock.Time() < 30.0) {
    if (auto p = player.ChooseTap()) {
      player.Tap(*p);
      ++taps;
      f.Seconds(0.22f);
    } else {
      f.Frames(1);
    }
  }
  f.Seconds(0.45f);
  EXPECT_GT(f.bar().lastIndex, -1);
  const eng::Image img = Shoot(f, painter, "level-in-progress.png");
  // Not one flat colour anywhere that matters: the bar holds objects.
  const int slotColour = CountNear(img, 128, 114, 214, 12, 0, 780, img.width, 880);
  EXPECT_LT(slotColour, img.width * 100 * 9 / 10);
}

TEST_F(Pictures, NearlyFullBarRaisesTheWarning) {
  GameFixture f({.level = 12, .seed = 5, .renderer = painter.renderer.get()});
  f.Settle();
  // One object of each of six types: six cells taken, nothing to clear.
  int placed = 0;
  for (const std::string& type : f.FieldTypes()) {
    if (placed == 6) break;
    if (SelectableObject* o = f.TopmostOfType(type)) {
      f.Tap(*o);
      f.Seconds(0.3f);
      ++placed;
    }
  }
  ASSERT_EQ(placed, 6);
  f.Seconds(0.5f);
  const eng::Image img = Shoot(f, painter, "bar-warning.png");
  // The red strip peeks out above the bar.
  EXPECT_GT(CountNear(img, 255, 72, 96, 40, 0, 740, img.width, 800), 500);
}

}  // namespace
}  // namespace tripile::testing
