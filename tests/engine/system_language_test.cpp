/*
 * Checks how a language code is derived from a locale name, from a set of environment variables
 * and from the running process. The first two tests work on plain data: a table of names, and a
 * lookup function over a map that stands in for the environment. The last one changes real
 * variables through a guard object, which puts the old values back at the end of the scope.
 */
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/system_language.h"

namespace {

TEST(SystemLanguage, ALocaleNameGivesItsLanguage) {
  struct Case {
    const char* locale;
    const char* language;
  };
  for (const Case c :
       {Case{"pt_BR.UTF-8", "pt"}, Case{"uk_UA", "uk"}, Case{"de-AT", "de"}, Case{"fr", "fr"},
        Case{"RU_ru.KOI8-R", "ru"}, Case{"de_DE@euro", "de"}, Case{"ca_ES.UTF-8@valencia", "ca"},
        Case{"C", "en"}, Case{"POSIX", "en"}, Case{"C.UTF-8", "en"}, Case{"", ""},
        Case{"/usr/lib/locale/x", ""}, Case{"1234", ""}}) {
    EXPECT_EQ(eng::LanguageOfLocale(c.locale), c.language) << c.locale;
  }
}

// LC_ALL before LC_MESSAGES before LANG; LANGUAGE only when none of them is set.
TEST(SystemLanguage, TheEnvironmentIsReadInItsOrderOfPrecedence) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    Env env;
    const char* language;
  };
  for (const Case& c : {
           Case{{}, "en"},
           Case{{{"LANG", "fr_FR.UTF-8"}}, "fr"},
           Case{{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT"}}, "it"},
           Case{{{"LANG", "fr_FR"}, {"LC_MESSAGES", "it_IT"}, {"LC_ALL", "de_DE"}}, "de"},
           Case{{{"LC_ALL", ""}, {"LANG", "es_ES"}}, "es"},
           Case{{{"LANGUAGE", "uk:ru:en"}}, "uk"},
           Case{{{"LANGUAGE", "pt_BR:pt"}, {"LANG", "nl_NL.UTF-8"}}, "nl"},
           Case{{{"LANG", "C"}, {"LANGUAGE", "fr"}}, "en"},
           Case{{{"LC_ALL", "POSIX"}, {"LANG", "ru_RU"}}, "en"},
           Case{{{"LANG", "@@@"}}, "en"},
           Case{{{"LANGUAGE", ":fr"}}, "en"},
       }) {
    // Null means the variable is absent, while a variable set to nothing gives an empty string.
    // The row with an empty LC_ALL depends on that difference: it must fall through to LANG and
    // give "es".
    const auto get = [&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    std::string shown;
    for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
    EXPECT_EQ(eng::LanguageFromEnvironment(get), c.language) << shown;
  }
}

// Sets and afterwards restores one environment variable.
class EnvVar {
 public:
  // Keeps the name as a bare pointer, so the name must outlive the guard, as the string literals
  // below do.
  EnvVar(const char* name, const char* value) : name_(name) {
    // Copied into a string because setenv may overwrite or free the memory that getenv points to.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SystemLanguage, TheProcessEnvironmentSpeaksForTheDeviceWithoutAWindow) {
  // LANG as well as LC_ALL, so that SDL's own reading (if SDL runs) agrees.
  const EnvVar all("LC_ALL", "uk_UA.UTF-8"), lang("LANG", "uk_UA.UTF-8"),
      messages("LC_MESSAGES", nullptr), list("LANGUAGE", nullptr);
  EXPECT_EQ(eng::SystemLanguage(), "uk");
}

}  // namespace
