#pragma once
// Questions about the contacts Bullet keeps between pairs of bodies.
#include <btBulletDynamicsCommon.h>

namespace eng::physics {

// Whether a pair's contact manifold has a point where the two touch.
bool Touching(const btPersistentManifold& m);

struct WakeRule {
  btVector3 up{0, 0, 0};  // against gravity; zero: every touching body may rest on it
};

// Wakes the bodies touching `object` that may rest on it, all but those clearly below it: what
// rests on it must not hang in the air once it goes.
void WakeTouching(btCollisionWorld& world, const btCollisionObject& object, const WakeRule& rule);

// After every body of a step was read, with some carried along by a parent that moved: wakes
// what a carried body touched and may rest on it without riding along, as WakeTouching would
// for each of them. A box row's scroll carries dozens of bodies at once: one pass over the
// contacts costs less than a broadphase look around each of them.
void WakeWhatCarriedBodiesLeft(btDispatcher& dispatcher, const WakeRule& rule);

// After a step, for every sleeping body: what it touches now, and whether something touching it
// moves fast enough to wake it (BodyCore::Touched, TouchedNow, wakeAfterStep).
void NoteTouches(btDispatcher& dispatcher);

// After a step: a body about to fall asleep (BodyCore::sleepCandidate) stays awake while
// something touching it still moves.
void KeepStirredAwake(btDispatcher& dispatcher);

}  // namespace eng::physics
