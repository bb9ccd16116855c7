/*
 * Reads single pixels from a tightly packed RGBA8 buffer and writes whole buffers out as PNG,
 * checking the stated size against the bytes present in both cases.
 */
#include "engine/render/image.h"

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace eng {

Vec4 Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Vec4{0.0f};
  // Four bytes per pixel, rows without padding: in a picture 4 wide, (1, 2) starts at byte (2 * 4
  // + 1) * 4 = 36.
  const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
  if (i + 3 >= rgba.size()) return Vec4{0.0f};
  return Vec4{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]} / 255.0f;
}

bool WritePng(const std::string& path, const Image& image) {
  const std::size_t expected = std::size_t(image.width) * std::size_t(image.height) * 4;
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
    log::Error("png: nothing to write to {} ({}x{}, {} bytes)", path, image.width, image.height,
               image.rgba.size());
    return false;
  }
  // A successful call need not reset errno, so an older error would otherwise be reported as the
  // cause.
  errno = 0;
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                      image.width * 4)) {
    // The writer opens the file with fopen, so errno says why it failed.
    log::Error("png: could not write {}: {}", path,
               errno ? std::strerror(errno) : "the encoder failed");
    return false;
  }
  return true;
}

}  // namespace eng
