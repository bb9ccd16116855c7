#pragma once
// The running game world: scene, physics, routines, tweens, particles, clocks and input, and the
// one frame that ties them together. The same world runs in a window, headless, and in tests;
// only the clock source and the renderer differ.
//
// One frame, in this order:
//   0. finished HTTP requests are delivered (main thread)
//   1. input events (fed to `input` by the window loop, a test or the autoplayer)
//   2. fixed physics steps of 1/60 s, accumulated from frame time
//   3. Update of every behaviour, in scene order
//   4. routines whose wait is over
//   5. tweens
//   6. LateUpdate of every behaviour
//   7. particles, then drawing (the `draw` hook)
//   8. end-of-frame routines; destroyed objects are freed; input edges are cleared
#include <functional>
#include <memory>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace eng {

class HttpClient;

class World {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Runs one frame of `dt` seconds of game time.
  void Frame(float dt);
  // Runs frames of 1/60 s until `seconds` of game time have passed.
  void Advance(float seconds, float step = kFixedStep);

  // The game's one generator: every random draw of a run, the particles' included, comes from
  // it, so a seed makes the run repeat.
  Random random;
  Scene scene;
  PhysicsWorld physics{scene};
  ParticleSystem particles{scene, random};
  TweenManager tweens;
  RoutineScheduler routines;
  FrameClock clock;
  Input input;
  HttpClient* http = nullptr;
  std::function<void()> draw;
  // Frames per second the window loop aims for (it never runs faster); the game asks for 60.
  int targetFrameRate = 60;

 private:
  float accumulator_ = 0.0f;
};

}  // namespace eng
