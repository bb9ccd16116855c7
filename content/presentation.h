#pragma once
// How an object type is shown outside the pile: its scale in a bar cell and the lift that
// centres it there, and the scales its collection box gives it so that every object of its kind
// fits in one box. Derived from the shape so that a new type needs only its shape and its angle.
#include <vector>

#include "engine/core/math.h"
#include "engine/geometry/shape.h"

namespace tripile::content {

// The pool doubles a template's scale on first use, so shapes are authored at field size.
inline constexpr float kTemplateScale = 0.5f;
// Widest or tallest an object looks in a bar cell (the cells are about 1.9 units wide).
inline constexpr float kCellSpan = 1.5f;
// The camera looks along +z pitched this far toward +y: toward it is (0, -0.357, -0.934).
inline constexpr float kViewPitchDeg = 20.9f;
// One end scale per endScaleID the spawner can choose: 0 (first level) and 1 to 7 (6 to 24).
inline constexpr int kEndScaleCount = 8;
// The box applies this factor to every end scale.
inline constexpr float kBoxScaleFactor = 0.9f;

// Turns world directions into the camera's frame: x right, y up on the screen, z away.
eng::Quat ViewFromWorld();

// Uniform bar-cell scale that makes the shape, turned by `endRotation` (Euler degrees), span
// kCellSpan on the screen.
float CellScaleFor(const eng::ShapeDesc& shape, eng::Vec3 endRotation);
// World y added to the cell position so that the turned, scaled shape sits centred in its cell.
float CellLiftFor(const eng::ShapeDesc& shape, eng::Vec3 endRotation, float cellScale);

// Objects a box must hold at an endScaleID: 3 on the first level, otherwise 3 (id + 1).
int BoxLoadFor(int endScaleId);
// Longest side an object may have in a box holding `count` of its kind, before the box's 0.9.
float BoxSpanFor(int count);
// kEndScaleCount scales, shrinking as the box load grows.
std::vector<float> EndScalesFor(const eng::ShapeDesc& shape);

}  // namespace tripile::content
