#pragma once
// The Bullet world behind a PhysicsWorld, with the settings every body reads from it.
#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"
#include "engine/physics/layer_matrix.h"

namespace eng::physics {

struct WorldCore {
  WorldCore();
  WorldCore(const WorldCore&) = delete;
  WorldCore& operator=(const WorldCore&) = delete;

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  LayerMatrix layers;
  Vec3 gravity{0.0f, 0.0f, 30.0f};
};

}  // namespace eng::physics
