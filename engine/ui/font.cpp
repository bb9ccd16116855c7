/*
 * Turns the two embedded faces into one coverage atlas and a glyph table per face, then answers
 * lookups from them. The constructor works in a fixed order: LoadFace reads the metrics and picks
 * the code points, Bake packs and draws both faces into coverage_ and fills the tables, and last
 * each face gets its fallback glyph. After that the const methods only read this data. Offsets,
 * advances and kerning are all in pixels at kBakeSize, so one factor scales them together.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/core/log.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

// Generated at build time from the DejaVu font files (engine/CMakeLists.txt).
extern const unsigned char kFontDejaVuSans[];
extern const unsigned long kFontDejaVuSans_size;
extern const unsigned char kFontDejaVuSansBold[];
extern const unsigned long kFontDejaVuSansBold_size;

namespace eng {

// LoadFace fills all but glyphs and fallback. The info member keeps pointing into the font data,
// which has to stay in memory for Kerning.
struct Font::Face {
  stbtt_fontinfo info{};
  bool loaded = false;
  float emScale = 0.0f;  // font units to baked pixels
  FontMetrics metrics;
  std::vector<int> codepoints;  // those the face has, in baking order
  std::unordered_map<char32_t, FontGlyph> glyphs;
  // Points into glyphs, whose entries keep their addresses on a rehash; null when the face has
  // neither fallback character.
  const FontGlyph* fallback = nullptr;
};

namespace {

// Symbols the game's texts use beyond the Latin-1 and Cyrillic blocks.
constexpr std::array<char32_t, 17> kSymbols = {
    U'\u221E', U'\u00D7', U'\u2022', U'\u2713', U'\u2605', U'\u2606',
    U'\u2665', U'\u2026', U'\u2013', U'\u2014', U'\u2018', U'\u2019',
    U'\u201C', U'\u201D', U'\u20BD', U'\uFFFD', U'\u2699'};

// Gives 463 code points: 95 ASCII, 96 Latin-1, 256 Cyrillic and 16 symbols, as U+00D7 is in both
// kSymbols and the Latin-1 range. std::unique drops only neighbouring duplicates, hence the sort
// before it.
std::vector<char32_t> WantedCodepoints() {
  std::vector<char32_t> cps;
  for (char32_t c = 0x20; c <= 0x7E; ++c) cps.push_back(c);
  for (char32_t c = 0xA0; c <= 0xFF; ++c) cps.push_back(c);
  for (char32_t c = 0x400; c <= 0x4FF; ++c) cps.push_back(c);
  cps.insert(cps.end(), kSymbols.begin(), kSymbols.end());
  std::sort(cps.begin(), cps.end());
  cps.erase(std::unique(cps.begin(), cps.end()), cps.end());
  return cps;
}

// Atlas sizes tried in turn until both faces fit (both fit 2048 x 1536 at the baked size).
constexpr std::array<std::array<int, 2>, 5> kAtlasSizes = {
    {{1024, 1024}, {2048, 1024}, {2048, 1536}, {2048, 2048}, {4096, 2048}}};

}  // namespace

const Font& Font::Shared() {
  static const Font font;
  return font;
}

Font::Font() : regular_(std::make_unique<Face>()), bold_(std::make_unique<Face>()) {
  LoadFace(*regular_, kFontDejaVuSans, kFontDejaVuSans_size, "DejaVu Sans");
  LoadFace(*bold_, kFontDejaVuSansBold, kFontDejaVuSansBold_size, "DejaVu Sans Bold");
  if (!Bake()) {
    log::Error("font: the glyphs do not fit the largest atlas; texts will be empty");
    regular_->glyphs.clear();
    bold_->glyphs.clear();
  }
  // Has to follow Bake and the clearing above, because fallback points at a table entry. The '?'
  // is taken only when the replacement character is missing.
  for (Face* face : {regular_.get(), bold_.get()}) {
    for (const char32_t c : {kReplacementChar, U'?'}) {
      const auto it = face->glyphs.find(c);
      if (it != face->glyphs.end() && face->fallback == nullptr) face->fallback = &it->second;
    }
  }
}

Font::~Font() = default;

void Font::LoadFace(Face& face, const unsigned char* data, unsigned long size, const char* name) {
  // On failure loaded stays false, so Bake skips the face and its metrics stay zero.
  if (size == 0 || stbtt_InitFont(&face.info, data, stbtt_GetFontOffsetForIndex(data, 0)) == 0) {
    log::Error("font: cannot read the embedded face {}", name);
    return;
  }
  face.loaded = true;
  face.emScale = stbtt_ScaleForMappingEmToPixels(&face.info, kBakeSize);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &lineGap);
  face.metrics = {static_cast<float>(ascent) * face.emScale,
                  static_cast<float>(-descent) * face.emScale,
                  static_cast<float>(lineGap) * face.emScale};
  for (const char32_t c : WantedCodepoints()) {
    // Glyph index 0 means the face lacks the character; leaving it out lets Find return the
    // fallback instead of an empty box.
    if (stbtt_FindGlyphIndex(&face.info, static_cast<int>(c)) != 0) {
      face.codepoints.push_back(static_cast<int>(c));
    }
  }
}

bool Font::Bake() {
  std::vector<Face*> faces;
  for (Face* face : {regular_.get(), bold_.get()}) {
    if (face->loaded) faces.push_back(face);
  }
  // The ranges below hold raw pointers into these inner vectors and into codepoints, so none of
  // them may be resized until the glyphs are drawn.
  std::vector<std::vector<stbtt_packedchar>> packed(faces.size());
  std::vector<stbtt_pack_range> ranges(faces.size());
  std::size_t glyphs = 0;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    packed[f].assign(faces[f]->codepoints.size(), stbtt_packedchar{});
    // STBTT_POINT_SIZE makes the em square, not ascent to descent, kBakeSize pixels high. This
    // matches emScale; otherwise kerning and metrics would not fit the glyphs.
    ranges[f].font_size = STBTT_POINT_SIZE(kBakeSize);
    ranges[f].array_of_unicode_codepoints = faces[f]->codepoints.data();
    ranges[f].num_chars = static_cast<int>(faces[f]->codepoints.size());
    ranges[f].chardata_for_range = packed[f].data();
    glyphs += faces[f]->codepoints.size();
  }
  std::vector<stbrp_rect> rects(glyphs);
  // Packing the glyphs' boxes is cheap and drawing the glyphs is not: each atlas size is tried
  // with the boxes alone, and the glyphs are drawn once, into the first size they all fit.
  for (const auto& [w, h] : kAtlasSizes) {
    stbtt_pack_context pack{};
    // Without a pixel buffer this sets up only the packer and the row stride for w; pack.pixels is
    // set once the boxes are known to fit.
    if (stbtt_PackBegin(&pack, nullptr, w, h, 0, kPadding, nullptr) == 0) return false;
    stbtt_PackSetOversampling(&pack, 1, 1);
    std::size_t at = 0;
    for (std::size_t f = 0; f < faces.size(); ++f) {
      at += static_cast<std::size_t>(
          stbtt_PackFontRangesGatherRects(&pack, &faces[f]->info, &ranges[f], 1, &rects[at]));
    }
    stbtt_PackFontRangesPackRects(&pack, rects.data(), static_cast<int>(rects.size()));
    const bool fitted = std::all_of(rects.begin(), rects.end(),
                                    [](const stbrp_rect& r) { return r.was_packed != 0; });
    if (fitted) {
      coverage_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
      pack.pixels = coverage_.data();
      at = 0;
      for (std::size_t f = 0; f < faces.size(); ++f) {
        stbtt_PackFontRangesRenderIntoRects(&pack, &faces[f]->info, &ranges[f], 1, &rects[at]);
        // Steps by the same counts and in the same face order as the gathering loop, so each face
        // draws into its own boxes.
        at += faces[f]->codepoints.size();
      }
    }
    stbtt_PackEnd(&pack);
    if (!fitted) continue;
    atlasWidth_ = w;
    atlasHeight_ = h;
    const Vec2 texel{1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h)};
    for (std::size_t f = 0; f < faces.size(); ++f) {
      Face& face = *faces[f];
      for (std::size_t i = 0; i < face.codepoints.size(); ++i) {
        const stbtt_packedchar& pc = packed[f][i];
        FontGlyph g;
        g.codepoint = static_cast<char32_t>(face.codepoints[i]);
        g.index = stbtt_FindGlyphIndex(&face.info, face.codepoints[i]);
        g.advance = pc.xadvance;
        // One texel of the padding on each side goes into the quad, so linear filtering fades
        // the outermost pixels out instead of cutting them off.
        g.offset = Vec2{pc.xoff, pc.yoff} - Vec2{1.0f};
        g.size = Vec2{static_cast<float>(pc.x1 - pc.x0), static_cast<float>(pc.y1 - pc.y0)};
        // A blank glyph such as the space keeps its zero size instead of growing into a 2 x 2
        // quad.
        if (g.size.x > 0.0f && g.size.y > 0.0f) g.size += Vec2{2.0f};
        // With x0 = 10 and x1 = 40 in an atlas 2048 wide, size.x is 32 and the quad spans u from
        // 9/2048 to 41/2048. Neighbours are kPadding = 4 texels apart, so their widened quads do
        // not overlap.
        g.uvMin = (Vec2{pc.x0, pc.y0} - Vec2{1.0f}) * texel;
        g.uvMax = g.uvMin + g.size * texel;
        face.glyphs.emplace(g.codepoint, g);
      }
    }
    return true;
  }
  // A single empty texel keeps the coverage in step with the 1 x 1 atlas size.
  coverage_.assign(1, 0);
  atlasWidth_ = atlasHeight_ = 1;
  return false;
}

const Font::Face& Font::FaceOf(FontStyle style) const {
  return style == FontStyle::Bold ? *bold_ : *regular_;
}

const FontGlyph* Font::Find(char32_t codepoint, FontStyle style) const {
  const Face& face = FaceOf(style);
  const auto it = face.glyphs.find(codepoint);
  return it != face.glyphs.end() ? &it->second : face.fallback;
}

bool Font::Has(char32_t codepoint, FontStyle style) const {
  return FaceOf(style).glyphs.contains(codepoint);
}

// Both glyphs must come from the face of `style`, since their indices mean nothing in the other
// one.
float Font::Kerning(const FontGlyph& left, const FontGlyph& right, FontStyle style) const {
  const Face& face = FaceOf(style);
  if (!face.loaded) return 0.0f;
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&face.info, left.index, right.index)) *
         face.emScale;
}

const FontMetrics& Font::Metrics(FontStyle style) const { return FaceOf(style).metrics; }

std::size_t Font::GlyphCount(FontStyle style) const { return FaceOf(style).glyphs.size(); }

Vec2 Font::Measure(std::string_view utf8, float size, FontStyle style, float maxWidth) const {
  TextLayoutOptions options;
  options.size = size;
  options.style = style;
  options.wrap = maxWidth > 0.0f;
  return LayoutText(*this, utf8, options, Rect{Vec2{0.0f}, Vec2{maxWidth, 0.0f}}).size;
}

}  // namespace eng
