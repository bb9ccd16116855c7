#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/body_core.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/contacts.h"
#include "engine/physics/settling.h"
#include "engine/physics/world_core.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

using physics::BodyCore;
using physics::ToBt;
using physics::ToVec3;

// Collects each body's nearest hit, skipping bodies a ray may not see.
struct NearestPerBody : btCollisionWorld::RayResultCallback {
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* core = static_cast<const BodyCore*>(object->getUserPointer());
    return core && core->RayVisible();
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    m_collisionObject = r.m_collisionObject;
    const btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    auto same = [&](const Hit& h) { return h.object == r.m_collisionObject; };
    const auto it = std::find_if(hits.begin(), hits.end(), same);
    if (it == hits.end())
      hits.push_back({r.m_collisionObject, r.m_hitFraction, normal});
    else if (r.m_hitFraction < it->fraction)
      *it = {r.m_collisionObject, r.m_hitFraction, normal};
    return m_closestHitFraction;  // stays 1: keep looking past this hit
  }

  struct Hit {
    const btCollisionObject* object;
    btScalar fraction;
    btVector3 normal;
  };
  std::vector<Hit> hits;
};

// The nearest hit among the bodies a ray may see and the caller accepts; a hit only replaces
// the one kept when it is strictly nearer, as the first of equals is the one RaycastAll's
// callers keep.
struct NearestAccepted : btCollisionWorld::RayResultCallback {
  NearestAccepted(const std::function<bool(const SceneObject&)>& accept, const btVector3& from,
                  const btVector3& to)
      : accept(accept), from(from), along(to - from) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // A body whose bounds the ray enters no nearer than the hit kept cannot give a nearer one.
    if (EntryAlong(proxy->m_aabbMin, proxy->m_aabbMax) >= m_closestHitFraction) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* core = static_cast<const BodyCore*>(object->getUserPointer());
    return core && core->RayVisible() && accept(core->Owner());
  }
  // The share of the ray at which it enters the box (0 when it starts inside); past 1 when it
  // misses it.
  btScalar EntryAlong(const btVector3& lo, const btVector3& hi) const {
    btScalar enter = 0;
    btScalar leave = 1;
    for (int i = 0; i < 3; ++i) {
      if (btFabs(along[i]) < SIMD_EPSILON) {
        if (from[i] < lo[i] || from[i] > hi[i]) return 2;
        continue;
      }
      btScalar a = (lo[i] - from[i]) / along[i];
      btScalar b = (hi[i] - from[i]) / along[i];
      if (a > b) std::swap(a, b);
      enter = std::max(enter, a);
      leave = std::min(leave, b);
      if (enter > leave) return 2;
    }
    return enter;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    normal = normalInWorld
                 ? r.m_hitNormalLocal
                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return m_closestHitFraction;
  }
  const std::function<bool(const SceneObject&)>& accept;
  btVector3 from;
  btVector3 along;
  btVector3 normal{0, 0, 0};
};

// The collider's pieces; never none, as every body needs something to collide with.
std::vector<physics::ConvexPiece> PiecesOf(const ShapeDesc& shape, const SceneObject& o) {
  std::vector<physics::ConvexPiece> pieces = physics::ConvexPieces(shape);
  if (!pieces.empty()) return pieces;
  log::Warning("physics: shape of '{}' has no colliding part, using a small ball", o.name);
  ShapeDesc ball;
  ball.parts.push_back(ShapePart{.primitive = Primitive::Sphere, .size = Vec3{0.25f}});
  return physics::ConvexPieces(ball);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : self_(std::make_shared<PhysicsWorld*>(this)) {
  // The scene may outlive this world; the hook then finds nothing to do.
  scene.OnObjectDestroyed([world = std::weak_ptr<PhysicsWorld*>(self_)](SceneObject& o) {
    if (const auto alive = world.lock()) (*alive)->RemoveBody(o);
  });
}

physics::WorldCore& PhysicsWorld::Core() const {
  // Made at the first use: Bullet's pools take a few milliseconds to lay out, which a window's
  // first frame, shown before anything collides, need not wait for.
  if (!core_) core_ = std::make_unique<physics::WorldCore>();
  return *core_;
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& b : bodies_) b->Owner().body = nullptr;
  bodies_.clear();
}

void PhysicsWorld::SetGravity(Vec3 g) {
  if (g == Core().gravity) return;
  Core().gravity = g;
  for (auto& b : bodies_) b->core_->ApplyGravity();
}

Vec3 PhysicsWorld::Gravity() const { return Core().gravity; }

RigidBody& PhysicsWorld::AddBody(SceneObject& o, const ShapeDesc& shape, const BodySettings& s) {
  return Adopt(o, std::make_unique<BodyCore>(Core(), o, PiecesOf(shape, o), s, false));
}

RigidBody& PhysicsWorld::AddStaticBox(SceneObject& o, Vec3 halfExtents) {
  const Vec3 usable = glm::max(glm::abs(halfExtents), Vec3{1e-3f});
  if (usable != halfExtents || !std::isfinite(halfExtents.x + halfExtents.y + halfExtents.z))
    log::Warning("physics: static box of '{}' has half extents ({}, {}, {}), using ({}, {}, {})",
                 o.name, halfExtents.x, halfExtents.y, halfExtents.z, usable.x, usable.y, usable.z);
  ShapeDesc box;
  box.parts.push_back(ShapePart{.primitive = Primitive::Box, .size = 2.0f * usable});
  return Adopt(o, std::make_unique<BodyCore>(Core(), o, PiecesOf(box, o), BodySettings{}, true));
}

RigidBody& PhysicsWorld::Adopt(SceneObject& o, std::unique_ptr<BodyCore> core) {
  RemoveBody(o);
  core->slot = bodies_.size();
  BodyCore& placed = *core;
  bodies_.push_back(std::unique_ptr<RigidBody>(new RigidBody(std::move(core))));
  o.body = bodies_.back().get();
  // In the world at once, so that rays see it before the first step.
  placed.SyncFromScene();
  return *o.body;
}

void PhysicsWorld::RemoveBody(SceneObject& o) {
  if (!o.body || !core_ || &o.body->core_->World() != core_.get()) return;
  const std::size_t slot = o.body->core_->slot;
  o.body = nullptr;
  std::swap(bodies_[slot], bodies_.back());
  bodies_[slot]->core_->slot = slot;
  bodies_.pop_back();
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (!physics::LayerMatrix::Valid(a) || !physics::LayerMatrix::Valid(b)) {
    log::Warning("physics: layer collision {} / {} ignored, layers are 0..31", a, b);
    return;
  }
  Core().layers.Set(a, b, collide);
}

bool PhysicsWorld::LayersCollide(int a, int b) const { return Core().layers.Collide(a, b); }

void PhysicsWorld::Step(float dt) {
  if (!(dt > 0.0f) || !std::isfinite(dt)) {
    log::Warning("physics: step of {} s skipped", dt);
    return;
  }
  if (bodies_.empty()) return;
  bool busy = false;
  Core().BeginReadingScene();
  for (auto& b : bodies_) busy |= b->core_->SyncFromScene();
  Core().EndReadingScene();
  btDispatcher& dispatcher = *Core().world.getDispatcher();
  // What rode along with a parent wakes only what did not ride along with it.
  bool carrying = false;
  for (auto& b : bodies_) carrying = carrying || b->core_->Carried();
  if (carrying) physics::WakeWhatCarriedBodiesLeft(dispatcher, {.up = Core().Up()});
  for (auto& b : bodies_) busy = busy || b->core_->AwakeDynamic();
  // Everything asleep and nothing moved by game code: the step would change nothing.
  if (!busy) return;
  Core().stepSeconds = dt;
  Core().world.stepSimulation(dt, 0);
  physics::SettleTouchingBodies(Core().world, glm::length(Core().gravity), dt);
  bool sleepy = false;
  for (auto& b : bodies_) sleepy |= (b->core_->sleepCandidate = b->core_->ReadyToSleep());
  if (sleepy) {
    physics::KeepStirredAwake(dispatcher);
    for (auto& b : bodies_)
      if (b->core_->sleepCandidate) b->core_->Sleep();
  }
  for (auto& b : bodies_) b->core_->WriteBack();
}

std::vector<RayHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance) const {
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f) || !std::isfinite(length) || !core_) return {};
  const Vec3 dir = direction / length;
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * maxDistance);
  NearestPerBody found;
  Core().world.rayTest(from, to, found);
  std::vector<RayHit> out;
  out.reserve(found.hits.size());
  for (const auto& h : found.hits) {
    const auto* core = static_cast<const BodyCore*>(h.object->getUserPointer());
    out.push_back({&core->Owner(), ToVec3(from.lerp(to, h.fraction)), ToVec3(h.normal.normalized()),
                   h.fraction * maxDistance});
  }
  return out;
}

void PhysicsWorld::SetPairShortcut(bool on) { Core().config.keptAxes = on; }

void PhysicsWorld::SetNarrowPhaseThreads(int threads) { Core().dispatcher.SetThreads(threads); }

int PhysicsWorld::NarrowPhaseThreads() const { return Core().dispatcher.Threads(); }

std::uint64_t PhysicsWorld::PairsSearchedOnThreads() const {
  return Core().dispatcher.PairsSharedOut();
}

std::optional<RayHit> PhysicsWorld::RaycastNearest(
    Vec3 origin, Vec3 direction, const std::function<bool(const SceneObject&)>& accept,
    float maxDistance) const {
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f) || !std::isfinite(length) || !core_)
    return std::nullopt;
  const Vec3 dir = direction / length;
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * maxDistance);
  NearestAccepted found(accept, from, to);
  // The bodies whose bounds the ray crosses, searched nearest entry first: once the next one's
  // bounds begin beyond the nearest hit so far, none after it can be nearer. Bullet's own walk
  // meets them in the tree's order and searches many that lie behind the hit.
  struct Crossed : btBroadphaseRayCallback {
    Crossed(const btVector3& from, const btVector3& to) {
      btVector3 dir = to - from;
      dir.normalize();
      for (int i = 0; i < 3; ++i) {
        m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? BT_LARGE_FLOAT : 1 / dir[i];
        m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1 : 0;
      }
      m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
      proxies.push_back(proxy);
      return true;
    }
    std::vector<const btBroadphaseProxy*> proxies;
  } crossed(from, to);
  core_->world.getBroadphase()->rayTest(from, to, crossed);
  std::vector<std::pair<btScalar, const btBroadphaseProxy*>> byEntry;
  byEntry.reserve(crossed.proxies.size());
  for (const btBroadphaseProxy* p : crossed.proxies)
    byEntry.emplace_back(found.EntryAlong(p->m_aabbMin, p->m_aabbMax), p);
  std::stable_sort(byEntry.begin(), byEntry.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  btTransform fromPose = btTransform::getIdentity();
  btTransform toPose = btTransform::getIdentity();
  fromPose.setOrigin(from);
  toPose.setOrigin(to);
  for (const auto& [entry, proxy] : byEntry) {
    if (entry >= found.m_closestHitFraction) break;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!found.needsCollision(object->getBroadphaseHandle())) continue;
    btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                    object->getWorldTransform(), found);
  }
  if (!found.hasHit()) return std::nullopt;
  const auto* core = static_cast<const BodyCore*>(found.m_collisionObject->getUserPointer());
  return RayHit{&core->Owner(), ToVec3(from.lerp(to, found.m_closestHitFraction)),
                ToVec3(found.normal.normalized()), found.m_closestHitFraction * maxDistance};
}

int PhysicsWorld::BodyCount() const { return static_cast<int>(bodies_.size()); }

int PhysicsWorld::AwakeDynamicCount() const {
  return static_cast<int>(std::count_if(bodies_.begin(), bodies_.end(),
                                        [](const auto& b) { return b->core_->AwakeDynamic(); }));
}

}  // namespace eng
