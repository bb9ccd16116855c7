#include "engine/physics/convex_pieces.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/log.h"

namespace eng::physics {
namespace {

constexpr float kPi = glm::pi<float>();
// Few points: the collision search walks every point of a hull, and the margin round a hull
// makes up for most of what the corners cut off.
constexpr int kRoundSegments = 8;  // around an ellipsoid, and hull cylinders and cones
constexpr int kSphereRings = 3;    // odd, so that the equator is sampled

// Points of an ellipsoid with the given radii, in rings from pole to pole.
std::vector<Vec3> EllipsoidPoints(Vec3 radii) {
  std::vector<Vec3> pts{{0, radii.y, 0}, {0, -radii.y, 0}};
  for (int i = 1; i <= kSphereRings; ++i) {
    const float theta = kPi * static_cast<float>(i) / (kSphereRings + 1);
    for (int j = 0; j < kRoundSegments; ++j) {
      const float phi = 2.0f * kPi * static_cast<float>(j) / kRoundSegments;
      pts.push_back(
          Vec3{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)} *
          radii);
    }
  }
  return pts;
}

// Both faces of a slab whose outline lies in the xy plane, centred on z = 0.
std::vector<Vec3> Extrude(const std::vector<Vec2>& outline, float thickness) {
  std::vector<Vec3> pts;
  for (const Vec2 p : outline) {
    pts.push_back({p.x, p.y, -0.5f * thickness});
    pts.push_back({p.x, p.y, 0.5f * thickness});
  }
  return pts;
}

float PolygonArea(const std::vector<Vec2>& outline) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return 0.5f * std::abs(twice);
}

ConvexPiece Native(PieceKind kind, Vec3 dims, float volume) {
  ConvexPiece p;
  p.kind = kind;
  p.dims = dims;
  p.volume = volume;
  return p;
}

ConvexPiece Hull(std::vector<Vec3> points, float volume) {
  ConvexPiece p;
  p.points = std::move(points);
  p.volume = volume;
  return p;
}

ConvexPiece SpherePiece(const ShapePart& part) {
  // Radii x, y, z; a zero y or z takes the radius x.
  const Vec3 s = part.size;
  const Vec3 radii{s.x, s.y > 0.0f ? s.y : s.x, s.z > 0.0f ? s.z : s.x};
  const float volume = 4.0f / 3.0f * kPi * radii.x * radii.y * radii.z;
  const float spread =
      std::max({radii.x, radii.y, radii.z}) / std::min({radii.x, radii.y, radii.z});
  if (spread < 1.0001f) return Native(PieceKind::Sphere, Vec3{radii.x}, volume);
  return Hull(EllipsoidPoints(radii), volume);
}

ConvexPiece PrismPiece(const ShapePart& part) {
  const int n = std::clamp(part.sides, 3, 64);
  const float r = part.size.x;
  const float h = part.size.y;
  std::vector<Vec3> pts;
  for (int i = 0; i < n; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    pts.push_back({r * std::cos(a), -0.5f * h, r * std::sin(a)});
    pts.push_back({r * std::cos(a), 0.5f * h, r * std::sin(a)});
  }
  const float area = 0.5f * static_cast<float>(n) * r * r * std::sin(2.0f * kPi / n);
  return Hull(std::move(pts), area * h);
}

// A star is one convex kite per point: centre, inner corner, tip, inner corner.
void StarPieces(const ShapePart& part, std::vector<ConvexPiece>& out) {
  const int n = std::clamp(part.sides, 3, 32);
  const float outer = part.size.x;
  const float inner = std::min(part.size.y, outer);
  const float thick = part.size.z;
  auto corner = [&](float k, float radius) {
    const float a = 0.5f * kPi + 2.0f * kPi * k / static_cast<float>(n);  // first tip up
    return Vec2{radius * std::cos(a), radius * std::sin(a)};
  };
  for (int i = 0; i < n; ++i) {
    const float k = static_cast<float>(i);
    const std::vector<Vec2> kite{
        {0.0f, 0.0f}, corner(k - 0.5f, inner), corner(k, outer), corner(k + 0.5f, inner)};
    out.push_back(Hull(Extrude(kite, thick), PolygonArea(kite) * thick));
  }
}

// The heart outline, right half, from the notch at the top to the tip at the bottom; in units
// where the full width is 32.
Vec2 HeartCurve(float t) {
  const float s = std::sin(t);
  return {16.0f * s * s * s,
          13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t)};
}

// A heart is its two halves, each convex but for a sliver at the tip.
void HeartPieces(const ShapePart& part, std::vector<ConvexPiece>& out) {
  const float width = part.size.x;
  const float thick = part.size.z;
  // Bounds from the dense curve, as the drawn heart takes them; the hull needs fewer points.
  float top = -1e9f;
  float bottom = 1e9f;
  for (int i = 0; i <= 400; ++i) {
    const float y = HeartCurve(kPi * static_cast<float>(i) / 400.0f).y;
    top = std::max(top, y);
    bottom = std::min(bottom, y);
  }
  constexpr int kSamples = 14;
  std::vector<Vec2> half;
  const float scale = width / 32.0f;
  const float mid = 0.5f * (top + bottom);
  for (int i = 0; i <= kSamples; ++i) {
    const Vec2 p = HeartCurve(kPi * static_cast<float>(i) / kSamples);
    half.push_back(Vec2{p.x, p.y - mid} * scale);
  }
  std::vector<Vec2> mirrored = half;
  for (Vec2& p : mirrored) p.x = -p.x;
  out.push_back(Hull(Extrude(half, thick), PolygonArea(half) * thick));
  out.push_back(Hull(Extrude(mirrored, thick), PolygonArea(mirrored) * thick));
}

// A ring is a loop of capsules along its chords; the hole stays open.
void TorusPieces(const ShapePart& part, std::vector<ConvexPiece>& out) {
  const float ring = part.size.x;
  const float tube = part.size.y;
  // Enough chords that the loop sags inward by at most a quarter of the tube.
  const float sag = std::clamp(1.0f - 0.25f * tube / ring, -1.0f, 1.0f);
  // A multiple of four keeps the loop as symmetric as the ring across both axes.
  const int n = 4 * std::clamp(static_cast<int>(std::ceil(kPi / std::acos(sag) / 4.0f)), 2, 6);
  const float chord = 2.0f * ring * std::sin(kPi / static_cast<float>(n));
  for (int i = 0; i < n; ++i) {
    const float mid = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    const Vec3 along{-std::sin(mid), 0.0f, std::cos(mid)};
    ConvexPiece p = Native(PieceKind::Capsule, Vec3{tube, chord, tube}, kPi * tube * tube * chord);
    p.offset = std::cos(kPi / static_cast<float>(n)) * ring * Vec3{std::cos(mid), 0, std::sin(mid)};
    p.rotation = glm::angleAxis(0.5f * kPi, glm::normalize(glm::cross(Vec3{0, 1, 0}, along)));
    out.push_back(std::move(p));
  }
}

void PartPieces(const ShapePart& part, std::vector<ConvexPiece>& out) {
  const Vec3 s = part.size;
  switch (part.primitive) {
    case Primitive::Sphere:
      out.push_back(SpherePiece(part));
      return;
    case Primitive::Box:
      out.push_back(Native(PieceKind::Box, 0.5f * s, s.x * s.y * s.z));
      return;
    case Primitive::Cylinder:
      out.push_back(Native(PieceKind::Cylinder, Vec3{s.x, 0.5f * s.y, s.x}, kPi * s.x * s.x * s.y));
      return;
    case Primitive::Cone: {
      // A hull rather than Bullet's cone: its sharp tip makes the collision search slow to
      // settle, and the hull's corners cost less than the cone's rounded support.
      ConvexPiece cone = Native(PieceKind::Cone, Vec3{s.x, s.y, s.x}, kPi * s.x * s.x * s.y / 3.0f);
      out.push_back(Hull(SurfacePoints(cone), cone.volume));
      return;
    }
    case Primitive::Capsule:
      out.push_back(Native(PieceKind::Capsule, Vec3{s.x, s.y, s.x},
                           kPi * s.x * s.x * s.y + 4.0f / 3.0f * kPi * s.x * s.x * s.x));
      return;
    case Primitive::Prism:
      out.push_back(PrismPiece(part));
      return;
    case Primitive::Star:
      StarPieces(part, out);
      return;
    case Primitive::Heart:
      HeartPieces(part, out);
      return;
    case Primitive::Torus:
      TorusPieces(part, out);
      return;
  }
  log::Warning("shape part: unknown primitive {}, skipped", static_cast<int>(part.primitive));
}

std::vector<Vec3> Circle(float radius, float y) {
  std::vector<Vec3> pts;
  for (int j = 0; j < kRoundSegments; ++j) {
    const float a = 2.0f * kPi * static_cast<float>(j) / kRoundSegments;
    pts.push_back({radius * std::cos(a), y, radius * std::sin(a)});
  }
  return pts;
}

}  // namespace

std::vector<ConvexPiece> ConvexPieces(const ShapeDesc& shape) {
  std::vector<ConvexPiece> out;
  std::vector<int> hullOf;  // the hull group of each piece
  for (std::size_t i = 0; i < shape.parts.size(); ++i) {
    const ShapePart& part = shape.parts[i];
    if (!part.collides) continue;
    if (!IsSizeUsable(part)) {
      log::Warning("physics: shape part {} (primitive {}) of size ({}, {}, {}) left out", i,
                   static_cast<int>(part.primitive), part.size.x, part.size.y, part.size.z);
      continue;
    }
    const std::size_t first = out.size();
    PartPieces(part, out);
    // Pieces come out in the part's frame; place them in the shape's.
    const Quat turn = EulerDegrees(part.rotationDeg);
    for (std::size_t k = first; k < out.size(); ++k) {
      out[k].offset = part.offset + turn * out[k].offset;
      out[k].rotation = turn * out[k].rotation;
    }
    hullOf.resize(out.size(), std::max(part.hull, 0));
  }
  // Each hull group becomes one piece where its first member stood.
  std::vector<ConvexPiece> merged;
  for (std::size_t k = 0; k < out.size(); ++k) {
    const int group = hullOf[k];
    if (group == 0) {
      merged.push_back(std::move(out[k]));
      continue;
    }
    if (std::find(hullOf.begin(), hullOf.begin() + static_cast<long>(k), group) !=
        hullOf.begin() + static_cast<long>(k))
      continue;
    std::vector<Vec3> points;
    float volume = 0.0f;
    for (std::size_t j = k; j < out.size(); ++j) {
      if (hullOf[j] != group) continue;
      for (const Vec3 p : SurfacePoints(out[j]))
        points.push_back(out[j].offset + out[j].rotation * p);
      volume += out[j].volume;
    }
    // Centred on its bounds, so that the body turns about the middle of what it collides as.
    Vec3 lo{1e30f};
    Vec3 hi{-1e30f};
    for (const Vec3 p : points) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    const Vec3 mid = 0.5f * (lo + hi);
    for (Vec3& p : points) p -= mid;
    ConvexPiece hull = Hull(std::move(points), volume);
    hull.offset = mid;
    merged.push_back(std::move(hull));
  }
  return merged;
}

std::vector<Vec3> SurfacePoints(const ConvexPiece& piece) {
  const Vec3 d = piece.dims;
  switch (piece.kind) {
    case PieceKind::Sphere:
      return EllipsoidPoints(Vec3{d.x});
    case PieceKind::Box: {
      std::vector<Vec3> pts;
      pts.reserve(8);
      for (int i = 0; i < 8; ++i)
        pts.push_back(d * Vec3{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
      return pts;
    }
    case PieceKind::Cylinder: {
      std::vector<Vec3> pts = Circle(d.x, -d.y);
      const std::vector<Vec3> top = Circle(d.x, d.y);
      pts.insert(pts.end(), top.begin(), top.end());
      return pts;
    }
    case PieceKind::Cone: {
      // Centred on half its height, tip up, as the native cone.
      std::vector<Vec3> pts = Circle(d.x, -0.5f * d.y);
      pts.push_back({0.0f, 0.5f * d.y, 0.0f});
      return pts;
    }
    case PieceKind::Capsule: {
      std::vector<Vec3> pts;
      for (const Vec3 p : EllipsoidPoints(Vec3{d.x})) {
        if (p.y >= -1e-6f) pts.push_back(p + Vec3{0.0f, 0.5f * d.y, 0.0f});
        if (p.y <= 1e-6f) pts.push_back(p - Vec3{0.0f, 0.5f * d.y, 0.0f});
      }
      return pts;
    }
    case PieceKind::Hull:
      return piece.points;
  }
  return piece.points;
}

}  // namespace eng::physics
