/*
 * Plays a level with the autoplayer and times each frame on its own. The tap rhythm runs on
 * simulated time, a fixed step a frame, so a slow machine plays the same game as a fast one. The
 * timings are kept in order until the run ends, then averaged, sorted and ranked.
 */
#include "bench/support/frame_costs.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <vector>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "bench/support/bench_session.h"
#include "engine/app/world.h"
#include "engine/scene/scene_object.h"
#include "game/autoplay/autoplayer.h"
#include "game/level/level_view.h"
#include "game/play/selectable_object.h"

namespace tripile::bench {
namespace {

double Rank(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0.0;
  const auto n = static_cast<double>(sorted.size());
  const auto i = static_cast<std::size_t>(std::max(1.0, std::ceil(q * n))) - 1;
  return sorted[std::min(i, sorted.size() - 1)];
}

}  // namespace

std::string FrameCosts::ToJson() const {
  nlohmann::ordered_json j;
  j["frames"] = frames;
  j["taps"] = taps;
  j["medianMs"] = medianMs;
  j["p90Ms"] = p90Ms;
  j["p99Ms"] = p99Ms;
  j["maxMs"] = maxMs;
  j["meanMs"] = meanMs;
  j["fieldAtEnd"] = fieldAtEnd;
  return j.dump();
}

FrameCosts MeasureLevelFrames(int level, int frames, std::uint64_t seed) {
  using Clock = std::chrono::steady_clock;
  auto session = StartLevelSession(level, seed);
  Autoplayer player(*session);
  std::vector<double> ms;
  // A negative count would turn into a huge size in the cast, hence the clamp to zero.
  ms.reserve(static_cast<std::size_t>(std::max(frames, 0)));
  FrameCosts c;
  auto frame = [&] {
    const auto start = Clock::now();
    session->Frame(eng::World::kFixedStep);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  };
  float sinceTap = 0.0f;
  // A tap records two frames before the next check, so a run may end one over: asked for 10 with 9
  // recorded, it can return 11.
  while (static_cast<int>(ms.size()) < frames) {
    if (sinceTap >= player.tapInterval) {
      // Without a tap to make, sinceTap keeps growing and the player is asked again after the next
      // frame.
      if (const auto p = player.ChooseTap()) {
        session->PointerDown(*p);
        frame();
        frame();
        session->PointerUp(*p);
        ++c.taps;
        sinceTap = 0.0f;
        continue;
      }
    }
    frame();
    sinceTap += eng::World::kFixedStep;
  }
  c.frames = static_cast<int>(ms.size());
  for (const SelectableObject* o : session->Level().Field()) {
    const eng::Vec3 p = o->gameObject()->Position();
    c.fieldAtEnd += fmt::format("{} {:.6f} {:.6f} {:.6f};", o->objectType, p.x, p.y, p.z);
  }
  if (!ms.empty()) c.meanMs = std::accumulate(ms.begin(), ms.end(), 0.0) / ms.size();
  // Rank and back() below both rely on ascending order.
  std::sort(ms.begin(), ms.end());
  c.medianMs = Rank(ms, 0.5);
  c.p90Ms = Rank(ms, 0.9);
  c.p99Ms = Rank(ms, 0.99);
  c.maxMs = ms.empty() ? 0.0 : ms.back();
  return c;
}

}  // namespace tripile::bench
