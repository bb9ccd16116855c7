#include "engine/physics/contacts.h"

#include "engine/physics/body_core.h"

namespace eng::physics {
namespace {

// Within this gap a contact point counts as touching.
constexpr btScalar kTouchGap = 0.01f;
// A neighbour whose contact lies more than this far below (cosine against gravity) holds the
// body up rather than resting on it.
constexpr btScalar kBelow = 0.5f;

BodyCore* CoreOf(const btCollisionObject* o) {
  return o ? static_cast<BodyCore*>(o->getUserPointer()) : nullptr;
}

}  // namespace

bool Touching(const btPersistentManifold& m) {
  for (int k = 0; k < m.getNumContacts(); ++k)
    if (m.getContactPoint(k).getDistance() < kTouchGap) return true;
  return false;
}

namespace {

// Whether the other body of a pair touches `object` and may rest on it: one that lies clearly
// below it holds it up instead.
bool MayRestOn(const btPersistentManifold& m, const btCollisionObject& object,
               const WakeRule& rule) {
  if (!Touching(m)) return false;
  const btVector3 n = m.getContactPoint(0).m_normalWorldOnB;
  const btVector3 towardOther = m.getBody1() == &object ? n : -n;
  return rule.up.isZero() || towardOther.dot(rule.up) >= -kBelow;
}

}  // namespace

void WakeTouching(btCollisionWorld& world, const btCollisionObject& object, const WakeRule& rule) {
  auto* self = const_cast<btBroadphaseProxy*>(object.getBroadphaseHandle());
  if (!self) return;
  // Only the pairs of bodies near this one: the neighbours the broadphase finds, then the
  // pair's contacts, instead of every contact in the world.
  struct Near : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* p) override {
      proxies.push_back(const_cast<btBroadphaseProxy*>(p));
      return true;
    }
    btAlignedObjectArray<btBroadphaseProxy*> proxies;
  } near;
  world.getBroadphase()->aabbTest(self->m_aabbMin, self->m_aabbMax, near);
  btOverlappingPairCache& pairs = *world.getPairCache();
  btManifoldArray manifolds;
  for (int i = 0; i < near.proxies.size(); ++i) {
    btBroadphaseProxy* p = near.proxies[i];
    if (p == self) continue;
    BodyCore* core = CoreOf(static_cast<const btCollisionObject*>(p->m_clientObject));
    if (!core || core->IsStatic()) continue;
    btBroadphasePair* pair = pairs.findPair(self, p);
    if (!pair || !pair->m_algorithm) continue;
    manifolds.resize(0);
    pair->m_algorithm->getAllContactManifolds(manifolds);
    for (int k = 0; k < manifolds.size(); ++k) {
      if (!MayRestOn(*manifolds[k], object, rule)) continue;
      core->Wake();
      break;
    }
  }
}

void WakeWhatCarriedBodiesLeft(btDispatcher& dispatcher, const WakeRule& rule) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    BodyCore* a = CoreOf(m.getBody0());
    BodyCore* b = CoreOf(m.getBody1());
    // A pair that rides along together, or stays put together, keeps its contacts as they are.
    if (!a || !b || a->Carried() == b->Carried()) continue;
    BodyCore& carried = a->Carried() ? *a : *b;
    BodyCore& other = a->Carried() ? *b : *a;
    if (other.IsStatic() || !MayRestOn(m, carried.Body(), rule)) continue;
    other.Wake();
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
    for (auto [asleep, other] : {std::pair{a, b}, std::pair{b, a}}) {
      if (!asleep->Asleep() || other->IsStatic()) continue;
      // Most pairs here are two sleepers, which never stir: their points need no reading.
      if (other->Stirring(true) && Touching(m))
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
    if (!a || !b || !(a->sleepCandidate || b->sleepCandidate)) continue;
    const bool keepA = a->sleepCandidate && b->Stirring(false);
    const bool keepB = b->sleepCandidate && a->Stirring(false);
    if (!(keepA || keepB) || !Touching(m)) continue;
    if (keepA) a->sleepCandidate = false;
    if (keepB) b->sleepCandidate = false;
  }
}

}  // namespace eng::physics
