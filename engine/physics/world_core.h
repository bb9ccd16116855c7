#pragma once
// The Bullet world behind a PhysicsWorld, with the settings every body reads from it.
#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/quick_separation.h"

namespace eng::physics {

// How long a body must stay below its sleeping thresholds before it may sleep: longer than a
// body in the air ever stays that slow (the top of a bounce, under the default gravity, passes
// below 2 u/s for under 0.14 s), short enough that a woken neighbour is soon out of the step.
constexpr btScalar kStillSecondsBeforeSleep = 0.2f;

// Bullet's world with one hook: after this step's contacts are found and before they are solved,
// sleeping bodies that something moving touches, or that lost a touch, wake, so that they take
// part in this very step as the moving bodies they are.
class SteppingWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void calculateSimulationIslands() override;
};

struct WorldCore {
  WorldCore();
  WorldCore(const WorldCore&) = delete;
  WorldCore& operator=(const WorldCore&) = delete;

  CollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  SteppingWorld world{&dispatcher, &broadphase, &solver, &config};
  LayerMatrix layers;
  Vec3 gravity{0.0f, 0.0f, 30.0f};
  float stepSeconds = 0.0f;  // of the step under way
  btVector3 Up() const {
    const btVector3 g(gravity.x, gravity.y, gravity.z);
    return g.fuzzyZero() ? btVector3(0, 0, 0) : -g.normalized();
  }
};

}  // namespace eng::physics
