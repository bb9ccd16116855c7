/*
 * Maps progress t to an eased position, each curve running from 0 at t = 0 to 1 at t = 1. t is not
 * clamped.
 */
#include "engine/tween/ease.h"

namespace eng {

float Evaluate(Ease ease, float t) {
  constexpr float c1 = 1.70158f;
  constexpr float c2 = c1 * 1.525f;
  constexpr float c3 = c1 + 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InQuad:
      return t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + c3 * u * u * u + c1 * u * u;
    }
    case Ease::InOutBack:
      // The halves meet: at t = 0.5 both formulas give 0.5.
      if (t < 0.5f) return (4.0f * t * t * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f;
      {
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((c2 + 1.0f) * u + c2) + 2.0f) / 2.0f;
      }
  }
  return t;
}

}  // namespace eng
