#include "engine/core/random.h"

#include <cmath>

namespace eng {

float Random::Range(float lo, float hi) {
  if (!(hi > lo)) return lo;
  // Closed range: draw in [lo, nextafter(hi)) so that hi itself can come up.
  std::uniform_real_distribution<float> d(lo, std::nextafter(hi, hi + 1.0f));
  const float v = d(engine_);
  return v > hi ? hi : v;
}

int Random::RangeInt(int lo, int hi) {
  if (hi <= lo) return lo;
  std::uniform_int_distribution<int> d(lo, hi);
  return d(engine_);
}

}  // namespace eng
