#pragma once
// A picture in memory (RGBA8, top row first) and its PNG file form, for screenshots and the
// rendered pictures tests keep for people to look at.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  // The pixel at (x, y), y counted from the top, as 0..1 values; zero outside the picture.
  Vec4 At(int x, int y) const;
};

// Writes the image as a PNG; false (with an error line) when it is empty or cannot be written.
bool WritePng(const std::string& path, const Image& image);

}  // namespace eng
