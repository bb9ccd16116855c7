#pragma once
// Offscreen pictures of a session for the picture tests: an offscreen window with its renderer,
// a frame drawn and written as PNG, and pixel counts to check what must be on it.
// TRIPILE_PICTURES_DIR names where the pictures go (docs/screenshots keeps the committed ones);
// otherwise they go to a folder under the system's temporary directory.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/image.h"

namespace tripile::testing {

class GameFixture;

std::filesystem::path PictureDir();

struct Painter {
  std::unique_ptr<eng::Window> window;
  std::unique_ptr<eng::GlRenderer> renderer;
};
// Null members when this machine has no offscreen GL context.
Painter MakePainter(int width = 540, int height = 960);

// Pixels within `tolerance` of a colour (sRGB bytes) in the rectangle [x0, x1) x [y0, y1).
int CountNear(const eng::Image& img, int r, int g, int b, int tolerance, int x0, int y0, int x1,
              int y1);

// Draws the session as the window would and writes it to `path` (made absolute under
// PictureDir() when relative).
eng::Image Shoot(GameFixture& f, Painter& p, const std::filesystem::path& path);

}  // namespace tripile::testing
