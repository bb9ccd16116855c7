// Offscreen pictures of the main screens, checked for what must be on them and kept as files for
// a person to look at (see support/pictures.h for where they go).
#include <gtest/gtest.h>

#include "game/autoplay/autoplayer.h"
#include "engine/ui/toggle.h"
#include "game/collect/bar_presenter.h"
#include "game/level/level_controller.h"
#include "game/play/selectable_object.h"
#include "game/scene/game_scene.h"
#include "game/scene/presenter.h"
#include "game/shell/popups/settings_panel.h"
#include "game/shell/screens/loading_screen.h"
#include "game/shell/screens/menu_screen.h"
#include "game/state/settings.h"
#include "game/shell/tutorial.h"
#include "game/shell/ui_manager.h"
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
  EXPECT_GT(f.LastIndex(), -1);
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

// The menu, the settings panel and the loading screen, on a phone (9:16), a tall phone (9:21)
// and a tablet (3:4). The first shape's pictures keep the plain names.
struct Shape {
  const char* suffix;
  int width, height;
};
constexpr Shape kShapes[] = {{"", 540, 960}, {"-9x21", 540, 1260}, {"-3x4", 720, 960}};

std::string PictureName(const char* base, const Shape& shape) {
  return std::string(base) + shape.suffix + ".png";
}

// The game's own menu, as a player who has reached level 15 with 1250 coins sees it.
GameOptionsForTest MenuGame(const Shape& shape, Painter& painter) {
  return {.level = 14,
          .screen = {float(shape.width), float(shape.height)},
          .renderer = painter.renderer.get(),
          .coins = 1250,
          .stayOnMenu = true};
}

struct MenuOnTop {
  explicit MenuOnTop(GameFixture& f) : menu(f.ui().menu()) {}
  MenuScreen& menu;
};

TEST(ScreenPictures, MenuShowsTheRingThePlayButtonAndTheBars) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.suffix);
    Painter painter = MakePainter(shape.width, shape.height);
    if (!painter.renderer) GTEST_SKIP() << "no offscreen GL context on this machine";
    GameFixture f(MenuGame(shape, painter));
    MenuOnTop screens(f);
    f.Seconds(1.2f);
    EXPECT_NEAR(screens.menu.ProgressFill(), 0.5f, 1e-4f);
    const eng::Image img = Shoot(f, painter, PictureName("screen-menu", shape));
    const int w = img.width, h = img.height;
    // The green play button fills the middle; the ring's gold shows on its right half only
    // (half the round is done at level 15).
    EXPECT_GT(CountNear(img, 76, 200, 110, 30, w / 3, h * 2 / 5, w * 2 / 3, h * 3 / 5), 4000);
    EXPECT_GT(CountNear(img, 255, 200, 40, 30, w / 2, h * 2 / 5, w, h * 3 / 5), 300);
    // The white pills along the top reach the screen's top band, bars or not.
    EXPECT_GT(CountNear(img, 255, 255, 255, 12, 0, 0, w, h / 10), 2000);
    // The bottom row's orange shop button sits in the screen's bottom band.
    EXPECT_GT(CountNear(img, 255, 150, 54, 30, 0, h * 8 / 10, w, h), 2000);
  }
}

TEST(ScreenPictures, SettingsPanelShowsBothSwitchesOn) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.suffix);
    Painter painter = MakePainter(shape.width, shape.height);
    if (!painter.renderer) GTEST_SKIP() << "no offscreen GL context on this machine";
    GameFixture f(MenuGame(shape, painter));
    f.Seconds(0.5f);
    ASSERT_TRUE(f.PressControl("MenuSettings"));
    f.Seconds(0.5f);
    auto music = f.session().Canvas().Find<eng::Toggle>("SettingsMusic");
    auto sounds = f.session().Canvas().Find<eng::Toggle>("SettingsSounds");
    ASSERT_TRUE(music && sounds);
    ASSERT_TRUE(music->isOn());
    ASSERT_TRUE(sounds->isOn());
    const eng::Image img = Shoot(f, painter, PictureName("popup-settings", shape));
    const int w = img.width, h = img.height;
    // Two green switches on the white card in the middle; the dimmer darkens the corners.
    EXPECT_GT(CountNear(img, 76, 200, 110, 30, w / 2, h * 2 / 5, w, h * 3 / 5), 1500);
    const eng::Vec4 corner = img.At(2, 2);
    EXPECT_LT(corner.r + corner.g + corner.b, 1.5f);
  }
}

TEST(ScreenPictures, LoadingScreenShowsTheLogoAndTheBar) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.suffix);
    Painter painter = MakePainter(shape.width, shape.height);
    if (!painter.renderer) GTEST_SKIP() << "no offscreen GL context on this machine";
    GameFixture f(
        {.screen = {float(shape.width), float(shape.height)}, .renderer = painter.renderer.get()});
    LoadingScreen loading;
    loading.Build(*f.session().Canvas().root());
    loading.Show();
    loading.SetProgress(0.6f);
    const eng::Image img = Shoot(f, painter, PictureName("screen-loading", shape));
    const int w = img.width, h = img.height;
    // The bar's orange runs from its left end to about 60 % of its length, and no further.
    const eng::Rect bar = f.session().Canvas().WidgetRectOnScreen(*loading.loadingSlider);
    const int y0 = int(bar.min.y), y1 = int(bar.max.y);
    const int filledEnd = int(bar.min.x + bar.Size().x * 0.6f);
    EXPECT_GT(CountNear(img, 255, 176, 40, 30, int(bar.min.x), y0, filledEnd, y1), 2000);
    EXPECT_EQ(CountNear(img, 255, 176, 40, 30, filledEnd + 8, y0, int(bar.max.x), y1), 0);
    // The logo's tiles are bright above the bar: the first one's pink among them.
    EXPECT_GT(CountNear(img, 255, 92, 140, 30, 0, h / 4, w / 2, h / 2), 500);
  }
}

}  // namespace
}  // namespace tripile::testing
