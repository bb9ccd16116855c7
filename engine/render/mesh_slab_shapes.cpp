// The flat shapes: star, heart and rounded panel, each an outline swept into a slab.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_sweep.h"

namespace eng::meshgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Outline points that round toward the origin (for outlines star-shaped around it).
std::vector<SlabPoint> Radial(const std::vector<PathPoint>& path) {
  std::vector<SlabPoint> out;
  out.reserve(path.size());
  for (const PathPoint& q : path) {
    // A point at the origin has no direction toward it, so it falls back to its reversed normal.
    const float len = glm::length(q.p);
    out.push_back({q.p, q.n, len > 1e-6f ? -q.p / len : -q.n});
  }
  return out;
}

}  // namespace

MeshData Star(int points, float outerRadius, float innerRadius, float thickness, Color color) {
  const int n = std::max(points, 3);
  std::vector<Vec2> corners;
  std::vector<float> radii;
  for (int k = 0; k < 2 * n; ++k) {
    // Starts at the top and steps half a point's angle, 36 degrees for five points, so even k are
    // tips and odd k are notches.
    const float a = 0.5f * kPi + kPi * float(k) / float(n);
    const bool tip = k % 2 == 0;
    corners.push_back(Vec2{std::cos(a), std::sin(a)} * (tip ? outerRadius : innerRadius));
    radii.push_back((tip ? 0.1f : 0.06f) * outerRadius);
  }
  std::vector<PathPoint> path = FilletPath(corners, radii, Steps(3, 1), true);
  // Rounding pulls the tips in; grow the outline back so the tips reach the outer radius.
  float reach = 0.0f;
  for (const PathPoint& q : path) reach = std::max(reach, glm::length(q.p));
  // Uniform scaling leaves the normals valid, so only the positions change.
  if (reach > 0.0f)
    for (PathPoint& q : path) q.p *= outerRadius / reach;
  // Slab pulls the rim toward the origin by up to this much. Staying within 0.54 of innerRadius
  // keeps the notches from reaching the middle: thickness 0.4 and innerRadius 0.5 give 0.18.
  const float edge = 0.9f * std::min(thickness * 0.5f, innerRadius * 0.6f);
  return Slab(Radial(path), {0, 0}, thickness, edge, Steps(5, 1), color);
}

MeshData Heart(float width, float thickness, Color color) {
  // The classic heart curve, walked counter-clockwise, then evened out along its length.
  std::vector<Vec2> curve;
  constexpr int kDense = 400;
  for (int k = 0; k < kDense; ++k) {
    // t falls from a full turn because the curve runs clockwise as t rises; the other way round,
    // the normals would point inward.
    const float t = 2.0f * kPi * (1.0f - float(k) / float(kDense));
    const float s = std::sin(t);
    curve.push_back({16.0f * s * s * s, 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) -
                                            2.0f * std::cos(3 * t) - std::cos(4 * t)});
  }
  Vec2 lo = curve.front(), hi = curve.front();
  for (const Vec2 p : curve) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const Vec2 middle = (lo + hi) * 0.5f;
  // The dense curve is 32 wide, so a width of 2 scales it by 1/16. Height takes the same factor
  // and follows from the curve's proportions.
  const float scale = width / (hi.x - lo.x);
  for (Vec2& p : curve) p = (p - middle) * scale;
  const std::vector<PathPoint> path = SmoothClosedPath(ResampleClosed(curve, Steps(60, 16)));
  return Slab(Radial(path), {0, 0}, thickness, 0.9f * thickness * 0.5f, Steps(4, 1), color);
}

MeshData RoundedSlab(Vec2 size, float thickness, float cornerRadius, Color color) {
  const Vec2 h = size * 0.5f;
  const float limit = std::min(h.x, h.y);
  const float edge = std::min(thickness * 0.35f, limit);
  // Rim rounding moves the outline in by edge along its normals, so a corner arc needs at least
  // that radius or its points would cross over. For a 4 x 2 panel 0.4 thick, edge is 0.14 and a
  // requested corner of 0.05 becomes 0.14. Since edge never exceeds limit, the clamp bounds stay
  // in order.
  const float corner = std::clamp(cornerRadius, std::max(edge, 1e-3f), std::max(limit, 1e-3f));
  const std::vector<PathPoint> path =
      FilletPath({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}},
                 {corner, corner, corner, corner}, 8, true);
  std::vector<SlabPoint> outline;
  outline.reserve(path.size());
  // Insetting along the normal keeps the rim equally wide on long and short sides, which a pull
  // toward the origin would not.
  for (const PathPoint& q : path) outline.push_back({q.p, q.n, -q.n});
  return Slab(outline, {0, 0}, thickness, edge, 4, color);
}

}  // namespace eng::meshgen
