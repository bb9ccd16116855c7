#pragma once
// What the benchmarks share: a headless game session on a chosen level, the pile checks, and
// percentiles of a run of timings.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/scene/game_session.h"

namespace tripile::bench {

// The largest built-in level: 12 types, 180 objects.
constexpr int kLargestLevel = 49;

// An in-memory session with `level` on the field (past the first-game flow), started; headless
// unless `base` brings a renderer. `beforeStart` runs on the made session just before Start.
// Class-wide state left by an earlier session in the same process is cleared first.
std::unique_ptr<GameSession> StartLevelSession(
    int level, std::uint64_t seed, const SessionConfig& base = {},
    const std::function<void(GameSession&)>& beforeStart = {});

// Every object of the field asleep or slower than `speed` (world units per second).
bool PileAtRest(GameSession& session, float speed);
int FieldAwakeCount(GameSession& session);

struct Spread {
  double median = 0.0;
  double p99 = 0.0;
  double max = 0.0;
};
// Nearest-rank percentiles; all zero for no samples.
Spread SpreadOf(std::vector<double> samples);

}  // namespace tripile::bench
