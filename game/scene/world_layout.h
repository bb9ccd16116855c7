#pragma once
// Where things stand in the world. The camera looks along +z, tilted so that the direction from
// an object toward it is (0, -0.357, -0.934); on a 9:16 screen its half-height of 13 units shows
// the row of boxes at the top, the tray in the middle and the bar of seven cells at the bottom.
// The fixed figures of play (spawn ranges, the lift toward the camera, the warning marker's two
// heights, the box drop point) are laid out to fit this picture.
#include "engine/core/math.h"

namespace tripile::layout {

// The camera rig stands far in front of the tray along the view direction.
inline constexpr float kCameraTiltDeg = 20.92f;  // asin(0.357)
inline const eng::Vec3 kCameraPosition{0.0f, -11.47f, -30.0f};
inline constexpr float kCameraSize = 13.0f;

// The tray: its floor is the plane z = kFloorZ; walls keep the pile inside.
inline constexpr float kFloorZ = 3.0f;
inline constexpr float kTrayHalfWidth = 5.7f;
inline constexpr float kTrayBottomY = -6.9f;
inline constexpr float kTrayTopY = 7.7f;
inline constexpr float kWallTopZ = -5.0f;  // colliders reach well above the pile
inline constexpr float kRimHeight = 0.9f;  // what is drawn of the walls

// The bar.
inline constexpr float kBarY = -10.3f;
inline constexpr float kCellZ = -1.2f;
inline constexpr float kCellSpacing = 1.98f;
inline constexpr float kBarPanelZ = -0.2f;
inline constexpr float kBarPanelHeight = 2.7f;
// The warning marker's strip stands this far above the marker's own origin, so that at the
// raised height it peeks out above the bar and at the lowered height it hides behind it.
inline constexpr float kWarningStripOffsetY = 5.3f;

// The row of boxes.
inline constexpr float kBoxRowY = 9.55f;
inline constexpr float kBoxRowZ = 1.0f;
inline const eng::Vec3 kBoxSize{2.45f, 2.1f, 1.7f};
inline constexpr float kBoxWall = 0.14f;

}  // namespace tripile::layout
