/*
 * Converts channel by channel between linear and sRGB values, clamping to 0..1 first and leaving
 * alpha alone.
 */
#include "engine/render/color.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

float Encode(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  // A linear 0.5 becomes 1.055 * 0.749 - 0.055, about 0.735.
  return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

float Decode(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

Vec4 EncodeSrgb(Color linear) {
  return {Encode(linear.r), Encode(linear.g), Encode(linear.b), linear.a};
}

Color DecodeSrgb(Vec4 display) {
  return {Decode(display.r), Decode(display.g), Decode(display.b), display.a};
}

// 0xff8000 is 1, 0.502, 0 in display values; decoded, the green is about 0.216.
Color Hex(std::uint32_t rgb, float alpha) {
  const Vec4 display{float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f,
                     float(rgb & 0xff) / 255.0f, alpha};
  return DecodeSrgb(display);
}

}  // namespace eng
