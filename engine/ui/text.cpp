/*
 * Turns a string and its look into textured glyph quads. Drawing first gets the glyphs placed in a
 * box at the origin, then emits them once per layer, back to front: shadow, outline copies, fill.
 * The last layout is kept in a mutable cache, so a const call can write to the object, and a
 * returned reference shows new contents after a call with other inputs.
 */
#include "engine/ui/text.h"

#include <array>

namespace eng {
namespace {

// A field added to TextLayoutOptions must be compared here too, or changing it would return a
// stale layout.
bool SameOptions(const TextLayoutOptions& a, const TextLayoutOptions& b) {
  return a.size == b.size && a.style == b.style && a.hAlign == b.hAlign && a.vAlign == b.vAlign &&
         a.wrap == b.wrap && a.lineSpacing == b.lineSpacing;
}

bool Fits(const TextLayout& layout, Vec2 box) {
  // Half a pixel of tolerance on each axis: a box 100 wide accepts a line of 100.5.
  constexpr float kSlack = 0.5f;
  return layout.size.x <= box.x + kSlack && layout.size.y <= box.y + kSlack;
}

}  // namespace

Text::Text(std::string text) : text_(std::move(text)) {
  rect = RectTransform::Stretch();
  SetColor(ui_style::kTextColor);
}

TextLayoutOptions Text::Options(float size) const {
  TextLayoutOptions o;
  o.size = size;
  o.style = bold ? FontStyle::Bold : FontStyle::Regular;
  o.hAlign = hAlign;
  o.vAlign = vAlign;
  o.wrap = wrap;
  o.lineSpacing = lineSpacing;
  return o;
}

const TextLayout& Text::Layout(Vec2 boxSize) const {
  const TextLayoutOptions options = Options(fontSize);
  // Colour, shadow and outline stay out of the key because they do not move glyphs. The initial
  // box of -1 matches no box of non-negative size, so the first such call lays out.
  if (cache_.box == boxSize && cache_.text == text_ && SameOptions(cache_.options, options) &&
      cache_.autoShrink == autoShrink && cache_.minFontSize == minFontSize) {
    return cache_.layout;
  }
  const Font& font = Font::Shared();
  const Rect box{Vec2{0.0f}, boxSize};
  TextLayout layout = LayoutText(font, text_, options, box);
  if (autoShrink && !Fits(layout, boxSize) && minFontSize < fontSize) {
    // The largest size that fits, to a tenth of a pixel; the smallest allowed if none does.
    float lo = minFontSize;
    float hi = fontSize;
    TextLayout best = LayoutText(font, text_, Options(lo), box);
    // best stays the layout at lo throughout. From 16 to 48 the gap of 32 halves nine times to
    // 0.0625, which costs nine trial layouts.
    while (hi - lo > 0.1f) {
      const float mid = (lo + hi) * 0.5f;
      TextLayout tried = LayoutText(font, text_, Options(mid), box);
      if (Fits(tried, boxSize)) {
        lo = mid;
        best = std::move(tried);
      } else {
        hi = mid;
      }
    }
    layout = std::move(best);
  }
  // The key holds the requested size, not the shrunk one, or the next call would miss.
  cache_ = {text_, options, boxSize, autoShrink, minFontSize, std::move(layout)};
  return cache_.layout;
}

void Text::Draw(DrawContext& ctx) const {
  if (ctx.fontTexture < 0 || text_.empty()) return;
  const TextLayout& layout = Layout(ctx.layout.Size());
  // Position is added only here, so moving the widget without resizing it keeps the cache valid.
  const Vec2 origin = ctx.layout.min;
  const Color fill = color();
  if (shadow.enabled) {
    // Only the alpha is scaled, so the shadow fades with the text: 0.35 under a half transparent
    // fill gives 0.175.
    DrawGlyphs(ctx, layout, origin + shadow.offset, shadow.color * Color{1, 1, 1, fill.a});
  }
  if (outline.width > 0.0f) {
    // Eight offset copies under the text make an outline without a distance-field atlas.
    constexpr float kDiagonal = 0.7071f;
    const std::array<Vec2, 8> directions = {Vec2{1, 0},
                                            Vec2{-1, 0},
                                            Vec2{0, 1},
                                            Vec2{0, -1},
                                            Vec2{kDiagonal, kDiagonal},
                                            Vec2{-kDiagonal, kDiagonal},
                                            Vec2{kDiagonal, -kDiagonal},
                                            Vec2{-kDiagonal, -kDiagonal}};
    const Color edge = outline.color * Color{1, 1, 1, fill.a};
    for (const Vec2 d : directions) DrawGlyphs(ctx, layout, origin + d * outline.width, edge);
  }
  DrawGlyphs(ctx, layout, origin, fill);
}

void Text::DrawGlyphs(DrawContext& ctx, const TextLayout& layout, Vec2 offset, Color color) const {
  const float scale = layout.GlyphScale();
  for (const PlacedGlyph& g : layout.glyphs) {
    // Glyphs without a bitmap still hold a place in the layout but need no quad.
    if (g.glyph->size.x <= 0.0f || g.glyph->size.y <= 0.0f) continue;
    const Rect r = g.Quad(scale).Offset(offset);
    UiQuad q;
    q.min = r.min;
    q.max = r.max;
    q.color = color;
    q.cornerRadius = 0.0f;
    q.softness = 0.0f;
    q.texture = ctx.fontTexture;
    q.alphaTexture = true;
    q.uvMin = g.glyph->uvMin;
    q.uvMax = g.glyph->uvMax;
    ctx.Add(q);
  }
}

}  // namespace eng
