#include "game/shell/ui_icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tripile::ui {
namespace {

constexpr int kMaskSize = 256;

struct P {
  float x, y;
};

float Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
P Sub(P a, P b) { return {a.x - b.x, a.y - b.y}; }

// Signed distance to a closed polygon (negative inside), by the even-odd crossing rule.
template <std::size_t N>
float PolygonDistance(const std::array<P, N>& v, P p) {
  float d = Dot(Sub(p, v[0]), Sub(p, v[0]));
  float s = 1.0f;
  for (std::size_t i = 0, j = N - 1; i < N; j = i, ++i) {
    const P e = Sub(v[j], v[i]);
    const P w = Sub(p, v[i]);
    const float t = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
    const P b{w.x - e.x * t, w.y - e.y * t};
    d = std::min(d, Dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// A plump five-pointed star in a unit box (y down), its tips rounded by growing a thinner star.
float StarDistance(P p) {
  static const std::array<P, 10> points = [] {
    std::array<P, 10> v{};
    const float outer = 0.40f, inner = 0.40f * 0.48f;
    const P centre{0.5f, 0.53f};
    for (int i = 0; i < 10; ++i) {
      const float a = -std::numbers::pi_v<float> / 2.0f +
                      static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
      const float r = (i % 2 == 0) ? outer : inner;
      v[static_cast<std::size_t>(i)] = {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
    }
    return v;
  }();
  return PolygonDistance(points, p) - 0.055f;
}

// A heart in a unit box (y down): two round lobes over a point, from the distance field of a
// square turned by 45 degrees joined with two circles.
float HeartDistance(P p) {
  // Into the shape's own frame: x about the middle, y up from the point, about 1.1 units tall.
  const float k = 1.3f;
  P q{std::abs(p.x - 0.5f) * k, (0.925f - p.y) * k};
  float d;
  if (q.y + q.x > 1.0f) {
    const P c = Sub(q, P{0.25f, 0.75f});
    d = std::sqrt(Dot(c, c)) - std::sqrt(2.0f) / 4.0f;
  } else {
    const P a = Sub(q, P{0.0f, 1.0f});
    const float m = 0.5f * std::max(q.x + q.y, 0.0f);
    const P b = Sub(q, P{m, m});
    d = std::sqrt(std::min(Dot(a, a), Dot(b, b))) * (q.x - q.y > 0.0f ? 1.0f : -1.0f);
  }
  return d / k;
}

IconMask Rasterise(float (*distance)(P)) {
  IconMask m;
  m.size = kMaskSize;
  m.pixels.resize(static_cast<std::size_t>(kMaskSize * kMaskSize));
  const float texel = 1.0f / static_cast<float>(kMaskSize);
  for (int y = 0; y < kMaskSize; ++y)
    for (int x = 0; x < kMaskSize; ++x) {
      const P p{(static_cast<float>(x) + 0.5f) * texel, (static_cast<float>(y) + 0.5f) * texel};
      // One texel of soft edge: smooth when the mask is drawn larger or smaller.
      const float cover = std::clamp(0.5f - distance(p) / texel, 0.0f, 1.0f);
      m.pixels[static_cast<std::size_t>(y * kMaskSize + x)] =
          static_cast<std::uint8_t>(std::lround(cover * 255.0f));
    }
  return m;
}

}  // namespace

const IconMask& IconCoverage(IconShape shape) {
  static const IconMask star = Rasterise(&StarDistance);
  static const IconMask heart = Rasterise(&HeartDistance);
  return shape == IconShape::Star ? star : heart;
}

}  // namespace tripile::ui
