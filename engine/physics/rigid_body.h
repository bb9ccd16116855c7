#pragma once
// A simulated body attached to a scene object. Bodies are made and owned by the PhysicsWorld;
// game code reaches one through SceneObject::body. Changes made here take effect at once, and
// the world reads the scene object (activity, layer, transform, scale) before every step.
#include <memory>

#include "engine/core/math.h"

namespace eng {

class SceneObject;
class PhysicsWorld;
namespace physics {
class BodyCore;
}

struct BodySettings {
  float mass = 1.0f;
  bool kinematic = false;
  bool useGravity = true;
  float friction = 0.6f;
  float rollingFriction = 0.02f;
  float restitution = 0.05f;
  float linearDamping = 0.05f;
  float angularDamping = 0.2f;
};

class RigidBody {
 public:
  ~RigidBody();
  RigidBody(const RigidBody&) = delete;
  RigidBody& operator=(const RigidBody&) = delete;

  SceneObject& Owner() const;

  // A kinematic body is moved by game code through its scene transform and pushes dynamic
  // bodies as it goes; nothing pushes it back.
  bool IsKinematic() const;
  void SetKinematic(bool kinematic);

  bool UseGravity() const;
  void SetUseGravity(bool use);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 v);         // wakes the body
  Vec3 AngularVelocity() const;     // radians per second
  void SetAngularVelocity(Vec3 w);  // wakes the body

  float Mass() const;
  void SetMass(float mass);  // not positive: logged and ignored

  // Off: the body makes no contacts and rays pass through it, but it still moves (and falls,
  // when dynamic).
  bool ColliderEnabled() const;
  void SetColliderEnabled(bool enabled);

  bool IsSleeping() const;  // static bodies always count as asleep
  bool IsStatic() const;    // walls and floors from AddStaticBox

 private:
  friend class PhysicsWorld;
  explicit RigidBody(std::unique_ptr<physics::BodyCore> core);
  std::unique_ptr<physics::BodyCore> core_;
};

}  // namespace eng
