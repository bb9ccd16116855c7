/*
 * Forwards calls on a body to the BodyCore it owns, which keeps Bullet out of the public header.
 * Velocities are read straight from Bullet's body and converted by ToVec3, while changes go
 * through the core's setters.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/body_core.h"
#include "engine/physics/bullet_math.h"

namespace eng {

using physics::ToVec3;

RigidBody::RigidBody(std::unique_ptr<physics::BodyCore> core) : core_(std::move(core)) {}
// Defaulted here, not in the header: deleting the unique_ptr's BodyCore needs its full definition,
// and the header only declares that class.
RigidBody::~RigidBody() = default;

SceneObject& RigidBody::Owner() const { return core_->Owner(); }

bool RigidBody::IsKinematic() const { return core_->IsKinematic(); }
void RigidBody::SetKinematic(bool kinematic) { core_->SetKinematic(kinematic); }

bool RigidBody::UseGravity() const { return core_->UseGravity(); }
void RigidBody::SetUseGravity(bool use) { core_->SetUseGravity(use); }

Vec3 RigidBody::Velocity() const { return ToVec3(core_->Body().getLinearVelocity()); }
void RigidBody::SetVelocity(Vec3 v) { core_->SetVelocity(v); }
Vec3 RigidBody::AngularVelocity() const { return ToVec3(core_->Body().getAngularVelocity()); }
void RigidBody::SetAngularVelocity(Vec3 w) { core_->SetAngularVelocity(w); }

float RigidBody::Mass() const { return core_->Mass(); }
void RigidBody::SetMass(float mass) { core_->SetMass(mass); }

bool RigidBody::ColliderEnabled() const { return core_->ColliderEnabled(); }
void RigidBody::SetColliderEnabled(bool enabled) { core_->SetColliderEnabled(enabled); }

bool RigidBody::IsSleeping() const { return core_->IsSleeping(); }
bool RigidBody::IsStatic() const { return core_->IsStatic(); }

}  // namespace eng
