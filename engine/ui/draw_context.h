#pragma once
// What a widget draws with: its rectangle in layout space, the map from layout space to the
// canvas, and the tint, clip and font texture inherited from its parents.
#include "engine/render/ui_draw_list.h"
#include "engine/ui/rect_transform.h"

namespace eng {

struct DrawContext {
  UiDrawList& out;
  Rect layout;              // the widget's rectangle before its (and its parents') scale
  UiTransform transform;    // layout space to canvas pixels
  Color tint{1.0f};         // alpha of the parents and press or disabled feedback
  float saturation = 1.0f;  // 0 greys everything out (a control that is not interactable)
  Rect clip{Vec2{-1.0e9f}, Vec2{1.0e9f}};  // canvas pixels
  int fontTexture = -1;                    // -1: no atlas uploaded, glyphs are not drawn

  // Emits `q`, whose rectangle, radius and softness are in layout space: maps it to the
  // canvas, clamps the radius to the quad, applies the tint and the clip. Invisible quads
  // are dropped.
  void Add(UiQuad q) const;
};

}  // namespace eng
