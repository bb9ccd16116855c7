// The pile of the game's largest level (180 objects of 12 types) in a real headless session:
// one fixed physics step of the settled pile, the worst of 600 steps in a row, the steps of the
// pour, and how long the pile takes to come to rest. The settled pile is the one a player taps
// at: the level spawned, then three seconds of game.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/support/bench_session.h"
#include "engine/app/world.h"
#include "engine/physics/physics_world.h"

namespace {

using Clock = std::chrono::steady_clock;
using tripile::bench::FieldAwakeCount;
using tripile::bench::kLargestLevel;
using tripile::bench::SpreadOf;
using tripile::bench::StartLevelSession;

constexpr float kSettleSeconds = 3.0f;
constexpr float kRestSpeed = 0.05f;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Each run pours its own pile.
std::uint64_t NextSeed() {
  static std::uint64_t seed = 0;
  return ++seed;
}

void SetSpread(benchmark::State& state, const std::vector<double>& ms) {
  const auto s = SpreadOf(ms);
  state.counters["median_ms"] = s.median;
  state.counters["p99_ms"] = s.p99;
  state.counters["max_ms"] = s.max;
}

void SettledPileStep(benchmark::State& state) {
  auto session = StartLevelSession(kLargestLevel, NextSeed());
  session->Advance(kSettleSeconds);
  eng::PhysicsWorld& physics = session->World().physics;
  const int awake = FieldAwakeCount(*session);
  for (auto _ : state) physics.Step(eng::World::kFixedStep);
  state.counters["awake_at_start"] = awake;
  state.counters["awake_at_end"] = FieldAwakeCount(*session);
  state.counters["world_awake"] = physics.AwakeDynamicCount();
}
BENCHMARK(SettledPileStep)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// 600 consecutive steps (ten seconds of game) of the settled pile, each timed on its own.
void SettledPileWorstOf600(benchmark::State& state) {
  auto session = StartLevelSession(kLargestLevel, NextSeed());
  session->Advance(kSettleSeconds);
  eng::PhysicsWorld& physics = session->World().physics;
  std::vector<double> ms;
  for (auto _ : state) {
    ms.clear();
    for (int i = 0; i < 600; ++i) {
      const auto start = Clock::now();
      physics.Step(eng::World::kFixedStep);
      ms.push_back(MillisecondsSince(start));
    }
  }
  SetSpread(state, ms);
  state.counters["awake_at_end"] = FieldAwakeCount(*session);
}
BENCHMARK(SettledPileWorstOf600)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first three seconds after the spawn, while 180 bodies fall onto each other; with
// `range(0)` 0 every convex pair is searched every step, as Bullet alone does (the pair
// shortcut off), to show what the shortcut saves on the same machine and load.
void PourSteps(benchmark::State& state) {
  std::vector<double> ms;
  for (auto _ : state) {
    auto session = StartLevelSession(kLargestLevel, NextSeed());
    eng::PhysicsWorld& physics = session->World().physics;
    physics.SetPairShortcut(state.range(0) != 0);
    ms.clear();
    const int steps = static_cast<int>(kSettleSeconds / eng::World::kFixedStep);
    for (int i = 0; i < steps; ++i) {
      const auto start = Clock::now();
      physics.Step(eng::World::kFixedStep);
      ms.push_back(MillisecondsSince(start));
    }
  }
  SetSpread(state, ms);
}
BENCHMARK(PourSteps)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// Game seconds from the spawn until every object of the field is asleep or slower than
// kRestSpeed and stays so for a quarter of a second (the top of a bounce does not count).
void PileSettleTime(benchmark::State& state) {
  constexpr int kHoldFrames = 15;
  constexpr double kLimitSeconds = 10.0;
  double settledAt = -1.0;
  int awakeThen = 0;
  for (auto _ : state) {
    auto session = StartLevelSession(kLargestLevel, NextSeed());
    const eng::FrameClock& clock = session->World().clock;
    const double spawnedAt = clock.Time();
    int still = 0;
    settledAt = -1.0;
    // Before the first step every body is at rest by definition, so the watch starts after it.
    session->Frame(eng::World::kFixedStep);
    while (clock.Time() - spawnedAt < kLimitSeconds && still < kHoldFrames) {
      if (tripile::bench::PileAtRest(*session, kRestSpeed)) {
        if (still++ == 0) {
          settledAt = clock.Time() - spawnedAt;
          awakeThen = FieldAwakeCount(*session);
        }
      } else {
        still = 0;
        settledAt = -1.0;
      }
      session->Frame(eng::World::kFixedStep);
    }
  }
  // -1: not at rest within the limit.
  state.counters["settle_s"] = settledAt;
  state.counters["awake_then"] = awakeThen;
}
BENCHMARK(PileSettleTime)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
