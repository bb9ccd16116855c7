// Random play against the level's rules alone: thousands of seeded runs of picks, landings in
// any order, removals at any pace, undos, magnet runs, freezes, the pause, the countdown running
// out and the rescues, with the whole state checked after every action. A broken rule names the
// seed and the step, so the run can be replayed.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/rules/level_rules.h"
#include "support/rules_invariants.h"
#include "support/scripted_level.h"

namespace tripile::testing {
namespace {

constexpr int kSeeds = 4000;
constexpr int kSteps = 160;

using rules::ObjectId;
using rules::RuleEvents;

class RandomRules {
 public:
  // `trace`: every step is printed, for replaying a seed.
  RandomRules(std::uint32_t seed, bool trace) : rng_(seed), s_(MakeLevel(rng_)), trace_(trace) {}

  std::string Play() {
    if (std::string v = RulesViolation(s_.level()); !v.empty()) return "at start: " + v;
    for (int step = 0; step < kSteps; ++step) {
      if (s_.level().Won()) break;
      std::string what;
      const RuleEvents events = Act(what);
      std::string v = EventsViolation(s_.level(), events);
      if (v.empty()) v = RulesViolation(s_.level());
      if (trace_)
        std::fprintf(stderr, "%d %s: %s | bar %s\n", step, what.c_str(), s_.Say(events).c_str(),
                     s_.Cells().c_str());
      if (!v.empty())
        return "step " + std::to_string(step) + " (" + what + ": " + s_.Say(events) + "): " + v;
    }
    return "";
  }

 private:
  static int Roll(std::mt19937& rng, int n) {
    return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng);
  }
  int Roll(int n) { return Roll(rng_, n); }
  // Three to seven types of 3, 6 or 9 objects, and 5 to 64 seconds.
  static ScriptedLevel MakeLevel(std::mt19937& rng) {
    const int types = 3 + Roll(rng, 5);
    const int perType = 3 * (1 + Roll(rng, 3));
    const int seconds = 5 + Roll(rng, 60);
    return ScriptedLevel(types, perType, seconds);
  }

  template <typename T>
  T Any(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Roll(static_cast<int>(v.size())))];
  }

  RuleEvents Act(std::string& what) {
    rules::LevelRules& level = s_.level();
    // The clear-bar rescue returns one object a step, with the rest of the level going on.
    if (clearing_ > 0) {
      what = "clear a cell";
      --clearing_;
      return Collect(level.ReturnLast(), clearing_ == 0 ? level.EndClearBar() : RuleEvents{});
    }
    const int roll = Roll(100);
    if (level.Failed() && roll < 30) {
      if (Roll(2) == 0) {
        what = "add time";
        return s_.AddTime();
      }
      what = "clear the bar";
      clearing_ = static_cast<int>(level.Landed().size());
      if (clearing_ == 0) return Collect(level.BeginClearBar(), level.EndClearBar());
      return level.BeginClearBar();
    }
    if (roll < 30) {
      // A tap: only while the field takes taps; now and then the game's own pick (an
      // introduction's), which the block does not hold back, though never during a magnet run.
      const std::vector<ObjectId> free = s_.FreeOnField();
      const bool gamePick = !level.MagnetRunning() && Roll(10) == 0;
      if (!free.empty() && (!level.TouchBlocked() || gamePick)) {
        what = "place";
        return s_.Place(Any(free));
      }
    } else if (roll < 58) {
      if (!s_.Flying().empty()) {
        what = "land";
        return s_.Land(Any(s_.Flying()));
      }
    } else if (roll < 72) {
      what = "removal step";
      return s_.RemovalStep();
    } else if (roll < 78) {
      if (!level.Failed()) {
        what = "undo";
        return s_.Undo();
      }
    } else if (roll < 80) {
      if (!level.Failed()) {
        what = "magnet";
        return s_.Magnet(Roll(3));
      }
    } else if (roll < 88) {
      what = "magnet step";
      return s_.MagnetStep();
    } else if (roll < 90) {
      what = "freeze";
      ++freezes_;
      return level.BeginFreeze();
    } else if (roll < 92) {
      if (freezes_ > 0) {
        what = "freeze ends";
        --freezes_;
        return level.EndFreeze();
      }
    } else if (roll < 94) {
      what = paused_ ? "resume" : "pause";
      paused_ = !paused_;
      return paused_ ? level.HoldCountdown() : level.ReleaseCountdown();
    }
    what = "a second";
    return s_.Tick();
  }

  static RuleEvents Collect(RuleEvents a, const RuleEvents& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  std::mt19937 rng_;
  ScriptedLevel s_;
  int clearing_ = 0;
  int freezes_ = 0;
  bool paused_ = false;
  bool trace_ = false;
};

// TRIPILE_RULES_SEED=N replays seed N alone and prints its steps.
TEST(RulesInvariant, RandomPlayKeepsTheBarTheListsAndTheFlagsConsistent) {
  const char* replay = std::getenv("TRIPILE_RULES_SEED");
  const std::uint32_t first = replay ? static_cast<std::uint32_t>(std::stoul(replay)) : 1;
  const std::uint32_t last = replay ? first : kSeeds;
  int failures = 0;
  for (std::uint32_t seed = first; seed <= last && failures < 5; ++seed) {
    RandomRules run(seed, replay != nullptr);
    const std::string v = run.Play();
    EXPECT_EQ(v, "") << "seed " << seed;
    if (!v.empty()) ++failures;
  }
}

}  // namespace
}  // namespace tripile::testing
