#pragma once
// Every text the player reads, in the game's seven language groups. A screen asks for a text by
// its key (game/shell/texts.h); the table here is the one place a translator edits.
#include <array>
#include <span>
#include <string_view>

namespace tripile::content {

// The language groups, in the order of each entry's variants.
enum LanguageGroup : int {
  kEnglish = 0,  // also every language without its own texts
  kFrench = 1,
  kItalian = 2,
  kGerman = 3,
  kSpanish = 4,
  kPortuguese = 5,
  kRussian = 6,  // Russian and Ukrainian
};
inline constexpr int kLanguageGroupCount = 7;

struct TextEntry {
  std::string_view key;
  // By language group. "{0}", "{1}" ... stand for the values a screen fills in.
  std::array<std::string_view, kLanguageGroupCount> variants;
};

// The whole table; keys are unique (a content test checks it).
std::span<const TextEntry> Texts();

}  // namespace tripile::content
