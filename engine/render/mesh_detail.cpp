// The detail the mesh generators build at, for the calling thread.
#include <algorithm>
#include <cmath>

#include "engine/render/mesh_primitives.h"

namespace eng::meshgen {
namespace {
thread_local float g_detail = 1.0f;
}  // namespace

float Detail() { return g_detail; }

DetailScope::DetailScope(float detail) : previous_(g_detail) {
  g_detail = std::clamp(detail, 0.05f, 1.0f);
}

DetailScope::~DetailScope() { g_detail = previous_; }

int Steps(int full, int least) {
  return std::max(least, static_cast<int>(std::lround(static_cast<float>(full) * g_detail)));
}

}  // namespace eng::meshgen
