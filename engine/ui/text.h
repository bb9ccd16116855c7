#pragma once
// A UTF-8 label. It fills its parent unless placed otherwise, and is centred in its rectangle
// by default. An outline or a shadow keeps it legible over the 3D scene; autoShrink lowers the
// size (down to minFontSize) until the text fits the rectangle.
#include <string>

#include "engine/ui/text_layout.h"
#include "engine/ui/ui_image.h"

namespace eng {

struct TextShadow {
  bool enabled = false;
  Vec2 offset{0.0f, 4.0f};
  Color color{0.0f, 0.0f, 0.0f, 0.35f};
};

class Text : public Widget {
 public:
  explicit Text(std::string text = {});

  float fontSize = ui_style::kTextSize;
  bool bold = false;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
  float lineSpacing = 1.0f;
  bool autoShrink = false;
  float minFontSize = 16.0f;
  Outline outline;
  TextShadow shadow;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // The layout in a box of `boxSize` at the origin, as drawn (auto-shrink applied). Cached
  // until the text, the look or the box changes.
  const TextLayout& Layout(Vec2 boxSize) const;

  void Draw(DrawContext& ctx) const override;

 protected:
 private:
  TextLayoutOptions Options(float size) const;
  void DrawGlyphs(DrawContext& ctx, const TextLayout& layout, Vec2 offset, Color color) const;

  std::string text_;
  struct Cache {
    std::string text;
    TextLayoutOptions options;
    Vec2 box{-1.0f};
    bool autoShrink = false;
    float minFontSize = 0.0f;
    TextLayout layout;
  };
  mutable Cache cache_;
};

}  // namespace eng
