/*
 * Turns locale names into lower-case language codes. SystemLanguage asks SDL first and falls back
 * to the environment when that gives an empty string. Both routes parse names through
 * LanguageOfLocale, where an empty result means no usable language.
 */
#include "engine/platform/system_language.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <cstdlib>

namespace eng {
namespace {

constexpr const char* kDefault = "en";

// SDL's first preferred language, or empty when SDL is not running or knows none.
std::string FromSdl() {
  if (SDL_WasInit(0) == 0) return {};
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return {};
  std::string language;
  // SDL passes a desktop's "C" locale on as a language; that says nothing, so skip it.
  for (const SDL_Locale* l = locales; l->language && language.empty(); ++l) {
    const std::string_view name(l->language);
    // LanguageOfLocale would answer "en" for these two, which would end the loop and hide a real
    // language later in the list.
    if (name != "C" && name != "POSIX") language = LanguageOfLocale(name);
  }
  SDL_free(locales);
  return language;
}

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
  if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return kDefault;
  std::string language;
  for (const char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    // A non-letter before the first separator rejects the whole name: "p1_BR" gives empty, not
    // "p".
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return language;
}

std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& get) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = get(name);
    if (!value || !*value) continue;
    const std::string language = LanguageOfLocale(value);
    // The first variable set decides even when it cannot be parsed: LC_ALL=123 gives "en" without
    // a look at LANG.
    return language.empty() ? kDefault : language;
  }
  if (const char* list = get("LANGUAGE"); list && *list) {
    const std::string_view all(list);
    std::string language = LanguageOfLocale(all.substr(0, all.find(':')));
    if (!language.empty()) return language;
  }
  return kDefault;
}

std::string SystemLanguage() {
  if (std::string language = FromSdl(); !language.empty()) return language;
  return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

}  // namespace eng
