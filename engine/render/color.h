#pragma once
// Colours are linear everywhere in the engine; these turn them to and from the display (sRGB)
// values people pick colours in and the renderer writes.
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

Vec4 EncodeSrgb(Color linear);  // alpha stays as it is
Color DecodeSrgb(Vec4 display);
// 0xRRGGBB as a designer writes it, in display values, made linear.
Color Hex(std::uint32_t rgb, float alpha = 1.0f);

}  // namespace eng
