// The physics of the largest level's pile (180 objects): one fixed step of the settled pile, the
// worst of 600 steps in a row, the pour itself, and how long the pile takes to come to rest.
// The settled pile is the one a player taps at: the level spawned, then three seconds of game.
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

// Each repetition pours its own pile.
std::uint64_t NextSeed() {
  static std::uint64_t seed = 0;
  return ++seed;
}

void SettledPileStep(benchmark::State& state) {
  auto session = StartLevelSession(kLargestLevel, NextSeed());
  session->Advance(kSettleSeconds);
  eng::PhysicsWorld& physics = session->World().physics;
  for (auto _ : state) physics.Step(eng::World::kFixedStep);
  state.counters["awake"] = FieldAwakeCount(*session);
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
  const auto s = SpreadOf(ms);
  state.counters["median_ms"] = s.median;
  state.counters["p99_ms"] = s.p99;
  state.counters["max_ms"] = s.max;
}
BENCHMARK(SettledPileWorstOf600)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first three seconds after the spawn, while 180 bodies fall onto each other.
void PourSteps(benchmark::State& state) {
  std::vector<double> ms;
  for (auto _ : state) {
    state.PauseTiming();
    auto session = StartLevelSession(kLargestLevel, NextSeed());
    eng::PhysicsWorld& physics = session->World().physics;
    state.ResumeTiming();
    ms.clear();
    const int steps = static_cast<int>(kSettleSeconds / eng::World::kFixedStep);
    for (int i = 0; i < steps; ++i) {
      const auto start = Clock::now();
      physics.Step(eng::World::kFixedStep);
      ms.push_back(MillisecondsSince(start));
    }
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  const auto s = SpreadOf(ms);
  state.counters["median_ms"] = s.median;
  state.counters["p99_ms"] = s.p99;
  state.counters["max_ms"] = s.max;
}
BENCHMARK(PourSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

// Game seconds from the spawn until every object of the field is asleep or slower than
// kRestSpeed, and stays so for a quarter of a second (a bounce's top does not count).
void PileSettleTime(benchmark::State& state) {
  double settledAt = -1.0;
  int awakeThen = 0;
  for (auto _ : state) {
    auto session = StartLevelSession(kLargestLevel, NextSeed());
    const double spawnedAt = session->World().clock.Time();
    constexpr int kHoldFrames = 15;
    constexpr float kLimitSeconds = 10.0f;
    int still = 0;
    int frame = 0;
    settledAt = -1.0;
    // The first frame sets the pile falling; before it every body is at rest by definition.
    session->Frame(eng::World::kFixedStep);
    while (session->World().clock.Time() - spawnedAt < kLimitSeconds) {
      ++frame;
      if (tripile::bench::PileAtRest(*session, kRestSpeed)) {
        if (still++ == 0) {
          settledAt = session->World().clock.Time() - spawnedAt;
          awakeThen = FieldAwakeCount(*session);
        }
        if (still >= kHoldFrames) break;
      } else {
        still = 0;
        settledAt = -1.0;
      }
      session->Frame(eng::World::kFixedStep);
    }
    benchmark::DoNotOptimize(frame);
  }
  // -1: not at rest within the limit.
  state.counters["settle_s"] = settledAt;
  state.counters["awake_then"] = awakeThen;
}
BENCHMARK(PileSettleTime)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
