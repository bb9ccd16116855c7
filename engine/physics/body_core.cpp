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
    : world_(world),
      owner_(owner),
      pieces_(std::move(pieces)),
      mass_(isStatic ? 0.0f : UsableMass(s.mass, owner)),
      isStatic_(isStatic),
      kinematic_(!isStatic && s.kinematic),
      useGravity_(s.useGravity) {
  builtScale_ = UsableScale(owner.LossyScale());
  collider_ = BuildCollider(pieces_, builtScale_);
  comInverse_ = collider_.centreOfMass.inverse();
  lastPosition_ = owner.Position();
  lastRotation_ = owner.Rotation();
  pose_.target = BodyPose(lastPosition_, lastRotation_);

  btRigidBody::btRigidBodyConstructionInfo info(0.0f, &pose_, collider_.root);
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

void BodyCore::SyncFromScene() {
  if (!owner_.ActiveInHierarchy()) {
    Leave();
    return;
  }
  const Vec3 scale = UsableScale(owner_.LossyScale());
  const bool reshape = scale != builtScale_;
  const BroadphaseFilter filter = WantedFilter();
  // Bullet takes a new filter or collider only through a fresh broadphase entry.
  if (inWorld_ && (reshape || filter != filter_)) Leave();
  if (reshape) Reshape(scale);
  const bool entering = !inWorld_;
  if (entering) Enter(filter);
  FollowScene(entering);
  awakeBeforeStep_ = AwakeDynamic();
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
}

BroadphaseFilter BodyCore::WantedFilter() {
  if (!colliderEnabled_) return {};
  int layer = owner_.layer;
  if (!LayerMatrix::Valid(layer)) {
    if (warnedLayer_ != layer)
      log::Warning("physics: '{}' is on layer {}, outside 0..31; colliding as layer 0",
                   owner_.name, layer);
    warnedLayer_ = layer;
    layer = 0;
  }
  return {static_cast<int>(LayerMatrix::Bit(layer)),
          static_cast<int>(world_.layers.Mask(layer))};
}

void BodyCore::Enter(BroadphaseFilter filter) {
  world_.world.addRigidBody(body_.get(), filter.group, filter.mask);
  filter_ = filter;
  inWorld_ = true;
}

void BodyCore::Leave() {
  if (!inWorld_) return;
  WakeTouching(*world_.world.getDispatcher(), *body_);
  world_.world.removeRigidBody(body_.get());
  inWorld_ = false;
}

void BodyCore::Reshape(Vec3 scale) {
  Collider next = BuildCollider(pieces_, scale);
  body_->setCollisionShape(next.root);
  collider_ = std::move(next);
  comInverse_ = collider_.centreOfMass.inverse();
  builtScale_ = scale;
  if (!isStatic_ && !kinematic_) ApplyMass();
}

void BodyCore::ApplyMass() {
  body_->setMassProps(mass_, collider_.unitInertia * mass_);
  body_->updateInertiaTensor();
  // Sweep fast bodies that could pass through a thin wall in one step.
  const float thin = ThinnestHalf(*collider_.root);
  body_->setCcdMotionThreshold(thin);
  body_->setCcdSweptSphereRadius(0.8f * thin);
}

btTransform BodyCore::BodyPose(Vec3 position, Quat rotation) const {
  return ToBt(position, rotation) * collider_.centreOfMass;
}

void BodyCore::FollowScene(bool force) {
  const Vec3 p = owner_.Position();
  const Quat r = owner_.Rotation();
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
    return;
  }
  if (!force && p == lastPosition_ && r == lastRotation_) return;
  // Moved by game code (or back in the world): go there, keeping the velocity game code set,
  // and wake what rested on it where it was.
  WakeTouching(*world_.world.getDispatcher(), *body_);
  body_->setCenterOfMassTransform(BodyPose(p, r));
  world_.world.updateSingleAabb(body_.get());
  if (!isStatic_) body_->activate(true);
  lastPosition_ = p;
  lastRotation_ = r;
}

void BodyCore::SetKinematic(bool kinematic) {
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
  body_->activate(true);
}

void BodyCore::SetMass(float mass) {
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
  ApplyMass();
  ApplyGravity();
}

void BodyCore::SetVelocity(Vec3 v) {
  if (isStatic_) return;
  body_->setLinearVelocity(ToBt(v));
  body_->activate(true);
}

void BodyCore::SetAngularVelocity(Vec3 w) {
  if (isStatic_) return;
  body_->setAngularVelocity(ToBt(w));
  body_->activate(true);
}

bool BodyCore::IsSleeping() const {
  return isStatic_ || body_->getActivationState() == ISLAND_SLEEPING;
}

bool BodyCore::RayVisible() const {
  // Activity is asked afresh: an object hidden this frame is already gone for rays.
  return inWorld_ && colliderEnabled_ && owner_.ActiveInHierarchy();
}

bool BodyCore::AwakeDynamic() const {
  return inWorld_ && !isStatic_ && !kinematic_ && !IsSleeping();
}

}  // namespace eng::physics
