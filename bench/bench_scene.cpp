// The scene's own costs, headless: the whole start-up of a session, building every pool, and
// putting the largest level on the field again (ClearField, then SpawnLevel). Each is timed by
// hand around exactly the measured call, so the set-up between iterations does not count.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/support/bench_session.h"
#include "engine/app/world.h"
#include "game/collect/countdown_presenter.h"
#include "game/level/level_controller.h"
#include "game/play/object_pooler.h"
#include "game/level/spawner.h"

namespace {

using Clock = std::chrono::steady_clock;
using tripile::bench::kLargestLevel;
using tripile::bench::StartLevelSession;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// From nothing to the first level on the field: meshes, pools, screens, the level.
void SessionStart(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = Clock::now();
    auto session = StartLevelSession(kLargestLevel, 1);
    state.SetIterationTime(SecondsSince(start));
    benchmark::DoNotOptimize(session.get());
  }
}
BENCHMARK(SessionStart)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

// Every pool of a real scene, built by a second pooler with the same templates: the copies go
// into the live scene and physics world, as the first build's did.
void BuildPools(benchmark::State& state) {
  int copies = 0;
  for (auto _ : state) {
    auto session = StartLevelSession(kLargestLevel, 1);
    tripile::ObjectPooler& live = *session->Scene().pooler;
    tripile::ObjectPooler pooler(session->World().scene);
    pooler.pools = live.pools;
    const auto start = Clock::now();
    pooler.BuildPools();
    state.SetIterationTime(SecondsSince(start));
    copies = 0;
    for (const auto& [tag, queue] : pooler.poolDictionary) copies += static_cast<int>(queue.size());
  }
  state.counters["copies"] = copies;
}
BENCHMARK(BuildPools)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

// The largest level taken off the field and built again, as a restart does. Between
// iterations one frame frees the old box row and the old countdown is stopped.
void ClearAndSpawnLargestLevel(benchmark::State& state) {
  auto session = StartLevelSession(kLargestLevel, 1);
  tripile::GameScene& scene = session->Scene();
  for (auto _ : state) {
    scene.Get<tripile::CountdownPresenter>()->Stop();
    session->Frame(eng::World::kFixedStep);
    const auto start = Clock::now();
    scene.Get<tripile::LevelController>()->ClearField();
    scene.Get<tripile::Spawner>()->SpawnLevel();
    state.SetIterationTime(SecondsSince(start));
  }
  state.counters["objects"] = static_cast<double>(session->Level().Rules().Field().size());
}
BENCHMARK(ClearAndSpawnLargestLevel)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
