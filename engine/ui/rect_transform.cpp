/*
 * Converts between edge offsets and the pivot-based form that RectTransform stores, and resolves
 * that form against a parent rectangle.
 */
#include "engine/ui/rect_transform.h"

namespace eng {

// Rectangles that do not overlap give max below min, which Empty reports as true.
Rect Rect::Intersect(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }

RectTransform RectTransform::Stretch(float inset) {
  RectTransform t;
  t.anchorMin = Vec2{0.0f};
  t.anchorMax = Vec2{1.0f};
  t.SetOffsets(Vec2{inset}, Vec2{-inset});
  return t;
}

RectTransform RectTransform::At(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
  RectTransform t;
  t.anchorMin = anchor;
  t.anchorMax = anchor;
  t.pivot = pivot;
  t.anchoredPosition = position;
  t.sizeDelta = size;
  return t;
}

// Uses the current pivot, so set that first. Offsets 10 and -10 with pivot 0.5 give sizeDelta -20
// and position 10 - 10 = 0.
void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
  sizeDelta = offsetMax - offsetMin;
  anchoredPosition = offsetMin + pivot * sizeDelta;
}

Rect ComputeRect(const RectTransform& t, const Rect& parent) {
  const Vec2 parentSize = parent.Size();
  const Vec2 anchorMin = parent.min + t.anchorMin * parentSize;
  const Vec2 anchorMax = parent.min + t.anchorMax * parentSize;
  const Vec2 anchorSize = anchorMax - anchorMin;
  const Vec2 size = anchorSize + t.sizeDelta;
  const Vec2 pivotPoint = anchorMin + t.pivot * anchorSize + t.anchoredPosition;
  const Vec2 min = pivotPoint - t.pivot * size;
  return {min, min + size};
}

}  // namespace eng
