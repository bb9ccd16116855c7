#pragma once
// Fixed positions of the scene: where the tutorial level's objects start, and where the boxes of
// a row of three to twelve stand.
#include <vector>

#include "engine/core/math.h"

namespace tripile::content {

// Nine world positions for level 0's objects in spawn order (three of the first type, three of
// the second, three of the third). The step markers stand here too.
const std::vector<eng::Vec3>& TutorPoints();

// Element n: the local places of a row of n + 3 boxes in placement order, symmetric about x = 0.
// The screen shows a window of four places (three for a row of three): the boxes stand on a grid
// of kBoxSpacing whose window edges are places, so that at rest and after every scroll a box is
// either wholly on the screen or wholly beyond its edge, from 9:16 to 9:21. A row of three is
// centred. An even row stands half a spacing off the centre. An odd row of five or more has one
// place more than boxes, the leftmost one listed last, so that it too lies on the half-spacing
// grid: its first four boxes are the ones on screen at the start.
const std::vector<std::vector<eng::Vec3>>& BoxPointSets();

// Distance between neighbouring boxes of a row on a 9:16 screen (taller screens narrow it).
// Four boxes of 2.45 fit the 14.6 units a 9:16 screen shows with room to spare, the fifth stands
// wholly beyond the edge, and on a 9:21 screen, where the camera shows 12.2 units and the row is
// narrowed to 81%, both still hold.
inline constexpr float kBoxSpacing = 3.75f;
inline constexpr int kFewestBoxes = 3;
inline constexpr int kMostBoxes = 12;

}  // namespace tripile::content
