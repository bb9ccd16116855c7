#include "content/presentation.h"

#include <algorithm>
#include <cmath>

#include "content/shape_bounds.h"

namespace tripile::content {
namespace {

// Inside, a box floor is about 2.2 by 1.8: a full load of objects of this span, after the box's
// 0.9, covers at most nine tenths of it in a single loose layer.
constexpr float kBoxFloorArea = 4.4f;
// Even three objects on the first level stay small enough to sit side by side in a box.
constexpr float kLargestBoxSpan = 1.1f;

Bounds ViewBounds(const eng::ShapeDesc& shape, eng::Vec3 endRotation) {
  return ShapeBounds(shape, ViewFromWorld() * eng::EulerDegrees(endRotation));
}

}  // namespace

eng::Quat ViewFromWorld() { return eng::EulerDegrees(kViewPitchDeg, 0.0f, 0.0f); }

float CellScaleFor(const eng::ShapeDesc& shape, eng::Vec3 endRotation) {
  const eng::Vec3 size = ViewBounds(shape, endRotation).Size();
  const float onScreen = std::max(size.x, size.y);
  return onScreen > 0.0f ? kCellSpan / onScreen : 1.0f;
}

float CellLiftFor(const eng::ShapeDesc& shape, eng::Vec3 endRotation, float cellScale) {
  // A world y step moves an object up the screen by only cos(pitch) of it.
  const float centreUp = ViewBounds(shape, endRotation).Centre().y * cellScale;
  return -centreUp / std::cos(glm::radians(kViewPitchDeg));
}

int BoxLoadFor(int endScaleId) { return endScaleId <= 0 ? 3 : 3 * (endScaleId + 1); }

float BoxSpanFor(int count) {
  if (count <= 0) return kLargestBoxSpan;
  return std::min(kLargestBoxSpan, std::sqrt(kBoxFloorArea / static_cast<float>(count)));
}

std::vector<float> EndScalesFor(const eng::ShapeDesc& shape) {
  const float span = ShapeBounds(shape).Span();
  std::vector<float> scales;
  scales.reserve(kEndScaleCount);
  for (int id = 0; id < kEndScaleCount; ++id) {
    scales.push_back(span > 0.0f ? BoxSpanFor(BoxLoadFor(id)) / span : 1.0f);
  }
  return scales;
}

}  // namespace tripile::content
