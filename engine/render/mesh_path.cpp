/*
 * Turns 2D corner lists into points that carry a position and an outward normal, ready to be swept
 * into a solid. FilletPath swaps each turning corner for an arc, or for two coincident points when
 * it is sharp. For finely sampled closed curves, ResampleClosed evens out the spacing so that
 * SmoothClosedPath can then take normals from balanced neighbours.
 */
#include "engine/render/mesh_path.h"

#include <algorithm>
#include <cmath>

namespace eng::meshgen {
namespace {

Vec2 OutwardOf(Vec2 direction) { return {direction.y, -direction.x}; }

Vec2 Rotate(Vec2 v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

std::vector<PathPoint> FilletPath(const std::vector<Vec2>& corners, const std::vector<float>& radii,
                                  int arcSegments, bool closed) {
  std::vector<PathPoint> out;
  const int n = static_cast<int>(corners.size());
  if (n < 2) return out;
  const int segments = std::max(1, arcSegments);
  auto at = [&](int i) { return corners[static_cast<std::size_t>((i + n) % n)]; };
  // An empty list makes every corner sharp; otherwise there must be one radius per corner, as the
  // lookup is unchecked. Adding n lets index -1 reach the last corner.
  auto radiusAt = [&](int i) { return radii.empty() ? 0.0f : radii[std::size_t((i + n) % n)]; };
  auto isEnd = [&](int i) { return !closed && (i <= 0 || i >= n - 1); };
  // A corner may take the whole edge when its neighbour is sharp, half of it otherwise.
  auto edgeShare = [&](int neighbour) {
    return isEnd(neighbour) || radiusAt(neighbour) <= 0.0f ? 1.0f : 0.5f;
  };

  for (int i = 0; i < n; ++i) {
    const Vec2 p = corners[std::size_t(i)];
    if (isEnd(i)) {
      const Vec2 d = i == 0 ? glm::normalize(at(1) - p) : glm::normalize(p - at(i - 1));
      out.push_back({p, OutwardOf(d)});
      continue;
    }
    const Vec2 prev = at(i - 1), next = at(i + 1);
    const Vec2 d1 = glm::normalize(p - prev), d2 = glm::normalize(next - p);
    const Vec2 n1 = OutwardOf(d1), n2 = OutwardOf(d2);
    const float turn = std::atan2(Cross(d1, d2), glm::dot(d1, d2));
    if (std::abs(turn) < 1e-4f) {
      out.push_back({p, n1});
      continue;
    }
    float radius = radiusAt(i);
    if (radius <= 0.0f) {
      out.push_back({p, n1});
      out.push_back({p, n2});
      continue;
    }
    const float halfTan = std::tan(std::abs(turn) * 0.5f);
    const float maxTangent = std::min(glm::length(p - prev) * edgeShare(i - 1),
                                      glm::length(next - p) * edgeShare(i + 1));
    // The arc starts radius * halfTan back from the corner, so this cap keeps two fillets on one
    // edge from overlapping. At a right angle halfTan is 1: edges 2 long between rounded
    // neighbours allow a radius of 1.
    radius = std::min(radius, maxTangent / std::max(halfTan, 1e-6f));
    const bool convex = turn > 0.0f;
    // This offset measures exactly one radius along both normals, so the arc touches both edges.
    // At a right angle it is 1.41 radii long.
    const Vec2 toCentre = (n1 + n2) / std::max(1.0f + glm::dot(n1, n2), 1e-6f) * radius;
    const Vec2 centre = convex ? p - toCentre : p + toCentre;
    for (int k = 0; k <= segments; ++k) {
      const Vec2 normal = Rotate(n1, turn * float(k) / float(segments));
      out.push_back({convex ? centre + normal * radius : centre - normal * radius, normal});
    }
  }
  return out;
}

std::vector<PathPoint> SmoothClosedPath(const std::vector<Vec2>& points) {
  std::vector<PathPoint> out;
  const std::size_t n = points.size();
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The central difference spans both neighbours, so these must not coincide: a zero tangent has
    // no normal.
    const Vec2 tangent = points[(i + 1) % n] - points[(i + n - 1) % n];
    out.push_back({points[i], glm::normalize(OutwardOf(tangent))});
  }
  return out;
}

std::vector<Vec2> ResampleClosed(const std::vector<Vec2>& points, int count) {
  std::vector<Vec2> out;
  const std::size_t n = points.size();
  if (n < 2 || count < 1) return points;
  std::vector<float> along(n + 1, 0.0f);
  for (std::size_t i = 0; i < n; ++i)
    along[i + 1] = along[i] + glm::length(points[(i + 1) % n] - points[i]);
  const float total = along[n];
  std::size_t seg = 0;
  for (int k = 0; k < count; ++k) {
    // On a unit square with count 8, k = 3 gives s = 1.5, hence seg 1 and t 0.5. As s only grows,
    // seg never steps back.
    const float s = total * float(k) / float(count);
    while (seg + 1 < n && along[seg + 1] < s) ++seg;
    const float len = along[seg + 1] - along[seg];
    const float t = len > 0.0f ? (s - along[seg]) / len : 0.0f;
    out.push_back(glm::mix(points[seg], points[(seg + 1) % n], t));
  }
  return out;
}

}  // namespace eng::meshgen
