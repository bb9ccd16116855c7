/*
 * Turns UTF-8 text into glyphs placed in a box. The text is decoded and split at line feeds, each
 * paragraph becomes a list of scaled glyph items, and a greedy search cuts that list into lines.
 * Glyphs are first placed from x = 0 with line offsets from y = 0; once all widths and the block
 * height are known, a second pass shifts each line and its glyphs into alignment.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/utf8.h"

namespace eng {
namespace {

struct Item {
  char32_t codepoint = 0;
  const FontGlyph* glyph = nullptr;
  float advance = 0.0f;
  float kern = 0.0f;  // against the previous item of the paragraph
};

// A no-break space (U+00A0) is not matched, so it keeps its neighbours on one line.
bool IsBreakingSpace(char32_t c) { return c == U' '; }

struct LineSpan {
  std::size_t end = 0;   // one past the line's last item
  std::size_t next = 0;  // where the following line starts
};

// Takes items until one would pass maxWidth, then goes back to the last space seen; lastSpace ==
// end means none so far. The first item's kerning is ignored, as its partner is on the line
// before. Spaces never cause a break themselves, so they may hang past the edge.
LineSpan NextLine(const std::vector<Item>& items, std::size_t start, std::size_t end,
                  float maxWidth) {
  float x = 0.0f;
  std::size_t lastSpace = end;
  for (std::size_t i = start; i < end; ++i) {
    const float step = (i > start ? items[i].kern : 0.0f) + items[i].advance;
    if (IsBreakingSpace(items[i].codepoint)) {
      lastSpace = i;
      x += step;
      continue;
    }
    // With advances of 10 and a width of 35, "ab cde" reaches 30 after the space and c would make
    // 40, so the line ends at 2 and the next starts at 3. Requiring i > start gives a line at
    // least one item even in a box narrower than a glyph; otherwise the caller would loop forever.
    if (maxWidth > 0.0f && i > start && x + step > maxWidth) {
      if (lastSpace != end) {
        std::size_t next = lastSpace;
        while (next < end && IsBreakingSpace(items[next].codepoint)) ++next;
        return {lastSpace, next};
      }
      return {i, i};
    }
    x += step;
  }
  return {end, end};
}

// Items of one paragraph (a run between line feeds); unknown code points take the fallback
// glyph and control characters are dropped, tabs read as spaces.
std::vector<Item> ParagraphItems(const Font& font, std::u32string_view text, FontStyle style,
                                 float scale) {
  std::vector<Item> items;
  items.reserve(text.size());
  const FontGlyph* previous = nullptr;
  for (char32_t c : text) {
    if (c == U'\t') c = U' ';
    // Carriage returns go here too, so CR LF breaks a line just as LF does. Dropped characters
    // leave previous alone, so the glyphs around them are kerned as neighbours.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) continue;
    const FontGlyph* g = font.Find(c, style);
    if (g == nullptr) continue;
    Item item{c, g, g->advance * scale, 0.0f};
    if (previous != nullptr) item.kern = font.Kerning(*previous, *g, style) * scale;
    previous = g;
    items.push_back(item);
  }
  return items;
}

}  // namespace

TextLayout LayoutText(const Font& font, std::string_view utf8, const TextLayoutOptions& options,
                      const Rect& box) {
  TextLayout layout;
  layout.fontSize = glm::max(options.size, 0.0f);
  const float scale = layout.GlyphScale();
  const FontMetrics& metrics = font.Metrics(options.style);
  layout.lineHeight = metrics.LineHeight() * scale * options.lineSpacing;
  const float maxWidth = options.wrap ? box.Size().x : 0.0f;

  // Break into lines, placing glyphs at x from 0; alignment moves whole lines afterwards.
  const std::u32string text = DecodeUtf8(utf8);
  std::size_t paragraphStart = 0;
  // The <= lets an empty text, or the end after a final line feed, run once more: "a\n" gives two
  // lines.
  while (paragraphStart <= text.size()) {
    std::size_t paragraphEnd = text.find(U'\n', paragraphStart);
    if (paragraphEnd == std::u32string::npos) paragraphEnd = text.size();
    const std::vector<Item> items = ParagraphItems(
        font, std::u32string_view(text).substr(paragraphStart, paragraphEnd - paragraphStart),
        options.style, scale);
    std::size_t start = 0;
    // The body runs before the test so that an empty paragraph still adds its line.
    do {
      const LineSpan span = NextLine(items, start, items.size(), maxWidth);
      TextLine line;
      line.firstGlyph = layout.glyphs.size();
      line.origin.y = static_cast<float>(layout.lines.size()) * layout.lineHeight;
      float x = 0.0f;
      for (std::size_t i = start; i < span.end; ++i) {
        x += i > start ? items[i].kern : 0.0f;
        layout.glyphs.push_back({items[i].glyph, Vec2{x, line.origin.y}});
        x += items[i].advance;
        // The pen moves over spaces but the width does not: "ab " with advances of 10 has width
        // 20, so trailing spaces do not push centred or right-aligned text aside.
        if (!IsBreakingSpace(items[i].codepoint)) line.width = x;
      }
      line.glyphCount = layout.glyphs.size() - line.firstGlyph;
      layout.lines.push_back(line);
      layout.size.x = glm::max(layout.size.x, line.width);
      start = span.next;
    } while (start < items.size());
    paragraphStart = paragraphEnd + 1;
  }
  layout.size.y = static_cast<float>(layout.lines.size()) * layout.lineHeight;

  // Align the block in the box, then each line in the block's width.
  float top = box.min.y;
  if (options.vAlign == VAlign::Middle) top = box.Center().y - layout.size.y * 0.5f;
  if (options.vAlign == VAlign::Bottom) top = box.max.y - layout.size.y;
  // Extra line spacing is split evenly above and below the face: a 40 pixel face at spacing 1.5
  // has lines of 60, and the ascent starts 10 below the line's top.
  const float baseline =
      top + metrics.ascent * scale + (layout.lineHeight - metrics.LineHeight() * scale) * 0.5f;
  float blockLeft = box.max.x;
  for (TextLine& line : layout.lines) {
    float left = box.min.x;
    if (options.hAlign == HAlign::Center) left = box.Center().x - line.width * 0.5f;
    if (options.hAlign == HAlign::Right) left = box.max.x - line.width;
    blockLeft = glm::min(blockLeft, left);
    const Vec2 shift{left, baseline};
    line.origin += shift;
    for (std::size_t i = 0; i < line.glyphCount; ++i) {
      // Pens already include their line's y offset, so the same shift serves every line.
      layout.glyphs[line.firstGlyph + i].pen += shift;
    }
  }
  layout.bounds = {Vec2{blockLeft, top}, Vec2{blockLeft + layout.size.x, top + layout.size.y}};
  return layout;
}

}  // namespace eng
