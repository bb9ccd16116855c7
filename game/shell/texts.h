#pragma once
// The texts the player reads, in the language group in use. Screens never spell a text out:
//
//   title->SetText(Tr("victory.title"));
//   level->SetText(Tr("hud.level", {std::to_string(n)}));   // "Level {0}" -> "Level 12"
//
// The table lives in content/texts.cpp. The group in use is the one shared setting of this file;
// it starts as English and is chosen at start-up from the device's language (or --lang).
#include <initializer_list>
#include <string>
#include <string_view>

namespace tripile {

// Sets the group in use (content::LanguageGroup); a value outside 0..6 falls back to English.
void SetLanguageGroup(int group);
int LanguageGroupInUse();
// Back to English; part of the shared reset of the game's global state.
void ResetLanguage();

// The text under `key` in the group in use, with "{0}", "{1}" ... replaced by `args`. A key
// missing from the table gives the key itself, so a slip shows on screen instead of an empty
// label.
std::string Tr(std::string_view key, std::initializer_list<std::string_view> args = {});

}  // namespace tripile
