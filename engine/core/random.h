#pragma once
// A seedable generator. The world holds the game's one (eng::World::random), so that a seed on
// the command line makes a run repeatable. Draws are uniform.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x7269706c65ull) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // A float from the closed range [lo, hi].
  float Range(float lo, float hi);
  // An integer from the inclusive range [lo, hi].
  int RangeInt(int lo, int hi);
  std::mt19937_64& Engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace eng
