#pragma once
// Questions about the contacts Bullet keeps between pairs of bodies.
#include <btBulletDynamicsCommon.h>

namespace eng::physics {

// Whether a pair's contact manifold has a point where the two touch.
bool Touching(const btPersistentManifold& m);

// Wakes every body touching `object`: what rests on it must not hang in the air once it goes.
// With `spareCarried`, bodies that ride along with a parent this step are left as they are.
void WakeTouching(btDispatcher& dispatcher, const btCollisionObject& object,
                  bool spareCarried = false);

// After a step, for every sleeping body: what it touches now, and whether something touching it
// moves fast enough to wake it (BodyCore::Touched, TouchedNow, wakeAfterStep).
void NoteTouches(btDispatcher& dispatcher);

// After a step: a body about to fall asleep (BodyCore::sleepCandidate) stays awake while
// something touching it still moves.
void KeepStirredAwake(btDispatcher& dispatcher);

}  // namespace eng::physics
