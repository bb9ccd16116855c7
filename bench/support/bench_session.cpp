/*
 * Starts game sessions for the benchmarks and reads state back from them. The level and seed
 * passed in override those of the base config, and the hook runs before Start, so what it sets up
 * is there when the level begins. The field checks can then be polled between frames, and SpreadOf
 * condenses the collected timings.
 */
#include "bench/support/bench_session.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "game/level/level_view.h"
#include "game/play/object_pooler.h"
#include "game/play/selectable_object.h"
#include "game/play/sheet/google_sheets_loader.h"

namespace tripile::bench {

std::unique_ptr<GameSession> StartLevelSession(
    int level, std::uint64_t seed, const SessionConfig& base,
    const std::function<void(GameSession&)>& beforeStart) {
  // The session resets the class-wide state an earlier one left (game/scene/shared_state.h).
  SessionConfig c = base;
  c.seed = seed;
  c.seeded = true;
  c.game.fixedLevel = level;
  auto session = std::make_unique<GameSession>(c);
  if (beforeStart) beforeStart(*session);
  session->Start();
  return session;
}

bool PileAtRest(GameSession& session, float speed) {
  for (const SelectableObject* o : session.Level().Field()) {
    const eng::RigidBody* b = o->body;
    // Objects without a body count as resting, so an empty field is at rest too.
    if (!b || b->IsSleeping()) continue;
    if (glm::length(b->Velocity()) >= speed) return false;
  }
  return true;
}

int FieldAwakeCount(GameSession& session) {
  int awake = 0;
  for (const SelectableObject* o : session.Level().Field())
    if (o->body && !o->body->IsSleeping()) ++awake;
  return awake;
}

Spread SpreadOf(std::vector<double> samples) {
  Spread s;
  if (samples.empty()) return s;
  std::sort(samples.begin(), samples.end());
  const auto rank = [&](double q) {
    const auto n = static_cast<double>(samples.size());
    // Ranks count from 1: four samples at 0.5 give rank 2, index 1, the lower middle one.
    const auto i = static_cast<std::size_t>(std::max(1.0, std::ceil(q * n))) - 1;
    return samples[std::min(i, samples.size() - 1)];
  };
  s.median = rank(0.5);
  s.p99 = rank(0.99);
  s.max = samples.back();
  return s;
}

}  // namespace tripile::bench
