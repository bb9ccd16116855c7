// Play on the largest level, headless: how much faster than real time the autoplayer plays (the
// tool that balances levels plays all fifty), and what one frame of input, game logic and
// physics costs while it taps at the full pile.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/bench_session.h"
#include "engine/app/world.h"
#include "game/autoplay/autoplayer.h"

namespace {

using Clock = std::chrono::steady_clock;
using tripile::bench::kLargestLevel;
using tripile::bench::SpreadOf;
using tripile::bench::StartLevelSession;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The first `range(0)` game seconds of the level (the fullest pile), as game seconds played per
// real second.
void AutoplayerSpeed(benchmark::State& state) {
  const float seconds = static_cast<float>(state.range(0));
  double game = 0.0;
  double real = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto session = StartLevelSession(kLargestLevel, 1);
    tripile::Autoplayer player(*session);
    state.ResumeTiming();
    const auto start = Clock::now();
    const auto r = player.PlayCurrentLevel(seconds);
    real += std::chrono::duration<double>(Clock::now() - start).count();
    game += r.timeUsed;
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  state.counters["game_s_per_real_s"] = real > 0.0 ? game / real : 0.0;
}
BENCHMARK(AutoplayerSpeed)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

// Ten seconds of play on the full pile from the moment its pour has come to rest (every body
// asleep): the autoplayer's pace of taps, each frame (session.Frame: input, logic, physics,
// tweens) timed on its own; the choice of tap is the player's thinking and is left out.
void FrameWhileTapping(benchmark::State& state) {
  std::vector<double> ms;
  double choose = 0.0;
  int taps = 0;
  int looks = 0;
  std::vector<double> awake;
  double rested = 0.0;
  for (auto _ : state) {
    auto session = StartLevelSession(kLargestLevel, 1);
    tripile::Autoplayer player(*session);
    // From the moment the pour has come to rest: every body asleep.
    const double spawned = session->World().clock.Time();
    session->Frame(eng::World::kFixedStep);  // the spawned bodies enter the world
    while (session->World().physics.AwakeDynamicCount() > 0 &&
           session->World().clock.Time() - spawned < 10.0)
      session->Frame(eng::World::kFixedStep);
    rested = session->World().clock.Time() - spawned;
    ms.clear();
    auto frame = [&] {
      const auto start = Clock::now();
      session->Frame(eng::World::kFixedStep);
      ms.push_back(MillisecondsSince(start));
      awake.push_back(session->World().physics.AwakeDynamicCount());
    };
    constexpr int kFrames = 600;
    float sinceTap = player.tapInterval;
    while (static_cast<int>(ms.size()) < kFrames) {
      if (sinceTap >= player.tapInterval) {
        const auto start = Clock::now();
        const auto p = player.ChooseTap();
        choose += MillisecondsSince(start);
        ++looks;
        if (p) {
          session->PointerDown(*p);
          frame();
          frame();
          session->PointerUp(*p);
          frame();
          ++taps;
          sinceTap = 0.0f;
          continue;
        }
        sinceTap = player.tapInterval - 0.1f;
      }
      frame();
      sinceTap += eng::World::kFixedStep;
    }
  }
  const auto s = SpreadOf(ms);
  state.counters["median_ms"] = s.median;
  state.counters["p99_ms"] = s.p99;
  state.counters["max_ms"] = s.max;
  state.counters["taps"] = taps;
  state.counters["awake_median"] = SpreadOf(awake).median;
  state.counters["choose_ms"] = looks > 0 ? choose / looks : 0.0;
  state.counters["rested_after_s"] = rested;
}
BENCHMARK(FrameWhileTapping)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
