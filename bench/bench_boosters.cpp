// The boosters on the largest level (180 objects): the logic of the frame in which a magnet run
// starts and of the mix (each timed alone, the physics step of the frame left out), and how
// long the pile scattered by a mix takes to come to rest.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/bench_session.h"
#include "engine/app/world.h"
#include "engine/store/key_value_store.h"
#include "game/data/store_keys.h"
#include "game/collect/booster_manager.h"

namespace {

using Clock = std::chrono::steady_clock;
using tripile::bench::kLargestLevel;
using tripile::bench::PileAtRest;
using tripile::bench::SpreadOf;
using tripile::bench::StartLevelSession;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A settled full pile with the introductions done, so every booster can be pressed.
std::unique_ptr<tripile::GameSession> SettledLargest(std::uint64_t seed) {
  auto session = StartLevelSession(kLargestLevel, seed, {}, [](tripile::GameSession& s) {
    tripile::keys::Set(s.Store(), tripile::keys::kIntroductionsDone, 4);
  });
  session->Advance(2.0f);
  return session;
}

// The logic of the frame a booster's use starts in, on a settled largest level: the use as the
// button carries it out (stock, events, then the effect's first step), a fresh session each time.
void TimeBoosterStart(benchmark::State& state, void (tripile::BoosterManager::*use)()) {
  std::vector<double> ms;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto session = SettledLargest(seed++);
    auto& boosters = *session->Scene().Get<tripile::BoosterManager>();
    state.ResumeTiming();
    const auto start = Clock::now();
    (boosters.*use)();
    ms.push_back(MillisecondsSince(start));
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  const auto s = SpreadOf(ms);
  state.counters["median_ms"] = s.median;
  state.counters["max_ms"] = s.max;
}

// The magnet's choice, its pull out of the bar and the first step of its run.
void MagnetStart(benchmark::State& state) {
  TimeBoosterStart(state, &tripile::BoosterManager::UseMagnet);
}
BENCHMARK(MagnetStart)->Iterations(10)->Unit(benchmark::kMillisecond);

// The whole field thrown into a new pile.
void MixStart(benchmark::State& state) {
  TimeBoosterStart(state, &tripile::BoosterManager::UseMix);
}
BENCHMARK(MixStart)->Iterations(10)->Unit(benchmark::kMillisecond);

// Game seconds from the mix until every object of the field is slower than 0.05 units per second
// (or asleep), and the real time of the frames in between.
void PileAfterMix(benchmark::State& state) {
  std::vector<double> settle;
  std::vector<double> frameMs;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    auto session = SettledLargest(seed++);
    session->Scene().Get<tripile::BoosterManager>()->UseMix();
    double t = 0.0;
    // The mixed objects start from rest: the first frames set them falling.
    while (t < 10.0 && (t < 0.1 || !PileAtRest(*session, 0.05f))) {
      const auto start = Clock::now();
      session->Frame(eng::World::kFixedStep);
      frameMs.push_back(MillisecondsSince(start));
      t += eng::World::kFixedStep;
    }
    settle.push_back(t);
  }
  state.counters["rest_s_median"] = SpreadOf(settle).median;
  state.counters["rest_s_max"] = SpreadOf(settle).max;
  state.counters["frame_ms_p99"] = SpreadOf(frameMs).p99;
}
BENCHMARK(PileAfterMix)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
