#include "engine/physics/world_core.h"

namespace eng::physics {

// How long a body must stay below its sleeping thresholds before it may sleep. Bullet keeps it
// process-wide; its own two seconds would keep a settled pile awake long after it stopped.
constexpr btScalar kStillSecondsBeforeSleep = 0.3f;

WorldCore::WorldCore() {
  gDeactivationTime = kStillSecondsBeforeSleep;
  // Gravity is handed to each body (see BodyCore), so the world's own is never used.
  world.setGravity(btVector3(0, 0, 0));
  // Sleeping piles and walls keep their bounds; whatever moves them updates them.
  world.setForceUpdateAllAabbs(false);
  // A pile of light objects resting on each other needs fewer solver passes than stacks of
  // crates; six keep it steady at a little over half the cost of the default ten.
  world.getSolverInfo().m_numIterations = 6;
}

}  // namespace eng::physics
