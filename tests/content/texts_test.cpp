// The text table: every entry complete in all seven groups, the same placeholders in each, every
// character drawable by the UI font, and the lookup's substitution and fallbacks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/texts.h"
#include "engine/ui/font.h"
#include "engine/ui/utf8.h"
#include "game/shell/texts.h"

namespace tripile {
namespace {

std::set<std::string> Placeholders(std::string_view s) {
  std::set<std::string> out;
  for (std::size_t i = 0; i + 2 < s.size(); ++i)
    if (s[i] == '{' && s[i + 2] == '}') out.insert(std::string(s.substr(i, 3)));
  return out;
}

TEST(Texts, EveryEntryIsCompleteUniqueAndDrawable) {
  std::set<std::string_view> keys;
  const eng::Font& font = eng::Font::Shared();
  for (const content::TextEntry& e : content::Texts()) {
    EXPECT_TRUE(keys.insert(e.key).second) << "duplicate key " << e.key;
    const auto english = Placeholders(e.variants[content::kEnglish]);
    for (int g = 0; g < content::kLanguageGroupCount; ++g) {
      const std::string_view v = e.variants[static_cast<std::size_t>(g)];
      EXPECT_FALSE(v.empty()) << e.key << " group " << g;
      EXPECT_EQ(Placeholders(v), english) << e.key << " group " << g;
      for (char32_t c : eng::DecodeUtf8(v))
        EXPECT_TRUE(font.Has(c, eng::FontStyle::Bold))
            << e.key << " group " << g << " U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

TEST(Texts, LookupFillsValuesAndFallsBack) {
  ResetLanguage();
  EXPECT_EQ(Tr("hud.level", {"12"}), "Level 12");
  SetLanguageGroup(content::kRussian);
  EXPECT_EQ(Tr("hud.level", {"3"}), "Уровень 3");
  SetLanguageGroup(42);  // out of range: English
  EXPECT_EQ(LanguageGroupInUse(), content::kEnglish);
  EXPECT_EQ(Tr("no.such.key"), "no.such.key");
  EXPECT_EQ(Tr("hud.level"), "Level ");  // a missing value leaves its place empty
  ResetLanguage();
}

}  // namespace
}  // namespace tripile
