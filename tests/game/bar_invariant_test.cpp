// Random play against the bar's bookkeeping: seeded runs of taps, direct sends at odd moments,
// waits, undos and rescues, with the whole state checked after every frame. A broken rule names
// the seed and the step, so the run can be replayed.
#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/autoplay/autoplayer.h"
#include "game/collect/bar_presenter.h"
#include "game/play/layers.h"
#include "game/level/level_controller.h"
#include "game/play/selectable_object.h"
#include "game/shell/ui_manager.h"
#include "support/bar_invariants.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

constexpr int kSeeds = 30;
constexpr int kSteps = 50;

class RandomRun {
 public:
  explicit RandomRun(std::uint64_t seed)
      : f_({.level = 2 + static_cast<int>(seed % 4), .seed = seed}),
        rng_(static_cast<std::mt19937::result_type>(seed)) {
    level_ = f_.Field();
  }

  // Plays; returns "" or the first broken rule with its step.
  std::string Play() {
    if (std::string v = BarViolation(f_, level_); !v.empty()) return "at start: " + v;
    for (step_ = 0; step_ < kSteps; ++step_) {
      if (f_.Field().empty()) break;  // won
      const std::string what = Act();
      if (!violation_.empty()) return violation_;
      if (std::string v = BarViolation(f_, level_); !v.empty())
        return "step " + std::to_string(step_) + " (" + what + "): " + v;
    }
    return "";
  }

 private:
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  SelectableObject* AnyResting() {
    const Objects resting = RestingObjects(f_);
    if (resting.empty()) return nullptr;
    return resting[static_cast<std::size_t>(Roll(static_cast<int>(resting.size())))];
  }

  // Frames one by one, checked after each.
  void Frames(int n) {
    for (int i = 0; i < n && violation_.empty(); ++i) {
      f_.Frames(1);
      if (std::string v = BarViolation(f_, level_); !v.empty())
        violation_ = "step " + std::to_string(step_) + ", frame " + std::to_string(i) + ": " + v;
    }
  }

  std::string Act() {
    if (f_.ui().RescueShown() && Roll(2) == 0) {
      f_.PressControl("RescuePay");
      return "rescue";
    }
    const int roll = Roll(100);
    if (roll < 30 && !f_.ui().RescueShown()) {
      for (int attempt = 0; attempt < 4; ++attempt) {
        SelectableObject* o = AnyResting();
        if (!o) break;
        if (auto p = TapPointOf(f_.session(), *o)) {
          f_.Tap(*p, 1 + Roll(3));
          return "tap";
        }
      }
    } else if (roll < 60) {
      // The release's own call on any free object, bypassing the pointer; only while the
      // pointer would be let through.
      if (SelectableObject* o = AnyResting(); o && !f_.view().TouchBlocked()) {
        f_.level().SendToBar(*o);
        return "send";
      }
    } else if (roll < 72 && !f_.ui().RescueShown()) {
      // The undo booster; the rescue offer covers its button.
      f_.level().ReturnLastObject(false);
      return "undo";
    }
    const int n = Roll(21);
    Frames(n);
    return "wait " + std::to_string(n);
  }

  GameFixture f_;
  std::mt19937 rng_;
  Objects level_;
  int step_ = 0;
  std::string violation_;
};

TEST(BarInvariant, RandomPlayKeepsTheBarAndTheObjectListsConsistent) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    RandomRun run(seed);
    const std::string v = run.Play();
    EXPECT_EQ(v, "") << "seed " << seed;
  }
}

}  // namespace
}  // namespace tripile::testing
