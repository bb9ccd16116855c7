#include "engine/physics/body_core.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/contacts.h"
#include "engine/physics/world_core.h"
#include "engine/scene/scene_object.h"

namespace eng::physics {
namespace {

// Below this a scale would make a degenerate collider; shrinking objects simply stop there.
constexpr float kMinScale = 1e-3f;
// Below these a body counts as still: it may sleep (after the world's short wait) and, when it
// touches something, it is braked to rest. They suit objects of one or two units under the
// default gravity. A body that floats free of gravity keeps even a slow drift.
constexpr float kStillSpeed = 2.0f;
constexpr float kStillSpin = 4.0f;
constexpr float kFloatingStill = 0.05f;
// A body falls asleep once it has been still (as above) for the world's wait and is slower than
// this share of those speeds; a body faster than that share wakes a sleeping body it touches.
constexpr float kRestShare = 0.25f;
constexpr float kKinematicStir = 1e-3f;

std::uint64_t NextBodyId() {
  static std::uint64_t next = 0;
  return ++next;
}

Vec3 UsableScale(Vec3 s) {
  auto clamp = [](float v) { return std::isfinite(v) ? std::max(std::abs(v), kMinScale) : 1.0f; };
  return {clamp(s.x), clamp(s.y), clamp(s.z)};
}

float UsableMass(float mass, const SceneObject& owner) {
  if (mass > 0.0f && std::isfinite(mass)) return mass;
  log::Warning("physics: body of '{}' has mass {}, using 1", owner.name, mass);
  return 1.0f;
}

// Smallest half extent of a collider's bounds.
float ThinnestHalf(const btCollisionShape& shape) {
  btVector3 lo;
  btVector3 hi;
  shape.getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 half = 0.5f * (hi - lo);
  return half[half.minAxis()];
}

}  // namespace

BodyCore::BodyCore(WorldCore& world, SceneObject& owner, std::vector<ConvexPiece> pieces,
                   const BodySettings& s, bool isStatic)
    : id(NextBodyId()),
      world_(world),
      owner_(owner),
      pieces_(std::move(pieces)),
      mass_(isStatic ? 0.0f : UsableMass(s.mass, owner)),
      isStatic_(isStatic),
      kinematic_(!isStatic && s.kinematic),
      useGravity_(s.useGravity) {
  KeepHullCorners(pieces_);
  piecesKey_ = ColliderCache::KeyOf(pieces_);
  builtScale_ = UsableScale(owner.LossyScale());
  collider_ = world_.colliders.Get(pieces_, piecesKey_, builtScale_);
  comInverse_ = collider_->centreOfMass.inverse();
  lastPosition_ = owner.Position();
  lastRotation_ = owner.Rotation();
  lastLocalPosition_ = owner.LocalPosition();
  lastLocalRotation_ = owner.LocalRotation();
  pose_.target = BodyPose(lastPosition_, lastRotation_);

  btRigidBody::btRigidBodyConstructionInfo info(0.0f, &pose_, collider_->root);
  info.m_friction = s.friction;
  info.m_rollingFriction = s.rollingFriction;
  info.m_restitution = s.restitution;
  info.m_linearDamping = s.linearDamping;
  info.m_angularDamping = s.angularDamping;
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  // Gravity is ours to hand out, so a body that ignores it is never given it back by Bullet.
  body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (kinematic_) {
    kinematic_ = false;
    SetKinematic(true);
  } else if (!isStatic_) {
    ApplyMass();
    ApplyGravity();
  }
}

BodyCore::~BodyCore() { Leave(); }

bool BodyCore::SyncFromScene() {
  carried_ = false;
  // Nothing that places the object, and none of the body's settings, changed since the last
  // read: the read would find everything as it left it (most of a resting pile, every step).
  const std::uint64_t changes = owner_.ChangesInHierarchy();
  if (inWorld_ && changes == seenChanges_ && WantedFilter() == filter_) {
    awakeBeforeStep_ = AwakeDynamic();
    return awakeBeforeStep_ || KinematicMoving();
  }
  seenChanges_ = changes;
  // The object's world pose, scale and activity, as SceneObject works them out, with the
  // parent's part read once for all the bodies below it.
  const SceneObject* parent = owner_.Parent();
  const ParentPose* above = parent ? &world_.PoseOf(*parent) : nullptr;
  if (!owner_.ActiveSelf() || owner_.IsDestroyed() || (above && !above->active)) {
    Leave();
    return false;
  }
  const Vec3 scale = UsableScale(above ? above->scale * owner_.LocalScale() : owner_.LocalScale());
  // A kinematic body with its collider off meets nothing and no ray sees it (a flight to the
  // bar, the shrink into a box): its shape follows the scale once it can be met again.
  const bool reshape = scale != builtScale_ && (colliderEnabled_ || !kinematic_);
  const BroadphaseFilter filter = WantedFilter();
  // Bullet takes a new filter or collider only through a fresh broadphase entry.
  if (inWorld_ && (reshape || filter != filter_)) Leave();
  if (reshape) Reshape(scale);
  const bool entering = !inWorld_;
  if (entering) Enter(filter);
  FollowScene(entering, above);
  awakeBeforeStep_ = AwakeDynamic();
  return entering || awakeBeforeStep_ || KinematicMoving();
}

bool BodyCore::KinematicMoving() const {
  // A kinematic body that stands still, with no speed left from its last move, leaves the
  // step nothing to do.
  return kinematic_ &&
         (!(pose_.target == body_->getWorldTransform()) ||
          !body_->getLinearVelocity().fuzzyZero() || !body_->getAngularVelocity().fuzzyZero());
}

void BodyCore::WriteBack() {
  if (!inWorld_ || isStatic_ || kinematic_) return;
  // A body that fell asleep during this step still moved in it.
  if (!awakeBeforeStep_ && !AwakeDynamic()) return;
  const btTransform object = body_->getWorldTransform() * comInverse_;
  owner_.SetPosition(ToVec3(object.getOrigin()));
  owner_.SetRotation(ToQuat(object.getRotation()));
  // Remember what the scene reads back, so that only a move by game code looks like a move.
  lastPosition_ = owner_.Position();
  lastRotation_ = owner_.Rotation();
  lastLocalPosition_ = owner_.LocalPosition();
  lastLocalRotation_ = owner_.LocalRotation();
}

void BodyCore::Sleep() {
  if (asleep_ || !inWorld_ || isStatic_ || kinematic_) return;
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  // Without mass Bullet treats the body as fixed: it joins no island, so its neighbours waking
  // does not wake it, and no step integrates or solves it.
  body_->setMassProps(0.0f, btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
  asleep_ = true;
  touched_.clear();
  touchedNow_.clear();
}

void BodyCore::Wake(bool keepStill) {
  wakeAfterStep = false;
  if (isStatic_ || kinematic_) return;
  const btScalar still = body_->getDeactivationTime();
  if (asleep_) {
    asleep_ = false;
    ApplyMass();
    touched_.clear();
    touchedNow_.clear();
  }
  body_->activate(true);
  if (keepStill) body_->setDeactivationTime(still);
}

void BodyCore::WakeIfUnsettled() {
  if (!asleep_) return;
  bool wake = wakeAfterStep;
  for (std::size_t i = 0; i < touched_.size() && !wake; ++i)
    wake = std::find(touchedNow_.begin(), touchedNow_.end(), touched_[i]) == touchedNow_.end();
  if (wake) {
    Wake(wakeAfterStep);
    return;
  }
  touched_.swap(touchedNow_);
  touchedNow_.clear();
}

bool BodyCore::ReadyToSleep() const {
  if (!AwakeDynamic() || body_->getDeactivationTime() < kStillSecondsBeforeSleep) return false;
  const btScalar v = kRestShare * body_->getLinearSleepingThreshold();
  const btScalar w = kRestShare * body_->getAngularSleepingThreshold();
  return body_->getLinearVelocity().length2() < v * v &&
         body_->getAngularVelocity().length2() < w * w;
}

bool BodyCore::Stirring(bool midStep) const {
  if (!inWorld_ || isStatic_ || asleep_) return false;
  if (kinematic_)
    return body_->getLinearVelocity().length2() > kKinematicStir * kKinematicStir ||
           body_->getAngularVelocity().length2() > kKinematicStir * kKinematicStir;
  // In the middle of a step what counts is the speed the body came into the step with.
  btVector3 v = body_->getLinearVelocity();
  if (midStep) v -= body_->getGravity() * world_.stepSeconds;
  const btScalar still = kRestShare * body_->getLinearSleepingThreshold();
  const btScalar spin = kRestShare * body_->getAngularSleepingThreshold();
  return v.length2() > still * still || body_->getAngularVelocity().length2() > spin * spin;
}

BroadphaseFilter BodyCore::WantedFilter() {
  if (!colliderEnabled_) return {};
  int layer = owner_.layer;
  if (!LayerMatrix::Valid(layer)) {
    if (warnedLayer_ != layer)
      log::Warning("physics: '{}' is on layer {}, outside 0..31; colliding as layer 0", owner_.name,
                   layer);
    warnedLayer_ = layer;
    layer = 0;
  }
  return {static_cast<int>(LayerMatrix::Bit(layer)), static_cast<int>(world_.layers.Mask(layer))};
}

void BodyCore::Enter(BroadphaseFilter filter) {
  world_.world.addRigidBody(body_.get(), filter.group, filter.mask);
  filter_ = filter;
  inWorld_ = true;
}

void BodyCore::Leave() {
  if (!inWorld_) return;
  WakeTouching(world_.world, *body_, {.up = world_.Up()});
  world_.world.removeRigidBody(body_.get());
  inWorld_ = false;
  // Back in the world it is a moving body again (or a kinematic one, being made so).
  if (asleep_) {
    asleep_ = false;
    touched_.clear();
    touchedNow_.clear();
    ApplyMass();
    body_->forceActivationState(ACTIVE_TAG);
    body_->setDeactivationTime(0.0f);
  }
}

void BodyCore::Reshape(Vec3 scale) {
  std::shared_ptr<const Collider> next = world_.colliders.Get(pieces_, piecesKey_, scale);
  body_->setCollisionShape(next->root);
  collider_ = std::move(next);
  comInverse_ = collider_->centreOfMass.inverse();
  builtScale_ = scale;
  if (!isStatic_ && !kinematic_) ApplyMass();
}

void BodyCore::ApplyMass() {
  body_->setMassProps(mass_, collider_->unitInertia * mass_);
  // Bullet keeps the pull per unit of mass; the force follows the mass.
  body_->setGravity(body_->getGravity());
  body_->updateInertiaTensor();
  // Sweep fast bodies that could pass through a thin wall in one step.
  const float thin = ThinnestHalf(*collider_->root);
  body_->setCcdMotionThreshold(thin);
  body_->setCcdSweptSphereRadius(0.8f * thin);
}

btTransform BodyCore::BodyPose(Vec3 position, Quat rotation) const {
  return ToBt(position, rotation) * collider_->centreOfMass;
}

void BodyCore::FollowScene(bool force, const ParentPose* above) {
  const Vec3 localP = owner_.LocalPosition();
  const Quat localR = owner_.LocalRotation();
  const Vec3 p = above ? Vec3(above->toWorld * Vec4(localP, 1.0f)) : localP;
  const Quat r = above ? above->rotation * localR : localR;
  if (kinematic_) {
    pose_.target = BodyPose(p, r);
    if (force) {
      // Arriving somewhere is not moving there: no velocity from the jump.
      body_->setWorldTransform(pose_.target);
      body_->setInterpolationWorldTransform(pose_.target);
      world_.world.updateSingleAabb(body_.get());
    }
    lastPosition_ = p;
    lastRotation_ = r;
    lastLocalPosition_ = localP;
    lastLocalRotation_ = localR;
    return;
  }
  if (!force && p == lastPosition_ && r == lastRotation_) return;
  // Only a parent moved: the body rides along as it lies, asleep or not, and what touches it is
  // woken afterwards only when it does not ride along too (see PhysicsWorld::Step).
  carried_ =
      !force && owner_.Parent() && localP == lastLocalPosition_ && localR == lastLocalRotation_;
  // Moved by game code (or back in the world): go there, keeping the velocity game code set,
  // and wake what rested on it where it was. A body just back in the world has a fresh
  // broadphase entry with no pairs yet, and its leaving woke what it touched before.
  if (!carried_ && !force) WakeTouching(world_.world, *body_, {.up = world_.Up()});
  body_->setCenterOfMassTransform(BodyPose(p, r));
  world_.world.updateSingleAabb(body_.get());
  if (!isStatic_ && !carried_) Wake();
  lastPosition_ = p;
  lastRotation_ = r;
  lastLocalPosition_ = localP;
  lastLocalRotation_ = localR;
}

void BodyCore::SetKinematic(bool kinematic) {
  seenChanges_ = kUnseen;
  if (isStatic_) {
    log::Warning("physics: '{}' has a static body, which cannot turn kinematic", owner_.name);
    return;
  }
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  // Bullet files static, kinematic and dynamic bodies apart when they are added.
  const bool wasIn = inWorld_;
  Leave();
  const int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  if (kinematic) {
    body_->setMassProps(0.0f, btVector3(0, 0, 0));
    body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body_->forceActivationState(DISABLE_DEACTIVATION);
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    pose_.target = body_->getWorldTransform();
  } else {
    body_->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    ApplyMass();
    ApplyGravity();
    body_->forceActivationState(ACTIVE_TAG);
    body_->setDeactivationTime(0.0f);
  }
  if (wasIn) Enter(filter_);
}

void BodyCore::SetUseGravity(bool use) {
  seenChanges_ = kUnseen;
  if (use == useGravity_) return;
  useGravity_ = use;
  ApplyGravity();
}

void BodyCore::ApplyGravity() {
  if (isStatic_ || kinematic_) return;
  const bool falls = useGravity_ && world_.gravity != Vec3{0.0f};
  body_->setGravity(falls ? ToBt(world_.gravity) : btVector3(0, 0, 0));
  if (falls)
    body_->setSleepingThresholds(kStillSpeed, kStillSpin);
  else
    body_->setSleepingThresholds(kFloatingStill, kFloatingStill);
  Wake();
}

void BodyCore::SetMass(float mass) {
  seenChanges_ = kUnseen;
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    log::Warning("physics: mass {} for '{}' is not positive, ignored", mass, owner_.name);
    return;
  }
  if (isStatic_) {
    log::Warning("physics: '{}' has a static body, which has no mass", owner_.name);
    return;
  }
  mass_ = mass;
  if (kinematic_) return;  // taken up when it turns dynamic
  if (asleep_) Wake();
  ApplyMass();
  ApplyGravity();
}

void BodyCore::SetVelocity(Vec3 v) {
  if (isStatic_) return;
  Wake();
  body_->setLinearVelocity(ToBt(v));
}

void BodyCore::SetAngularVelocity(Vec3 w) {
  if (isStatic_) return;
  Wake();
  body_->setAngularVelocity(ToBt(w));
}

bool BodyCore::IsSleeping() const {
  return isStatic_ || asleep_ || body_->getActivationState() == ISLAND_SLEEPING;
}

bool BodyCore::RayVisible() const {
  // Activity is asked afresh: an object hidden this frame is already gone for rays.
  return inWorld_ && colliderEnabled_ && owner_.ActiveInHierarchy();
}

bool BodyCore::AwakeDynamic() const { return inWorld_ && !isStatic_ && !kinematic_ && !asleep_; }

}  // namespace eng::physics
