// The script reader: every step, blank lines and comments, and the errors a typo gets.
#include <gtest/gtest.h>

#include "game/autoplay/script.h"

namespace tripile {
namespace {

using Kind = ScriptStep::Kind;

// Twelve lines give ten steps, because the comment and the blank line yield none. The checks go by
// step index, so a step inserted in the text shifts the indexes after it.
TEST(Script, ReadsEveryStep) {
  const ParsedScript s = ParseScript(
      "# a comment\n"
      "tap 0.5 0.25\n"
      "\n"
      "press PlayButton\r\n"
      "type 12\n"
      "key F12\n"
      "wait 2.5\n"
      "background 3600\n"
      "screenshot out/a.png\n"
      "report\n"
      "ui\n"
      "quit");
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(s.steps.size(), 10u);
  EXPECT_EQ(s.steps[0].kind, Kind::Tap);
  EXPECT_FLOAT_EQ(s.steps[0].x, 0.5f);
  EXPECT_FLOAT_EQ(s.steps[0].y, 0.25f);
  EXPECT_EQ(s.steps[0].line, 2);
  EXPECT_EQ(s.steps[1].kind, Kind::Press);
  // That line ends in \r\n, so this also checks that the carriage return does not stick to the id.
  EXPECT_EQ(s.steps[1].argument, "PlayButton");
  EXPECT_EQ(s.steps[2].kind, Kind::Type);
  EXPECT_EQ(s.steps[2].argument, "12");
  EXPECT_EQ(s.steps[3].kind, Kind::Key);
  // The step keeps the key's name as text, and ScriptKey turns it into the engine's key.
  EXPECT_EQ(ScriptKey(s.steps[3].argument), eng::Key::F12);
  EXPECT_EQ(s.steps[4].kind, Kind::Wait);
  EXPECT_DOUBLE_EQ(s.steps[4].seconds, 2.5);
  EXPECT_EQ(s.steps[5].kind, Kind::Background);
  EXPECT_DOUBLE_EQ(s.steps[5].seconds, 3600.0);
  EXPECT_EQ(s.steps[6].argument, "out/a.png");
  EXPECT_EQ(s.steps[7].kind, Kind::Report);
  EXPECT_EQ(s.steps[8].kind, Kind::Ui);
  EXPECT_EQ(s.steps[9].kind, Kind::Quit);
}

// The four drag numbers go to x, y, x2 and y2 in the order written. A wheel step uses x and y for
// the place, and its notches may be negative or fractional.
TEST(Script, ReadsADragAndAWheel) {
  const ParsedScript s = ParseScript("drag 0.5 0.8 0.25 0.3\nwheel 0.5 0.6 -2.5");
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(s.steps.size(), 2u);
  EXPECT_EQ(s.steps[0].kind, Kind::Drag);
  EXPECT_FLOAT_EQ(s.steps[0].x, 0.5f);
  EXPECT_FLOAT_EQ(s.steps[0].y, 0.8f);
  EXPECT_FLOAT_EQ(s.steps[0].x2, 0.25f);
  EXPECT_FLOAT_EQ(s.steps[0].y2, 0.3f);
  EXPECT_EQ(s.steps[1].kind, Kind::Wheel);
  EXPECT_FLOAT_EQ(s.steps[1].x, 0.5f);
  EXPECT_FLOAT_EQ(s.steps[1].notches, -2.5f);
}

TEST(Script, BadLinesAreRefusedWithTheirNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"tap 0.5", "script line 1: expected \"tap X Y\""},
      {"wait 1\ntap 1.5 0.5", "script line 2: tap takes two screen fractions from 0 to 1"},
      {"wait soon", "script line 1: wait takes a number of seconds from 0 up, got \"soon\""},
      {"wait -1", "script line 1: wait takes a number of seconds from 0 up"},
      {"wait nan", "script line 1: wait takes a number of seconds"},
      {"press", "script line 1: expected \"press ID\""},
      {"type 1 2", "script line 1: expected \"type TEXT\""},
      {"key F13", "script line 1: key takes F12, Enter, Escape or Backspace, got \"F13\""},
      {"ui now", "script line 1: expected \"ui\""},
      {"jump 3", "script line 1: unknown step \"jump\""},
      {"drag 0.5 0.5 0.5", "script line 1: expected \"drag X1 Y1 X2 Y2\""},
      {"drag 0.5 0.5 0.5 1.2",
       "script line 1: drag takes screen fractions from 0 to 1, got \"1.2\""},
      {"wheel 0.5 0.5", "script line 1: expected \"wheel X Y NOTCHES\""},
      {"wheel 0.5 0.5 many", "script line 1: wheel takes a number of notches from -100 to 100"},
      {"wheel 0.5 0.5 1e9", "script line 1: wheel takes a number of notches from -100 to 100"},
      {"\x1b[31m", "script line 1: unknown step \"\\x1B[31m\""},
      // Longer than a day of game time: 5 184 000 frames already play for hours.
      {"wait 86400.5",
       "script line 1: wait takes at most 86400 seconds (a day of game time), got \"86400.5\""},
      {"wait 1000000000", "script line 1: wait takes at most 86400 seconds"},
  };
  for (const Case& c : cases) {
    const ParsedScript s = ParseScript(c.text);
    EXPECT_FALSE(s.ok()) << c.text;
    // One bad line refuses the whole script: in the "wait 1" case the first line is good, yet its
    // step is not handed out either.
    EXPECT_TRUE(s.steps.empty());
    // rfind from position 0 can match only at the start, so an expected text may stop before the
    // message does.
    EXPECT_EQ(s.error.rfind(c.error, 0), 0u) << "got: " << s.error;
  }
}

// The limit is inclusive: 86400 passes here, while 86400.5 is refused above. It does not bind
// background, which takes a far larger number.
TEST(Script, AWaitOfADayIsTheLongestKept) {
  const ParsedScript s = ParseScript("wait 86400\nbackground 1000000000");
  ASSERT_TRUE(s.ok()) << s.error;
  EXPECT_DOUBLE_EQ(s.steps[0].seconds, 86400.0);
  EXPECT_DOUBLE_EQ(s.steps[1].seconds, 1e9);  // device time only: no frames to play
}

// The word starts with U+202E, which would turn the direction of the text after it, so the message
// must show it as an escape. The 100 000 letters must be cut for the message to stay under 200
// bytes.
TEST(Script, AMessageQuotesAHugeWordCutShort) {
  const ParsedScript s = ParseScript("key \xE2\x80\xAE" + std::string(100'000, 'x'));
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.error.rfind("script line 1: key takes F12, Enter, Escape or Backspace, got "
                          "\"\\u{202E}xxx",
                          0),
            0u)
      << s.error.substr(0, 200);
  EXPECT_LT(s.error.size(), 200u);
}

}  // namespace
}  // namespace tripile
