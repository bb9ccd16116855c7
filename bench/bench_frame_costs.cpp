// The desktop's side of the web build's frame budget: a frame of logic and physics on a level,
// measured by the same code the web page runs (bench/support/frame_costs.h). Prints one JSON
// line: bench_frame_costs [LEVEL [FRAMES]] (default level 49, 600 frames).
#include <cstdlib>
#include <iostream>

#include "bench/support/frame_costs.h"

int main(int argc, char** argv) {
  const int level = argc > 1 ? std::atoi(argv[1]) : 49;
  const int frames = argc > 2 ? std::atoi(argv[2]) : 600;
  std::cout << tripile::bench::MeasureLevelFrames(level, frames).ToJson() << std::endl;
  return 0;
}
