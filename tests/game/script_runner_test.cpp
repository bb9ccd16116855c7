// Scripts drive the game through the screens: a press reaches the control by its id, a missing
// or disabled control stops the run with a line naming the script line, taps and waits move the
// game, quit ends the run early.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "engine/core/text_escape.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "game/autoplay/script_runner.h"
#include "game/rewards/packs_manager.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

TEST(ScriptRunner, PressesControlsByIdAndStopsOnAMissingOne) {
  GameFixture f;
  f.Settle();
  // A control of our own on top of the screens, so the test does not hang on a screen's layout.
  auto button = f.session().Canvas().Add<eng::Button>("Probe");
  button->name = "ProbeButton";
  button->rect = eng::RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 150.0f});
  int clicks = 0;
  button->onClick.push_back([&] { ++clicks; });

  std::ostringstream err;
  ScriptHooks hooks;
  int reports = 0;
  hooks.report = [&] { ++reports; };
  const ParsedScript ok = ParseScript("press ProbeButton\nwait 0.5\nreport\npress ProbeButton");
  ASSERT_TRUE(ok.ok());
  EXPECT_EQ(RunScript(f.session(), ok.steps, hooks, err), 0) << err.str();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(reports, 1);

  button->interactable = false;
  const ParsedScript disabled = ParseScript("wait 0\npress ProbeButton");
  EXPECT_EQ(RunScript(f.session(), disabled.steps, hooks, err), 1);
  EXPECT_NE(err.str().find("script line 2: the control \"ProbeButton\" is disabled"),
            std::string::npos)
      << err.str();
  EXPECT_EQ(clicks, 2);

  err.str("");
  const ParsedScript missing = ParseScript("press NoSuchButton\nreport");
  EXPECT_EQ(RunScript(f.session(), missing.steps, hooks, err), 1);
  EXPECT_NE(err.str().find("script line 1: no control \"NoSuchButton\" on screen"),
            std::string::npos);
  EXPECT_EQ(reports, 1);  // the run stopped at the bad step
}

// The messages of a run quote the script's words as the reader's messages do: escaped, cut short.
TEST(ScriptRunner, AMessageQuotesTheScriptsWordEscapedAndCutShort) {
  GameFixture f;
  std::ostringstream err;
  const std::string id = "\x1b]0;owned\x07" + std::string(100'000, 'B');
  const ParsedScript press = ParseScript("press " + id);
  ASSERT_TRUE(press.ok()) << press.error;
  EXPECT_EQ(RunScript(f.session(), press.steps, {}, err), 1);
  EXPECT_EQ(err.str().rfind("script line 1: no control \"\\x1B]0;owned\\x07BBB", 0), 0u)
      << err.str().substr(0, 200);
  EXPECT_LT(err.str().size(), 200u);
  EXPECT_TRUE(eng::IsPrintableUtf8(err.str().substr(0, err.str().size() - 1)));

  err.str("");
  ScriptHooks hooks;
  hooks.screenshot = [](const std::string&) { return std::string("no room\x1b[2J"); };
  const ParsedScript picture = ParseScript("screenshot \x1b[2J" + std::string(100'000, 'p'));
  EXPECT_EQ(RunScript(f.session(), picture.steps, hooks, err), 1);
  EXPECT_EQ(err.str().rfind("script line 1: cannot write the picture \\x1B[2Jppp", 0), 0u)
      << err.str().substr(0, 200);
  EXPECT_NE(err.str().find(": no room\\x1B[2J\n"), std::string::npos) << err.str().substr(0, 400);
  EXPECT_LT(err.str().size(), 400u);
}

// Waits are counted in 64 bits: a wait past 2^31 frames once wrapped round to a negative count
// and ran nothing.
TEST(ScriptRunner, WaitsAreCountedInWholeFramesOf64Bits) {
  EXPECT_EQ(GameSession::FramesIn(2.5f), 150);
  EXPECT_EQ(GameSession::FramesIn(86400.0f), 5'184'000);
  EXPECT_GT(GameSession::FramesIn(1e9f), std::int64_t{59'999'000'000});
  for (const float none : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity()})
    EXPECT_EQ(GameSession::FramesIn(none), 0) << none;
}

TEST(ScriptRunner, QuitEndsTheRunAndBackgroundMovesTheDeviceClock) {
  GameFixture f;
  std::ostringstream err;
  ScriptHooks hooks;
  double moved = 0.0;
  int reports = 0;
  hooks.advanceDeviceClock = [&](double s) { moved += s; };
  hooks.report = [&] { ++reports; };
  const ParsedScript s = ParseScript("background 3600\nquit\nreport");
  EXPECT_EQ(RunScript(f.session(), s.steps, hooks, err), 0);
  EXPECT_DOUBLE_EQ(moved, 3600.0);
  EXPECT_EQ(reports, 0);
}

TEST(ScriptRunner, ADragAndTheWheelMoveAListUnderTheFinger) {
  GameFixture f({.level = 5, .stayOnMenu = true});
  std::ostringstream err;
  const ParsedScript s = ParseScript("press MenuShop\ndrag 0.5 0.85 0.5 0.45");
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(RunScript(f.session(), s.steps, {}, err), 0) << err.str();
  const eng::ScrollView& list = *f.session().Scene().Get<PacksManager>()->MenuList();
  // 40 % of a 960 pixel screen is 768 canvas pixels, and the list glides on after it.
  EXPECT_GE(list.Scroll(), 768.0f);
  const ParsedScript back = ParseScript("wheel 0.5 0.5 100");
  ASSERT_EQ(RunScript(f.session(), back.steps, {}, err), 0) << err.str();
  EXPECT_FLOAT_EQ(list.Scroll(), 0.0f);
}

}  // namespace
}  // namespace tripile::testing
