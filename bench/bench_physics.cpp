// The physics engine alone, without the game: a walled tray and a pile of 180 bodies of mixed
// shapes poured onto it in layers. Steps of the settled pile, and the pour from the start.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/geometry/shape.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kPile = 180;
constexpr float kFloorZ = 3.0f;  // gravity pulls along +z, into the tray

// Nine shapes come back. The body loop in Tray picks them by index modulo the size, so adding or
// removing one changes the mix of the pile.
std::vector<eng::ShapeDesc> Shapes() {
  using eng::Primitive;
  auto one = [](Primitive p, eng::Vec3 size) {
    return eng::ShapeDesc{{eng::ShapePart{.primitive = p, .size = size}}};
  };
  eng::ShapeDesc dumbbell;
  for (const float x : {-0.5f, 0.5f})
    dumbbell.parts.push_back(
        {.primitive = Primitive::Sphere, .size = eng::Vec3{0.35f}, .offset = {x, 0.0f, 0.0f}});
  dumbbell.parts.push_back({.primitive = Primitive::Cylinder,
                            .size = {0.2f, 0.6f, 0.0f},
                            .rotationDeg = {0.0f, 0.0f, 90.0f}});
  return {one(Primitive::Sphere, {0.6f, 0.0f, 0.0f}),
          one(Primitive::Box, eng::Vec3{1.1f}),
          one(Primitive::Cylinder, {0.5f, 1.2f, 0.0f}),
          one(Primitive::Cone, {0.6f, 1.2f, 0.0f}),
          one(Primitive::Capsule, {0.4f, 0.8f, 0.0f}),
          one(Primitive::Prism, {0.6f, 1.0f, 0.0f}),
          one(Primitive::Torus, {0.8f, 0.35f, 0.0f}),
          one(Primitive::Star, {1.4f, 0.55f, 0.45f}),
          dumbbell};
}

struct Tray {
  eng::Scene scene;
  // Built from the scene, so it must stay declared after it: members are constructed in this order
  // and destroyed in reverse.
  eng::PhysicsWorld world{scene};

  Tray() {
    struct Slab {
      eng::Vec3 centre;
      eng::Vec3 half;
    };
    // Centre and half extents: the floor spans z 3 to 4, so its upper face lies at kFloorZ. The
    // walls' inner faces are at x = ±5 and y = ±6, and they reach up to z = -9, above the highest
    // layer at -4.4.
    const Slab slabs[] = {
        {{0.0f, 0.0f, kFloorZ + 0.5f}, {6.0f, 7.0f, 0.5f}},
        {{-5.5f, 0.0f, 0.0f}, {0.5f, 7.0f, kFloorZ + 6.0f}},
        {{5.5f, 0.0f, 0.0f}, {0.5f, 7.0f, kFloorZ + 6.0f}},
        {{0.0f, -6.5f, 0.0f}, {6.0f, 0.5f, kFloorZ + 6.0f}},
        {{0.0f, 6.5f, 0.0f}, {6.0f, 0.5f, kFloorZ + 6.0f}},
    };
    for (const Slab& s : slabs) {
      eng::SceneObject& o = scene.Create("Wall");
      o.SetPosition(s.centre);
      world.AddStaticBox(o, s.half);
    }
    const std::vector<eng::ShapeDesc> shapes = Shapes();
    // The fixed seed gives every Tray the same rotations and scales, so runs start from the same
    // pile.
    eng::Random random(1);
    for (int i = 0; i < kPile; ++i) {
      eng::SceneObject& o = scene.Create("Body");
      // A layer is 6 by 7 bodies, 1.6 apart. Body 100 is in layer 2, column 4, row 2, which puts
      // it at (2.4, -1.6, -1.2).
      const int layer = i / 42;
      o.SetPosition({static_cast<float>(i % 6) * 1.6f - 4.0f,
                     static_cast<float>((i / 6) % 7) * 1.6f - 4.8f,
                     kFloorZ - 1.0f - static_cast<float>(layer) * 1.6f});
      o.SetRotation(eng::EulerDegrees(
          {random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)}));
      o.SetLocalScale(eng::Vec3{random.Range(0.85f, 1.15f)});
      world.AddBody(o, shapes[static_cast<std::size_t>(i) % shapes.size()], {});
    }
  }

  void Run(int steps) {
    for (int i = 0; i < steps; ++i) world.Step(kDt);
  }
};

void BM_StepSettledPile(benchmark::State& state) {
  Tray tray;
  // Three simulated seconds, outside the timing, let the pile fall first.
  tray.Run(180);
  for (auto _ : state) tray.world.Step(kDt);
  state.counters["awake"] = tray.world.AwakeDynamicCount();
}
BENCHMARK(BM_StepSettledPile)->Unit(benchmark::kMicrosecond);

// The first second of the pour, per step.
void BM_StepPouringPile(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto tray = std::make_unique<Tray>();
    state.ResumeTiming();
    tray->Run(60);
    state.PauseTiming();
    // Destroyed while the timer is paused; left to the end of the scope, the teardown would be
    // timed.
    tray.reset();
    state.ResumeTiming();
  }
  // Counts steps as items, since the reported time covers all 60 steps of an iteration.
  state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_StepPouringPile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
