#pragma once
// Piles settle: a slow body resting on something loses a share of its motion every step, so a
// poured pile comes to rest (and sleeps) soon after it lands instead of creeping and rolling for
// seconds. Fast bodies and bodies in the air are left alone.
#include <btBulletDynamicsCommon.h>

namespace eng::physics {

struct SettleRule {
  float slowSpeed;  // below this speed and ...
  float slowSpin;   // ... this spin a touching body is slowed ...
  float rate;       // ... by this rate, per second (velocity *= exp(-rate * dt))
};

void SettleTouchingBodies(btDiscreteDynamicsWorld& world, const SettleRule& rule, float dt);

}  // namespace eng::physics
