/*
 * Turns a language code, a locale name or a command-line value into the index of a text group, and
 * picks a text by that index. Both parsers search the same code table, but the option must match a
 * code in full while a system name is first cut down to its language part. English is the fallback
 * for unknown system languages, bad indexes and empty entries.
 */
#include "game/shell/translate_ui.h"

#include <cctype>

namespace tripile {
namespace {

struct Code {
  std::string_view code;
  int index;
};

// The languages with a group of their own, by ISO 639-1 code.
constexpr std::array<Code, 8> kCodes = {{{"en", language::kEnglish},
                                         {"fr", language::kFrench},
                                         {"it", language::kItalian},
                                         {"de", language::kGerman},
                                         {"es", language::kSpanish},
                                         {"pt", language::kPortuguese},
                                         {"ru", language::kRussian},
                                         {"uk", language::kRussian}}};

// The language part of a code or locale name, lower-case: up to the first '_', '-', '.' or '@'.
std::string LanguagePart(std::string_view text) {
  std::string part;
  for (const char c : text) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // a plain char can hold in non-ASCII text.
    part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return part;
}

}  // namespace

int LanguageIndex(std::string_view language) {
  // "pt_BR.UTF-8" is cut to "pt" and gives 5; an empty name matches no code and gives English.
  const std::string part = LanguagePart(language);
  for (const Code& c : kCodes)
    if (c.code == part) return c.index;
  return language::kEnglish;
}

std::optional<int> ParseLanguageOption(std::string_view value, std::string& error) {
  // The whole value is compared, so "PT" is accepted but "pt-BR" is refused. `error` is written
  // only on failure.
  std::string lower;
  for (const char c : value)
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const Code& c : kCodes)
    if (c.code == lower) return c.index;
  error = "--lang: '" + std::string(value) +
          "' is not a language of the game; use one of en, fr, it, de, es, pt, ru, uk";
  return std::nullopt;
}

int ChooseLanguageIndex(std::optional<int> option, std::string_view systemLanguage) {
  // An option outside the groups is ignored, and the system language decides.
  if (option && *option >= 0 && *option < language::kCount) return *option;
  return LanguageIndex(systemLanguage);
}

std::string_view TranslateUI::Text(int index) const {
  if (index < 0 || index >= language::kCount) return variations[language::kEnglish];
  const std::string_view text = variations[static_cast<std::size_t>(index)];
  if (!text.empty()) return text;
  return variations[language::kEnglish];
}

}  // namespace tripile
