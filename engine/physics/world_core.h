#pragma once
// The Bullet world behind a PhysicsWorld, with the settings every body reads from it.
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/parallel_dispatch.h"
#include "engine/physics/quick_separation.h"

namespace eng {
class SceneObject;
}

namespace eng::physics {

// How long a body must stay below its sleeping thresholds before it may sleep: longer than a
// body in the air ever stays that slow (the top of a bounce, under the default gravity, passes
// below 2 u/s for under 0.14 s), short enough that a woken neighbour is soon out of the step.
constexpr btScalar kStillSecondsBeforeSleep = 0.2f;

// Bullet's world with two hooks: after this step's contacts are found and before they are
// solved, sleeping bodies that something moving touches, or that lost a touch, wake, so that they
// take part in this very step as the moving bodies they are; and a body that leaves the world
// takes every contact that names it along.
class SteppingWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // Bullet keeps the contacts it predicted for fast bodies in a step (continuous collision)
  // until the next step begins, and leaves them in place when one of their bodies is removed
  // meanwhile: the world's list of contacts would name a body that may be freed before that
  // step, and any walk over the list between two steps would read it. They go with the body,
  // as its pairs' contacts do.
  void removeRigidBody(btRigidBody* body) override;

 protected:
  void calculateSimulationIslands() override;
};

// What the bodies below one parent read of it: its pose, scale and activity in the world.
struct ParentPose {
  const SceneObject* parent = nullptr;
  Mat4 toWorld{1.0f};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1.0f};
  bool active = false;
};

struct WorldCore {
  WorldCore();
  WorldCore(const WorldCore&) = delete;
  WorldCore& operator=(const WorldCore&) = delete;

  CollisionConfiguration config;
  ParallelDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  SteppingWorld world{&dispatcher, &broadphase, &solver, &config};
  LayerMatrix layers;
  ColliderCache colliders;
  Vec3 gravity{0.0f, 0.0f, 30.0f};
  float stepSeconds = 0.0f;  // of the step under way
  // While a step reads the scene (no game code runs meanwhile), each parent's pose is worked
  // out once: a box's walls and everything it holds share one, and the row above them.
  void BeginReadingScene();
  void EndReadingScene();
  const ParentPose& PoseOf(const SceneObject& parent);
  bool readingScene_ = false;
  std::vector<ParentPose> parentPoses_;
  ParentPose scratchPose_;
  btVector3 Up() const {
    const btVector3 g(gravity.x, gravity.y, gravity.z);
    return g.fuzzyZero() ? btVector3(0, 0, 0) : -g.normalized();
  }
};

}  // namespace eng::physics
