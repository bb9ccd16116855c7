#pragma once
// 2D paths with rounded corners, the outlines and profiles the mesh builder sweeps. A path runs
// counter-clockwise around its solid side, so a point's outward normal is its direction turned
// a quarter clockwise.
#include <vector>

#include "engine/core/math.h"

namespace eng::meshgen {

struct PathPoint {
  Vec2 p;
  Vec2 n;  // unit outward normal
};

// Rounds each corner of the polyline with its radius (0 keeps it sharp: the point is emitted twice,
// once per side's normal, so the crease stays flat-shaded). Radii are shrunk where the edges are
// too short. An open path keeps its two ends as they are; a closed one wraps around.
std::vector<PathPoint> FilletPath(const std::vector<Vec2>& corners, const std::vector<float>& radii,
                                  int arcSegments, bool closed);

// Normals of a closed, finely sampled curve from its neighbours (smooth everywhere).
std::vector<PathPoint> SmoothClosedPath(const std::vector<Vec2>& points);

// Resamples a closed polyline into `count` points evenly spaced along its length.
std::vector<Vec2> ResampleClosed(const std::vector<Vec2>& points, int count);

}  // namespace eng::meshgen
