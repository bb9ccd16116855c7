// The screen flow's own costs, headless: the work of a screen switch into the largest level
// (clear the field, build the level, refresh the HUD and the boosters), as the fade's black
// moment runs it, and one frame of logic while the menu is shown.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/support/bench_session.h"
#include "engine/app/world.h"
#include "engine/store/key_value_store.h"
#include "game/data/store_keys.h"
#include "game/shell/ui_manager.h"

namespace {

using Clock = std::chrono::steady_clock;
using tripile::bench::kLargestLevel;
using tripile::bench::StartLevelSession;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Into the largest level again: what happens in the frame the fade reaches black.
void ScreenSwitchIntoLargestLevel(benchmark::State& state) {
  auto session = StartLevelSession(kLargestLevel, 1);
  auto& ui = *session->Scene().Get<tripile::UIManager>();
  for (auto _ : state) {
    session->Frame(eng::World::kFixedStep);  // frees the last level's box row
    const auto start = Clock::now();
    ui.StartLevel();
    session->Frame(0.0f);  // the HUD's refresh of the new level
    state.SetIterationTime(SecondsSince(start));
  }
}
BENCHMARK(ScreenSwitchIntoLargestLevel)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One frame of logic with the menu on screen: the lives countdown running, the ring at rest.
void MenuFrame(benchmark::State& state) {
  auto session = StartLevelSession(kLargestLevel, 1, {}, [](tripile::GameSession& s) {
    tripile::keys::Set(s.Store(), tripile::keys::kLives, 3);
  });
  auto& ui = *session->Scene().Get<tripile::UIManager>();
  ui.FromGameToMenu();
  session->Advance(2.0f);
  for (auto _ : state) {
    const auto start = Clock::now();
    session->Frame(eng::World::kFixedStep);
    state.SetIterationTime(SecondsSince(start));
  }
  state.counters["menu"] = ui.MenuShown() ? 1 : 0;
}
BENCHMARK(MenuFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
