#pragma once
// Lays a UTF-8 text out in a box: lines broken at '\n' and, when wrapping, at spaces before the
// box's width (a word wider than the box is broken between letters), kerned, aligned
// horizontally and vertically. Positions are in the box's space (canvas pixels, y down).
#include <string_view>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextLayoutOptions {
  float size = 48.0f;  // em size in canvas pixels
  FontStyle style = FontStyle::Regular;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wrap = true;          // break lines at the box's width (a box width <= 0 never wraps)
  float lineSpacing = 1.0f;  // multiplies the face's line height
};

struct PlacedGlyph {
  const FontGlyph* glyph = nullptr;
  Vec2 pen{0.0f};  // the glyph's origin on the baseline

  // The glyph's bitmap rectangle at `scale` = font size / baked size.
  Rect Quad(float scale) const {
    const Vec2 min = pen + glyph->offset * scale;
    return {min, min + glyph->size * scale};
  }
};

struct TextLine {
  std::size_t firstGlyph = 0;
  std::size_t glyphCount = 0;
  Vec2 origin{0.0f};   // the pen at the line's start, on its baseline
  float width = 0.0f;  // trailing spaces excluded
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // spaces included, so a caret can follow them
  std::vector<TextLine> lines;      // at least one, even for an empty text
  Vec2 size{0.0f};                  // widest line, and line count times line height
  Rect bounds;                      // the block as placed in the box
  float fontSize = 0.0f;
  float lineHeight = 0.0f;
  float GlyphScale() const { return fontSize / Font::kBakeSize; }
};

TextLayout LayoutText(const Font& font, std::string_view utf8, const TextLayoutOptions& options,
                      const Rect& box);

}  // namespace eng
