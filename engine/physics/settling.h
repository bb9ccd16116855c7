#pragma once
// Piles come to rest. A body that has stayed still (below its sleeping thresholds) for a moment
// while touching something is braked a little every step, as if held by a firm grip at low
// speed: a poured pile stops creeping and rolling soon after it lands, and can go to sleep.
// Moving bodies and bodies in the air are left alone, so falls, tumbles and pushes look right.
#include <btBulletDynamicsCommon.h>

namespace eng::physics {

// `gravity` is the world's gravity magnitude; the brake is a share of it.
void SettleTouchingBodies(btDiscreteDynamicsWorld& world, float gravity, float dt);

}  // namespace eng::physics
