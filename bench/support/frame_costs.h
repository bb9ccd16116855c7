#pragma once
// A frame of logic and physics, measured the same way on every platform: level `level` from
// the moment it is built (its pour included), played at the autoplayer's fast pace, each
// session.Frame of 1/60 s timed on its own (the choice of tap is left out). The desktop's
// benchmark (bench/bench_frame_costs.cpp) and the web page (tests/web/bench.mjs) both call this,
// so their figures stand side by side.
#include <cstdint>
#include <string>

namespace tripile::bench {

struct FrameCosts {
  int frames = 0;
  int taps = 0;
  double medianMs = 0.0;
  double p90Ms = 0.0;
  double p99Ms = 0.0;
  double maxMs = 0.0;
  double meanMs = 0.0;
  // What the run left on the field: its objects and where they lie, to the micrometre. Two runs
  // of one build with one seed leave the same, whatever their timing.
  std::string fieldAtEnd;
  std::string ToJson() const;
};

FrameCosts MeasureLevelFrames(int level, int frames, std::uint64_t seed = 1);

}  // namespace tripile::bench
