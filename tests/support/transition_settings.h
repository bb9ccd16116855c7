#pragma once
// How wide the randomised transition test runs. CI runs a quick default; a soak widens it from
// the environment:
//   TRIPILE_TRANSITION_SEEDS=FIRST-LAST   the seeds to play, both ends included (or one seed N)
//   TRIPILE_TRANSITION_STEPS=N            the actions each seed takes
//   TRIPILE_TRANSITION_TRACE=1            each seed and action printed as it is taken, so a run
//                                         that a sanitizer stops still names its seed and trace
// A value that cannot be used is named in a warning and the default is kept: a typo in a soak
// must not quietly run nothing.
#include <cstdint>
#include <string>
#include <vector>

namespace tripile::testing {

struct TransitionSettings {
  static constexpr std::uint64_t kDefaultFirstSeed = 1;
  static constexpr std::uint64_t kDefaultLastSeed = 24;
  static constexpr int kDefaultSteps = 70;
  // Beyond this a count is a slip of the keyboard rather than a soak (a seed at 140 steps takes
  // about a second under the sanitizers).
  static constexpr int kMostSteps = 100000;

  std::uint64_t firstSeed = kDefaultFirstSeed;
  std::uint64_t lastSeed = kDefaultLastSeed;
  int steps = kDefaultSteps;
  bool trace = false;
  // One line for each value that was not used.
  std::vector<std::string> warnings;
};

// From the variables' texts; null stands for a variable that is not set.
TransitionSettings ReadTransitionSettings(const char* seeds, const char* steps, const char* trace);
TransitionSettings TransitionSettingsFromEnvironment();

}  // namespace tripile::testing
