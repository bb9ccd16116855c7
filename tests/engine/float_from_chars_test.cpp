// The web build's reader of floating-point numbers, held to the desktop's std::from_chars on
// the inputs the game's parsers meet and the edges where a hand-made reader goes wrong.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/float_from_chars.h"

namespace eng {
namespace {

const std::vector<std::string> kInputs = {
    "0", "1", "-1.5", "0.25", ".5", "5.", "-.5", "007", "1e10", "1E-3", "2.5e+2", "1e", "1e+",
    "1e-x", "1.2.3", "12abc", "3 4",
    // Not numbers to from_chars, though strtod takes them.
    "", "-", ".", "+1", " 1", "\t2", "0x1p3", "0X10", "-0x1", "inf", "-INF", "Infinity", "infinit",
    "nan", "NaN", "nan(123)", "nan(", "nanx",
    // Out of range both ways, for a double and for a float.
    "1e400", "-1e400", "1e-400", "3.5e38", "1e-50", "1.17549435e-38",
    "123456789012345678901234567890", "0.1", "-0", "64", "0.0000001"};

template <typename T>
void ExpectSameAsStd(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  T mine = T(42);
  T real = T(42);
  const auto a = ReadFloatChars(first, last, mine);
  const auto b = std::from_chars(first, last, real);
  EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
  EXPECT_EQ(a.ptr - first, b.ptr - first) << '"' << text << '"';
  if (std::isnan(real))
    EXPECT_TRUE(std::isnan(mine)) << '"' << text << '"';
  else
    EXPECT_EQ(mine, real) << '"' << text << '"';
}

TEST(FloatFromChars, ReadsDoublesAsTheStandardDoes) {
  for (const std::string& text : kInputs) ExpectSameAsStd<double>(text);
}

TEST(FloatFromChars, ReadsFloatsAsTheStandardDoes) {
  for (const std::string& text : kInputs) ExpectSameAsStd<float>(text);
}

// The span given is all that is read: a number running on past it is cut where it ends.
TEST(FloatFromChars, StopsAtTheEndGiven) {
  const std::string text = "12.5e3";
  double v = 0.0;
  const auto r = ReadFloatChars(text.data(), text.data() + 4, v);
  EXPECT_EQ(r.ec, std::errc());
  EXPECT_EQ(r.ptr, text.data() + 4);
  EXPECT_EQ(v, 12.5);
}

}  // namespace
}  // namespace eng
