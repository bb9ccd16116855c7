/*
 * Draws a fixture's session into an offscreen window, reads the pixels back, saves them as PNG and
 * counts colours in them. MakePainter supplies the window and renderer that Shoot needs, so a test
 * must check both for null first.
 */
#include "support/pictures.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "game/scene/presenter.h"
#include "support/game_fixture.h"

namespace tripile::testing {

std::filesystem::path PictureDir() {
  // A variable that is set but empty counts as unset.
  if (const char* d = std::getenv("TRIPILE_PICTURES_DIR"); d && *d) return d;
  return std::filesystem::temp_directory_path() / "tripile-pictures";
}

Painter MakePainter(int width, int height) {
  Painter p;
  eng::WindowSettings ws;
  ws.offscreen = true;
  ws.width = width;
  ws.height = height;
  p.window = eng::Window::Create(ws);
  // The pictures show the full look, as the screenshots taken with --screenshot do.
  if (p.window) p.renderer = eng::GlRenderer::Create({.quality = eng::RenderQuality::High});
  return p;
}

int CountNear(const eng::Image& img, int r, int g, int b, int tolerance, int x0, int y0, int x1,
              int y1) {
  int n = 0;
  // The rectangle is clipped to the image, so one partly or wholly outside is allowed and counts
  // only what overlaps.
  for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) {
      // Four bytes per pixel, row by row: at width 540, pixel (2, 1) starts at byte (540 + 2) * 4
      // = 2168. Alpha is not compared.
      const std::uint8_t* px = &img.rgba[static_cast<std::size_t>((y * img.width + x) * 4)];
      if (std::abs(px[0] - r) <= tolerance && std::abs(px[1] - g) <= tolerance &&
          std::abs(px[2] - b) <= tolerance)
        ++n;
    }
  return n;
}

eng::Image Shoot(GameFixture& f, Painter& p, const std::filesystem::path& path) {
  Presenter presenter(f.session(), *p.renderer);
  presenter.Draw(p.window->DrawableSize());
  eng::Image img;
  // A failed expectation marks the test but does not stop it, so the image is returned in any
  // case.
  EXPECT_TRUE(p.renderer->ReadPixels(img));
  const std::filesystem::path out = path.is_absolute() ? path : PictureDir() / path;
  std::filesystem::create_directories(out.parent_path());
  EXPECT_TRUE(eng::WritePng(out.string(), img));
  return img;
}

}  // namespace tripile::testing
