#include "engine/physics/contacts.h"

#include "engine/physics/body_core.h"

namespace eng::physics {
namespace {

// Within this gap a contact point counts as touching.
constexpr btScalar kTouchGap = 0.01f;

BodyCore* CoreOf(const btCollisionObject* o) {
  return o ? static_cast<BodyCore*>(o->getUserPointer()) : nullptr;
}

}  // namespace

bool Touching(const btPersistentManifold& m) {
  for (int k = 0; k < m.getNumContacts(); ++k)
    if (m.getContactPoint(k).getDistance() < kTouchGap) return true;
  return false;
}

void WakeTouching(btDispatcher& dispatcher, const btCollisionObject& object, bool spareCarried) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* other = m.getBody0() == &object   ? m.getBody1()
                                     : m.getBody1() == &object ? m.getBody0()
                                                               : nullptr;
    BodyCore* core = CoreOf(other);
    if (!core || (spareCarried && core->Carried()) || !Touching(m)) continue;
    core->Wake();
  }
}

void NoteTouches(btDispatcher& dispatcher) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    BodyCore* a = CoreOf(m.getBody0());
    BodyCore* b = CoreOf(m.getBody1());
    // A pair counts as touching for as long as Bullet keeps a contact point for it: a point a
    // little apart comes and goes as neighbours settle, and must not wake anything.
    if (!a || !b || !(a->Asleep() || b->Asleep()) || m.getNumContacts() == 0) continue;
    const bool close = Touching(m);
    for (auto [asleep, other] : {std::pair{a, b}, std::pair{b, a}}) {
      if (!asleep->Asleep() || other->IsStatic()) continue;
      if (close && other->Stirring(true))
        asleep->wakeAfterStep = true;
      else
        asleep->TouchedNow().push_back(other->id);
    }
  }
}

void KeepStirredAwake(btDispatcher& dispatcher) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    BodyCore* a = CoreOf(m.getBody0());
    BodyCore* b = CoreOf(m.getBody1());
    if (!a || !b || !(a->sleepCandidate || b->sleepCandidate) || !Touching(m)) continue;
    if (a->sleepCandidate && b->Stirring(false)) a->sleepCandidate = false;
    if (b->sleepCandidate && a->Stirring(false)) b->sleepCandidate = false;
  }
}

}  // namespace eng::physics
