#include "engine/physics/contacts.h"

namespace eng::physics {

// Within this gap a contact point counts as touching.
constexpr btScalar kTouchGap = 0.01f;

bool Touching(const btPersistentManifold& m) {
  for (int k = 0; k < m.getNumContacts(); ++k)
    if (m.getContactPoint(k).getDistance() < kTouchGap) return true;
  return false;
}

void WakeTouching(btDispatcher& dispatcher, const btCollisionObject& object) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* other = m.getBody0() == &object   ? m.getBody1()
                                     : m.getBody1() == &object ? m.getBody0()
                                                               : nullptr;
    if (other && Touching(m)) const_cast<btCollisionObject*>(other)->activate();
  }
}

}  // namespace eng::physics
