#pragma once
// The language the player has chosen for the device, as a lower-case ISO 639-1 code ("fr",
// "uk", "pt"). Phones report it through SDL's list of preferred locales; desktops and headless
// runs through the POSIX locale environment.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// The device's preferred language: the first entry of SDL's preferred locales while SDL is
// initialised, otherwise (or when SDL knows none) the environment's. "en" when neither says.
std::string SystemLanguage();

// The language of a POSIX environment, read through `get` (null for an unset variable): the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides; only when none is
// set does LANGUAGE (a colon-separated list) give its first entry. "C" and "POSIX" mean
// English, and so does an environment that says nothing.
std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& get);

// The language part of a locale name, lower-case: "pt_BR.UTF-8" -> "pt", "uk-UA" -> "uk",
// "de@euro" -> "de", "C" and "POSIX" -> "en"; empty for a name with no letters before the
// first separator.
std::string LanguageOfLocale(std::string_view locale);

}  // namespace eng
