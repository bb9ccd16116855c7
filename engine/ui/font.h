#pragma once
// The UI font: DejaVu Sans, regular and bold, embedded in the binary and baked once into one
// coverage atlas with stb_truetype. Latin-1, Cyrillic, the infinity sign and a few symbols are
// baked at a large size, so text drawn smaller and filtered linearly stays crisp.
// Sizes are em sizes in canvas pixels (as font sizes are usually given); glyph metrics are kept
// at the baked size and scaled by size / kBakeSize where used.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class FontStyle { Regular, Bold };

struct FontGlyph {
  char32_t codepoint = 0;
  int index = 0;         // glyph index in its face, for kerning
  Vec2 offset{0.0f};     // top-left of the bitmap from the pen on the baseline (y down)
  Vec2 size{0.0f};       // bitmap size
  float advance = 0.0f;  // pen advance
  Vec2 uvMin{0.0f};
  Vec2 uvMax{0.0f};
};

// Vertical metrics of a face at the baked size: ascent above and descent below the baseline
// (both positive), and the gap between lines.
struct FontMetrics {
  float ascent = 0.0f;
  float descent = 0.0f;
  float lineGap = 0.0f;
  float LineHeight() const { return ascent + descent + lineGap; }
};

class Font {
 public:
  static constexpr float kBakeSize = 64.0f;
  static constexpr int kPadding = 4;

  // The engine's font, baked on first use and immutable afterwards.
  static const Font& Shared();

  // Bakes the two embedded faces. Never fails outright: a face that cannot be read is logged
  // and leaves a font without glyphs whose texts measure as empty.
  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The glyph for a code point; a code point the face lacks gives U+FFFD, then '?'. Returns
  // null only for a face with no glyphs at all.
  const FontGlyph* Find(char32_t codepoint, FontStyle style) const;
  bool Has(char32_t codepoint, FontStyle style) const;
  // Extra advance between two glyphs (usually negative), at the baked size.
  float Kerning(const FontGlyph& left, const FontGlyph& right, FontStyle style) const;
  const FontMetrics& Metrics(FontStyle style) const;
  std::size_t GlyphCount(FontStyle style) const;

  // Atlas pixels for the renderer: one coverage byte per texel, top row first, for a
  // single-channel texture (read as red) with linear filtering.
  int AtlasWidth() const { return atlasWidth_; }
  int AtlasHeight() const { return atlasHeight_; }
  const std::vector<std::uint8_t>& Coverage() const { return coverage_; }

  // Size of a text's block in canvas pixels: the widest line and the line count times the line
  // height. With maxWidth > 0 lines wrap at that width.
  Vec2 Measure(std::string_view utf8, float size, FontStyle style = FontStyle::Regular,
               float maxWidth = 0.0f) const;

 private:
  struct Face;
  static void LoadFace(Face& face, const unsigned char* data, unsigned long size, const char* name);
  bool Bake();
  const Face& FaceOf(FontStyle style) const;

  std::unique_ptr<Face> regular_;
  std::unique_ptr<Face> bold_;
  int atlasWidth_ = 1;
  int atlasHeight_ = 1;
  std::vector<std::uint8_t> coverage_;
};

}  // namespace eng
