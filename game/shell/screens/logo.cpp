/*
 * Builds the title as a row of rounded tiles, one for each letter. The translated title is decoded
 * into code points, whose count fixes the width of the row; a holder of that width is placed under
 * the parent, and each tile is put into it at a spot worked out from its index. Offsets, sizes and
 * colours come from short tables that start over when the title is longer.
 */
#include "game/shell/screens/logo.h"

#include <array>
#include <iterator>

#include "engine/ui/utf8.h"
#include "game/scene/palette.h"
#include "game/shell/texts.h"
#include "game/shell/ui_kit.h"

namespace tripile::ui {
namespace {

// Up and down, in tiles, so no two neighbours sit level; and a slight grow on some.
constexpr std::array<float, 7> kBob = {-0.10f, 0.09f, -0.03f, 0.12f, -0.08f, 0.05f, -0.12f};
constexpr std::array<float, 7> kGrow = {1.06f, 0.96f, 1.0f, 1.04f, 0.97f, 1.02f, 1.05f};
constexpr float kGap = 0.10f;  // between tiles, in tiles

// Changes ASCII letters only. Other code points pass through, so a title in another alphabet shows
// in the case it is stored in.
char32_t Upper(char32_t c) { return (c >= U'a' && c <= U'z') ? c - U'a' + U'A' : c; }

}  // namespace

std::shared_ptr<eng::Widget> MakeLogo(eng::Widget& parent, const std::string& name,
                                      eng::Vec2 anchor, eng::Vec2 position, float tile) {
  const std::u32string letters = eng::DecodeUtf8(Tr("game.title"));
  const float n = static_cast<float>(letters.size());
  // Seven letters at a tile of 124 give 868 + 6 x 12.4 = 942.4. The max stops an empty title from
  // getting a negative width.
  const float width = n * tile + glm::max(n - 1.0f, 0.0f) * tile * kGap;
  auto logo = parent.Add<eng::Widget>();
  logo->name = name;
  logo->rect = eng::RectTransform::At(anchor, position, {width, tile * 1.3f});
  constexpr std::size_t kColours = std::size(palette::kLogoTiles);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const float k = kGrow[i % kGrow.size()];
    // The tile's centre from the row's left edge: at 124, tile 6 sits at 818.4 + 62 = 880.4, so
    // ungrown it ends at 942.4, the row's width.
    const float x = static_cast<float>(i) * tile * (1.0f + kGap) + tile * 0.5f;
    const float y = kBob[i % kBob.size()] * tile;
    auto t = MakePanel(*logo, name + "Tile" + std::to_string(i),
                       eng::RectTransform::At({0.0f, 0.5f}, {x, y}, eng::Vec2{tile * k}),
                       palette::kLogoTiles[i % kColours], tile * 0.26f, true);
    t->bevel = tile * 0.08f;
    t->shadow.offset = {0.0f, tile * 0.12f};
    t->shadow.blur = tile * 0.22f;
    t->outline = {tile * 0.035f, palette::kPanel};
    std::string glyph;
    eng::AppendUtf8(glyph, Upper(letters[i]));
    auto letter = MakeText(*t, name + "Letter" + std::to_string(i), eng::RectTransform::Stretch(),
                           glyph, tile * 0.78f, palette::kButtonText, true);
    letter->autoShrink = false;
    letter->wrap = false;
    letter->shadow.enabled = true;
    letter->shadow.offset = {0.0f, tile * 0.04f};
    letter->shadow.color = {0.0f, 0.0f, 0.0f, 0.25f};
  }
  return logo;
}

}  // namespace tripile::ui
