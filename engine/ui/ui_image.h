#pragma once
// A filled rounded rectangle, optionally with a picture, a drop shadow, an outline and a partial
// fill. UiImage (named apart from the renderer's eng::Image picture) starts plain: white, square
// corners, no shadow. Panel starts with the default panel look: rounded 24 px, soft shadow.
#include "engine/ui/style.h"
#include "engine/ui/widget.h"

namespace eng {

struct DropShadow {
  bool enabled = false;
  Vec2 offset = ui_style::kShadowOffset;
  float blur = ui_style::kShadowBlur;
  Color color = ui_style::kShadowColor;
};

struct Outline {
  float width = 0.0f;  // 0: none
  Color color{1.0f};
};

// How a fill below 1 cuts the image: a clockwise sweep from 12 o'clock, or from the left
// (progress bars) or from the bottom.
enum class FillMethod { Radial, Horizontal, Vertical };

class UiImage : public Widget {
 public:
  UiImage() = default;

  float cornerRadius = 0.0f;
  DropShadow shadow;
  Outline outline;
  // A darker copy of the body this far below it, so the image reads as a raised key.
  float bevel = 0.0f;
  float bevelShade = 0.62f;  // multiplies the body colour for the bevel
  FillMethod fillMethod = FillMethod::Radial;
  // How far the body's edge fades, in pixels: 1 is a crisp edge; a large value gives a soft
  // glow, or, over an image much wider than it is faded, a smooth vertical gradient.
  float softness = 1.0f;
  // A picture from the renderer (-1: flat colour), multiplied by the colour.
  int texture = -1;
  bool alphaTexture = false;
  Vec2 uvMin{0.0f};
  Vec2 uvMax{1.0f};

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = glm::clamp(f, 0.0f, 1.0f); }

  void Draw(DrawContext& ctx) const override;

 protected:
  // Shadow, bevel, outline and body of `box` in `fill`, with this image's look and fill.
  void DrawBox(DrawContext& ctx, const Rect& box, Color fill) const;

 private:
  float fillAmount_ = 1.0f;
};

class Panel : public UiImage {
 public:
  Panel();
};

}  // namespace eng
