// The web page's measurement of a frame of logic and physics, for tests/web/bench.mjs: the same
// code as the desktop's bench_frame_costs, on a session of its own. The page runs it instead of
// the game (?measure), so no player's session shares the class-wide state with it.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/support/frame_costs.h"

// The JSON line, in memory the page frees (_free) once it has read it.
extern "C" EMSCRIPTEN_KEEPALIVE char* tripile_measure_frames(int level, int frames) {
  const std::string json = tripile::bench::MeasureLevelFrames(level, frames).ToJson();
  char* out = static_cast<char*>(std::malloc(json.size() + 1));
  if (out) std::memcpy(out, json.c_str(), json.size() + 1);
  return out;
}
