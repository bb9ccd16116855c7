#pragma once
// The screens' small pictures that a rounded rectangle cannot draw: the star of a graded win and
// the heart of a life. Each is a coverage mask (one byte per texel, 0 outside, 255 inside, soft
// at the edge) computed once from the shape's distance field, tinted by the widget that shows it.
#include <cstdint>
#include <vector>

namespace tripile::ui {

enum class IconShape { Star, Heart };

struct IconMask {
  int size = 0;                      // square, texels
  std::vector<std::uint8_t> pixels;  // size * size, top row first
};

// The mask of a shape; computed on first use and never changed afterwards.
const IconMask& IconCoverage(IconShape shape);

}  // namespace tripile::ui
