#pragma once
// Anchored rectangles. All UI geometry is in canvas pixels with the origin at the top-left corner
// and y pointing DOWN (as on the screen): anchor and pivot (0, 0) are a rectangle's top-left
// corner, (1, 1) its bottom-right corner, and a positive anchoredPosition.y moves a widget down.
#include "engine/core/math.h"

namespace eng {

struct Rect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  Rect Intersect(const Rect& o) const;
  Rect Inset(float d) const { return {min + Vec2{d}, max - Vec2{d}}; }
  Rect Offset(Vec2 d) const { return {min + d, max + d}; }
};

// A widget's rectangle relative to its parent's:
//   anchor rectangle = the part of the parent between anchorMin and anchorMax (as fractions);
//   size             = anchor rectangle size + sizeDelta;
//   pivot point      = anchor rectangle's point at `pivot` + anchoredPosition;
//   rectangle        = placed so that its own point at `pivot` sits on the pivot point.
// With anchorMin == anchorMax the widget has a fixed size (sizeDelta) at a point of the parent;
// with anchors (0, 0) and (1, 1) and a zero sizeDelta it fills the parent.
struct RectTransform {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0.0f};
  Vec2 sizeDelta{100.0f};

  // Fills the parent, inset by `inset` on every side.
  static RectTransform Stretch(float inset = 0.0f);
  // A fixed-size rectangle whose pivot sits `position` away from the parent point `anchor`.
  static RectTransform At(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = Vec2{0.5f});

  // Sets the edges as distances from the anchor rectangle: offsetMin from its top-left corner,
  // offsetMax from its bottom-right corner (so an inset of 10 is offsetMin 10, offsetMax -10).
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
};

Rect ComputeRect(const RectTransform& t, const Rect& parent);

// Scale-then-translate map from a widget's layout space to canvas space; UI widgets neither
// rotate nor shear, so this is all a hierarchy of scaled widgets needs.
struct UiTransform {
  Vec2 scale{1.0f};
  Vec2 translate{0.0f};

  Vec2 Apply(Vec2 p) const { return p * scale + translate; }
  Rect Apply(const Rect& r) const { return {Apply(r.min), Apply(r.max)}; }
  // This transform applied after `inner`.
  UiTransform After(const UiTransform& inner) const {
    return {inner.scale * scale, inner.translate * scale + translate};
  }
  // The uniform factor for lengths that have no direction (corner radii, blur, font size).
  float UniformScale() const { return glm::min(glm::abs(scale.x), glm::abs(scale.y)); }
  // Scaling by `s` about the point `pivot`.
  static UiTransform ScaleAbout(Vec2 pivot, Vec2 s) { return {s, pivot * (Vec2{1.0f} - s)}; }
};

}  // namespace eng
