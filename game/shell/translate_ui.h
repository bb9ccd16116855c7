#pragma once
// The seven language groups every text of the game is written in, and how a device's language
// picks one. Russian and Ukrainian share a group (and its Cyrillic texts); every language the
// game does not speak reads English.
//
//   const int index = ChooseLanguageIndex(langOption, eng::SystemLanguage());
//   label->SetText(std::string(TranslateUI{{"Play", "Jouer", "Gioca", "Spielen", "Jugar",
//                                           "Jogar", "Играть"}}.Text(index)));
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tripile {

// Language groups by index, as the texts are ordered.
namespace language {
inline constexpr int kEnglish = 0;  // and every language without a group of its own
inline constexpr int kFrench = 1;
inline constexpr int kItalian = 2;
inline constexpr int kGerman = 3;
inline constexpr int kSpanish = 4;
inline constexpr int kPortuguese = 5;
inline constexpr int kRussian = 6;  // Russian and Ukrainian
inline constexpr int kCount = 7;
}  // namespace language

// The group of a language code or a whole locale name ("uk", "pt_BR.UTF-8", "de-AT"); any
// other language, and text that names none, gives English.
int LanguageIndex(std::string_view language);

// The --lang option: "en", "fr", "it", "de", "es", "pt", "ru" or "uk" (any case) gives its
// group; anything else gives nullopt and a message for the player in `error`.
std::optional<int> ParseLanguageOption(std::string_view value, std::string& error);

// The group of this run: the option's when one was given, else the system language's.
int ChooseLanguageIndex(std::optional<int> option, std::string_view systemLanguage);

// One text in every group, indexed as above.
struct TranslateUI {
  std::array<std::string_view, language::kCount> variations;
  // The text of group `index`; an index outside the groups, or an entry left empty, gives the
  // English text, so a missing translation never shows as a blank.
  std::string_view Text(int index) const;
};

}  // namespace tripile
