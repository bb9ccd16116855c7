// Offscreen pictures of the main screens, checked for what must be on them and kept as files for
// a person to look at. TRIPILE_PICTURES_DIR names where they go (docs/screenshots keeps the
// committed ones); otherwise they go to the test's temporary folder.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/image.h"
#include "game/autoplay/autoplayer.h"
#include "game/collect/bottom_cells.h"
#include "game/play/main_game_manager.h"
#include "game/play/selectable_object.h"
#include "game/scene/presenter.h"
#include "game/shell/tutorial.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

std::filesystem::path PictureDir() {
  if (const char* d = std::getenv("TRIPILE_PICTURES_DIR"); d && *d) return d;
  return std::filesystem::temp_directory_path() / "tripile-pictures";
}

struct Painter {
  std::unique_ptr<eng::Window> window;
  std::unique_ptr<eng::GlRenderer> renderer;
};

Painter MakePainter() {
  Painter p;
  eng::WindowSettings ws;
  ws.offscreen = true;
  p.window = eng::Window::Create(ws);
  // The pictures show the full look, as the screenshots taken with --screenshot do.
  if (p.window) p.renderer = eng::GlRenderer::Create({.quality = eng::RenderQuality::High});
  return p;
}

// Counts pixels close to a colour (sRGB bytes) in a rectangle of the picture.
int CountNear(const eng::Image& img, int r, int g, int b, int tolerance, int x0, int y0, int x1,
              int y1) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) {
      const std::uint8_t* px = &img.rgba[static_cast<std::size_t>((y * img.width + x) * 4)];
      if (std::abs(px[0] - r) <= tolerance && std::abs(px[1] - g) <= tolerance &&
          std::abs(px[2] - b) <= tolerance)
        ++n;
    }
  return n;
}

eng::Image Shoot(GameFixture& f, Painter& p, const std::string& name) {
  Presenter presenter(f.session(), *p.renderer);
  presenter.Draw(p.window->DrawableSize());
  eng::Image img;
  EXPECT_TRUE(p.renderer->ReadPixels(img));
  std::filesystem::create_directories(PictureDir());
  EXPECT_TRUE(eng::WritePng((PictureDir() / name).string(), img));
  return img;
}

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
