#include "engine/physics/settling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng::physics {
namespace {

// Within this gap a contact point counts as touching.
constexpr btScalar kTouchGap = 0.01f;

bool Touching(const btPersistentManifold& m) {
  for (int k = 0; k < m.getNumContacts(); ++k)
    if (m.getContactPoint(k).getDistance() < kTouchGap) return true;
  return false;
}

}  // namespace

void SettleTouchingBodies(btDiscreteDynamicsWorld& world, const SettleRule& rule, float dt) {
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
  // A body in several contacts is slowed once.
  std::sort(touching.begin(), touching.end());
  touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
  const btScalar keep = std::exp(-rule.rate * dt);
  for (btRigidBody* body : touching) {
    const btVector3 v = body->getLinearVelocity();
    const btVector3 w = body->getAngularVelocity();
    if (v.length2() > rule.slowSpeed * rule.slowSpeed ||
        w.length2() > rule.slowSpin * rule.slowSpin)
      continue;
    body->setLinearVelocity(v * keep);
    body->setAngularVelocity(w * keep);
  }
}

}  // namespace eng::physics
