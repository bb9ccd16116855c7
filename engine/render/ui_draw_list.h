#pragma once
// What the UI hands the renderer each frame: quads in canvas pixels, drawn in order over the 3D
// scene. The canvas (1080 by 1920 by reference) is mapped onto the viewport by `scale` and
// `offset`: viewport pixel = canvas pixel * scale + offset.
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct UiQuad {
  Vec2 min{0.0f};  // top-left, canvas pixels, y down
  Vec2 max{0.0f};  // bottom-right
  Color color{1, 1, 1, 1};
  float cornerRadius = 0.0f;  // rounded rectangle, canvas pixels
  float softness = 1.0f;      // edge blur in canvas pixels (large values make soft shadows)
  int texture = -1;           // -1: flat colour; else a texture id from the renderer
  bool alphaTexture = false;  // texture holds coverage only (font atlas): colour * texel.r
  Vec2 uvMin{0.0f};
  Vec2 uvMax{1.0f};
  float radialFill = 1.0f;  // < 1: only this share is drawn, clockwise from 12 o'clock
  Vec2 clipMin{-1e9f};      // scissor in canvas pixels (scroll views, masks)
  Vec2 clipMax{1e9f};
};

struct UiDrawList {
  Vec2 canvasSize{1080.0f, 1920.0f};
  float scale = 1.0f;
  Vec2 offset{0.0f};
  std::vector<UiQuad> quads;
  void Clear() { quads.clear(); }
};

}  // namespace eng
