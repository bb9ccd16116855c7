#include "engine/physics/settling.h"

#include <algorithm>
#include <vector>

#include "engine/physics/contacts.h"

namespace eng::physics {
namespace {

// The brake, as a share of gravity, once full: a still body is held against that much of a pull
// on top of its friction, and the angular brake (per unit of length) stops slow rolling.
constexpr btScalar kLinearBrake = 0.8f;
constexpr btScalar kAngularBrake = 1.6f;
// It grows to full over this long of being still, so a body set moving (or woken because its
// support went) gets going before the brake takes hold.
constexpr btScalar kBrakeRampSeconds = 0.6f;

// Takes `amount` off the length of v, stopping at zero.
btVector3 Brake(const btVector3& v, btScalar amount) {
  const btScalar length = v.length();
  return length <= amount ? btVector3(0, 0, 0) : v * ((length - amount) / length);
}

}  // namespace

void SettleTouchingBodies(btDiscreteDynamicsWorld& world, float gravity, float dt) {
  std::vector<btRigidBody*> touching;
  btDispatcher& dispatcher = *world.getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    if (!Touching(m)) continue;
    for (const btCollisionObject* o : {m.getBody0(), m.getBody1()}) {
      auto* body = const_cast<btRigidBody*>(btRigidBody::upcast(o));
      if (body && !body->isStaticOrKinematicObject() && body->isActive()) touching.push_back(body);
    }
  }
  // A body in several contacts is braked once.
  std::sort(touching.begin(), touching.end());
  touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
  const btScalar linear = kLinearBrake * gravity * dt;
  const btScalar angular = kAngularBrake * gravity * dt;
  for (btRigidBody* body : touching) {
    // Bullet counts how long a body has stayed below its sleeping thresholds, and starts again
    // whenever it moves faster or is woken.
    const btScalar share = std::min<btScalar>(1, body->getDeactivationTime() / kBrakeRampSeconds);
    if (share <= 0) continue;
    body->setLinearVelocity(Brake(body->getLinearVelocity(), linear * share));
    body->setAngularVelocity(Brake(body->getAngularVelocity(), angular * share));
  }
}

}  // namespace eng::physics
