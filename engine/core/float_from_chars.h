#pragma once
// Reading a decimal floating-point number the way std::from_chars does in its general format:
// an optional '-', digits with an optional point and exponent, or "inf", "infinity" and "nan";
// no leading space, '+' or hexadecimal prefix; `ptr` just past what was read; an out-of-range
// value reports std::errc::result_out_of_range and leaves `value` alone. The web build's C++
// library has no floating-point std::from_chars, and its <charconv> gets these in its place
// (engine/platform/web_include/charconv); the desktop tests hold them to the real one.
#include <charconv>

namespace eng {

std::from_chars_result ReadFloatChars(const char* first, const char* last, double& value);
std::from_chars_result ReadFloatChars(const char* first, const char* last, float& value);

}  // namespace eng
