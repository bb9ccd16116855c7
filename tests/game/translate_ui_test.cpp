/*
 * Follows a language from its name to the text on screen: a locale string or option value becomes
 * a group index, the option's index wins over the device's, and the index picks an entry of a
 * TranslateUI. Group 0 is English and catches unmatched locale strings, bad indices and empty
 * entries. Russian and Ukrainian share group 6.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/shell/translate_ui.h"

namespace tripile {
namespace {

TEST(TranslateUI, EachLanguageFindsItsGroupAndEveryOtherReadsEnglish) {
  struct Case {
    const char* language;
    int index;
  };
  // "UK_ua" giving 6 shows that case is ignored and the region dropped, while "esperanto" giving 0
  // shows that a mere prefix such as "es" is no match.
  for (const Case c :
       {Case{"en", 0}, Case{"fr", 1}, Case{"it", 2}, Case{"de", 3}, Case{"es", 4}, Case{"pt", 5},
        Case{"ru", 6}, Case{"uk", 6}, Case{"pt_BR.UTF-8", 5}, Case{"fr-CA", 1},
        Case{"de_AT@euro", 3}, Case{"UK_ua", 6}, Case{"nl", 0}, Case{"be", 0}, Case{"ja", 0},
        Case{"C", 0}, Case{"", 0}, Case{"esperanto", 0}}) {
    EXPECT_EQ(LanguageIndex(c.language), c.index) << c.language;
  }
}

TEST(TranslateUI, TheLangOptionTakesTheEightCodesAndExplainsAnythingElse) {
  struct Case {
    const char* value;
    int index;
  };
  for (const Case c : {Case{"en", 0}, Case{"fr", 1}, Case{"it", 2}, Case{"de", 3}, Case{"es", 4},
                       Case{"pt", 5}, Case{"ru", 6}, Case{"uk", 6}, Case{"DE", 3}}) {
    std::string error;
    EXPECT_EQ(ParseLanguageOption(c.value, error), c.index) << c.value;
    EXPECT_TRUE(error.empty());
  }
  // The option is stricter than the device's locale: "pt_BR" is group 5 for LanguageIndex but is
  // refused here, and " fr" is not trimmed.
  for (const char* bad : {"", "nl", "pt_BR", "french", " fr"}) {
    std::string error;
    EXPECT_EQ(ParseLanguageOption(bad, error), std::nullopt) << bad;
    EXPECT_NE(error.find("use one of en, fr, it, de, es, pt, ru, uk"), std::string::npos) << bad;
    EXPECT_NE(error.find(std::string("'") + bad + "'"), std::string::npos) << error;
  }
}

TEST(TranslateUI, TheOptionOverridesTheSystemLanguage) {
  EXPECT_EQ(ChooseLanguageIndex(std::nullopt, "uk_UA.UTF-8"), 6);
  EXPECT_EQ(ChooseLanguageIndex(std::nullopt, "nl_NL"), 0);
  EXPECT_EQ(ChooseLanguageIndex(2, "uk_UA.UTF-8"), 2);
  EXPECT_EQ(ChooseLanguageIndex(0, "fr"), 0) << "English chosen on a French device";
  EXPECT_EQ(ChooseLanguageIndex(9, "de"), 3) << "an index outside the groups is no choice";
}

TEST(TranslateUI, AUkrainianDeviceShowsTheRussianTextAndADutchOneEntryZero) {
  const TranslateUI play{{"Play", "Jouer", "Gioca", "Spielen", "Jugar", "Jogar", "Играть"}};
  EXPECT_EQ(play.Text(LanguageIndex("uk")), "Играть");
  EXPECT_EQ(play.Text(LanguageIndex("nl")), "Play");
  EXPECT_EQ(play.Text(-1), "Play");
  EXPECT_EQ(play.Text(7), "Play");
  // Entry 1 is present but empty, which must count as missing.
  const TranslateUI partial{{"Retry", "", "Riprova"}};
  EXPECT_EQ(partial.Text(1), "Retry") << "a missing translation falls back to English";
  EXPECT_EQ(partial.Text(2), "Riprova");
}

}  // namespace
}  // namespace tripile
