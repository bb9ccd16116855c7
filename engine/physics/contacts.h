#pragma once
// Questions about the contacts Bullet keeps between pairs of bodies.
#include <btBulletDynamicsCommon.h>

namespace eng::physics {

// Whether a pair's contact manifold has a point where the two touch.
bool Touching(const btPersistentManifold& m);

// Wakes every body touching `object`: what rests on it must not hang in the air once it goes.
void WakeTouching(btDispatcher& dispatcher, const btCollisionObject& object);

}  // namespace eng::physics
