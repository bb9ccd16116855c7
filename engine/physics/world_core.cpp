#include <cstdlib>
#include "engine/physics/world_core.h"

namespace eng::physics {

// How long a body must stay below its sleeping thresholds before it may sleep. Bullet keeps it
// process-wide; its own two seconds would keep a settled pile awake long after it stopped.
const btScalar kStillSecondsBeforeSleep = std::getenv("DT") ? std::atof(std::getenv("DT")) : 0.4f;

WorldCore::WorldCore() {
  gDeactivationTime = kStillSecondsBeforeSleep;
  // Gravity is handed to each body (see BodyCore), so the world's own is never used.
  world.setGravity(btVector3(0, 0, 0));
  // Sleeping piles and walls keep their bounds; whatever moves them updates them.
  world.setForceUpdateAllAabbs(false);
  if (std::getenv("FD")) world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  if (std::getenv("ERP")) world.getSolverInfo().m_erp = std::atof(std::getenv("ERP"));
  if (std::getenv("IT")) world.getSolverInfo().m_numIterations = std::atoi(std::getenv("IT"));
}

}  // namespace eng::physics
