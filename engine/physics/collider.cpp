#include "engine/physics/collider.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConeShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/bullet_math.h"

namespace eng::physics {
namespace {

// Hulls and cones collide on their surface plus the margin, so keep it thin against their size.
constexpr float kMaxMargin = 0.02f;

float ThinMargin(Vec3 extent) {
  return std::min(kMaxMargin, 0.1f * std::min({extent.x, extent.y, extent.z}));
}

std::unique_ptr<btCollisionShape> MakeHull(const std::vector<Vec3>& points) {
  auto hull = std::make_unique<btConvexHullShape>();
  Vec3 lo{1e30f};
  Vec3 hi{-1e30f};
  for (const Vec3 p : points) {
    hull->addPoint(ToBt(p), false);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  hull->recalcLocalAabb();
  hull->setMargin(ThinMargin(0.5f * (hi - lo)));
  return hull;
}

std::unique_ptr<btCollisionShape> MakeNative(const ConvexPiece& piece, float s) {
  const Vec3 d = piece.dims * s;
  switch (piece.kind) {
    case PieceKind::Sphere:
      return std::make_unique<btSphereShape>(d.x);
    case PieceKind::Box:
      return std::make_unique<btBoxShape>(ToBt(d));
    case PieceKind::Cylinder:
      return std::make_unique<btCylinderShape>(ToBt(d));
    case PieceKind::Cone: {
      auto cone = std::make_unique<btConeShape>(d.x, d.y);
      cone->setMargin(ThinMargin(Vec3{d.x, 0.5f * d.y, d.x}));
      return cone;
    }
    case PieceKind::Capsule:
      return std::make_unique<btCapsuleShape>(d.x, d.y);
    case PieceKind::Hull: {
      std::vector<Vec3> pts = piece.points;
      for (Vec3& p : pts) p *= s;
      return MakeHull(pts);
    }
  }
  return std::make_unique<btSphereShape>(d.x);
}

bool Even(Vec3 s) { return std::max({s.x, s.y, s.z}) <= 1.0001f * std::min({s.x, s.y, s.z}); }

void Gather(Collider& c, std::unique_ptr<btCollisionShape> shape, const btTransform& place) {
  c.compound->addChildShape(place, shape.get());
  c.children.push_back(std::move(shape));
}

}  // namespace

void KeepHullCorners(std::vector<ConvexPiece>& pieces) {
  // Every copy of a type has the same pieces: the corners are found once for each set of points
  // (a pool of six hundred copies would otherwise spend its start-up here).
  struct Known {
    std::vector<Vec3> points;
    std::vector<Vec3> corners;
  };
  static std::vector<Known> known;
  for (ConvexPiece& piece : pieces) {
    if (piece.kind != PieceKind::Hull || piece.points.size() < 4) continue;
    const auto same = [&](const Known& k) { return k.points == piece.points; };
    auto it = std::find_if(known.begin(), known.end(), same);
    if (it == known.end()) {
      btConvexHullShape hull;
      for (const Vec3 p : piece.points) hull.addPoint(ToBt(p), false);
      hull.optimizeConvexHull();
      Known k{piece.points, {}};
      for (int i = 0; i < hull.getNumPoints(); ++i)
        k.corners.push_back(ToVec3(hull.getPoints()[i]));
      known.push_back(std::move(k));
      it = known.end() - 1;
    }
    piece.points = it->corners;
  }
}

Collider BuildCollider(const std::vector<ConvexPiece>& pieces, Vec3 scale) {
  Collider c;
  c.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(pieces.size()));
  std::vector<btScalar> masses;
  const bool even = Even(scale);
  for (const ConvexPiece& piece : pieces) {
    masses.push_back(piece.volume * scale.x * scale.y * scale.z);
    if (even) {
      Gather(c, MakeNative(piece, scale.x), ToBt(piece.offset * scale.x, piece.rotation));
      continue;
    }
    // Stretch the surface in the object's frame, then centre the hull on its own bounds so
    // that its inertia is taken about the right point.
    std::vector<Vec3> pts = SurfacePoints(piece);
    Vec3 lo{1e30f};
    Vec3 hi{-1e30f};
    for (Vec3& p : pts) {
      p = scale * (piece.offset + piece.rotation * p);
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    const Vec3 mid = 0.5f * (lo + hi);
    for (Vec3& p : pts) p -= mid;
    Gather(c, MakeHull(pts), ToBt(mid, Quat{1, 0, 0, 0}));
  }

  if (c.children.size() == 1) {
    // One piece needs no compound: the body is the piece, in the piece's own frame.
    c.centreOfMass = c.compound->getChildTransform(0);
    c.root = c.children[0].get();
    c.compound.reset();
    c.root->calculateLocalInertia(1.0f, c.unitInertia);
    return c;
  }

  btScalar total = 0.0f;
  for (const btScalar m : masses) total += m;
  for (btScalar& m : masses) m = total > 0.0f ? m / total : 1.0f / masses.size();
  c.compound->calculatePrincipalAxisTransform(masses.data(), c.centreOfMass, c.unitInertia);
  const btTransform toBody = c.centreOfMass.inverse();
  for (int i = 0; i < c.compound->getNumChildShapes(); ++i)
    c.compound->updateChildTransform(i, toBody * c.compound->getChildTransform(i), false);
  c.compound->recalculateLocalAabb();
  // A flat or thin shape can come out with a near-zero moment; keep it from spinning wildly.
  const btScalar floor =
      1e-3f * std::max({c.unitInertia.x(), c.unitInertia.y(), c.unitInertia.z()});
  c.unitInertia.setMax(btVector3(floor, floor, floor));
  c.root = c.compound.get();
  return c;
}

std::size_t ColliderCache::KeyOf(const std::vector<ConvexPiece>& pieces) {
  // FNV-1a over the pieces' numbers.
  std::uint64_t h = 1469598103934665603ull;
  const auto mix = [&](float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
  };
  const auto mix3 = [&](Vec3 v) {
    mix(v.x);
    mix(v.y);
    mix(v.z);
  };
  for (const ConvexPiece& piece : pieces) {
    mix(static_cast<float>(piece.kind));
    mix3(piece.dims);
    mix3(piece.offset);
    mix(piece.rotation.w);
    mix3({piece.rotation.x, piece.rotation.y, piece.rotation.z});
    mix(piece.volume);
    for (const Vec3 p : piece.points) mix3(p);
  }
  return static_cast<std::size_t>(h);
}

std::shared_ptr<const Collider> ColliderCache::Get(const std::vector<ConvexPiece>& pieces,
                                                   std::size_t key, Vec3 scale) {
  for (const Entry& e : entries_) {
    if (e.key != key || e.scale != scale || e.pieces != pieces) continue;
    if (auto known = e.collider.lock()) return known;
  }
  auto made = std::make_shared<const Collider>(BuildCollider(pieces, scale));
  // Colliders no body uses any more make room first; the list stays as long as the sizes and
  // types in use at once.
  std::erase_if(entries_, [](const Entry& e) { return e.collider.expired(); });
  entries_.push_back({key, scale, pieces, made});
  return made;
}

}  // namespace eng::physics
