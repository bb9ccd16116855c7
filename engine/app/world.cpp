/*
 * Runs the game's systems in a fixed order each frame, with physics in fixed steps fed from
 * accumulated frame time.
 */
#include "engine/app/world.h"

#include <cmath>

#include "engine/net/http_client.h"

namespace eng {

World::World() { RoutineScheduler::SetCurrent(&routines); }

World::~World() {
  // Another world may have become current since; its scheduler is left in place.
  if (&RoutineScheduler::Current() == &routines) RoutineScheduler::SetCurrent(nullptr);
}

void World::Frame(float dt) {
  RoutineScheduler::SetCurrent(&routines);
  clock.Advance(dt);
  if (http) http->Pump();

  // Bounded so that a long stall (a breakpoint, a slow disk) does not spiral.
  accumulator_ += dt;
  int steps = 0;
  // The tolerance keeps rounding from delaying a step that is due.
  while (accumulator_ + 1e-6f >= kFixedStep && steps < 8) {
    physics.Step(kFixedStep);
    accumulator_ -= kFixedStep;
    ++steps;
  }
  // A 0.5 s stall runs 8 steps, about 0.133 s, and drops the rest.
  if (steps == 8) accumulator_ = 0.0f;

  scene.UpdateAll(dt);
  routines.Tick(clock.Time(), clock.FrameCount());
  tweens.Tick(dt);
  scene.LateUpdateAll(dt);
  particles.Update(dt);
  if (draw) draw();
  routines.RunEndOfFrame();
  scene.CollectDestroyed();
  input.BeginFrame();
}

void World::Advance(float seconds, float step) {
  const int frames = static_cast<int>(std::lround(seconds / step));
  for (int i = 0; i < frames; ++i) Frame(step);
}

}  // namespace eng
