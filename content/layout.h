#pragma once
// Fixed positions of the scene: where the tutorial level's objects start, and where the boxes of
// a row of three to twelve stand.
#include <vector>

#include "engine/core/math.h"

namespace tripile::content {

// Nine world positions for level 0's objects in spawn order (three of the first type, three of
// the second, three of the third). The step markers stand here too.
const std::vector<eng::Vec3>& TutorPoints();

// Element n: the local positions of a row of n + 3 boxes, left to right, centred on x = 0.
const std::vector<std::vector<eng::Vec3>>& BoxPointSets();

// Distance between neighbouring boxes of a row.
inline constexpr float kBoxSpacing = 2.75f;
inline constexpr int kFewestBoxes = 3;
inline constexpr int kMostBoxes = 12;

}  // namespace tripile::content
