// The countdown's rules alone: whole-second ticks, the time up one second after zero, stop and
// resume, the pause's hold, and the freezes.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "game/rules/countdown_rules.h"
#include "game/rules/level_rules.h"
#include "support/scripted_level.h"

namespace tripile::testing {
namespace {

using rules::RuleEvents;

// Joins what n ticks report with " | ". A tick that reports nothing still gets its separator, so
// two silent ticks read " | " and a silent last tick leaves the string ending in "| ".
std::string Ticks(ScriptedLevel& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i == 0 ? "" : " | ") + s.Say(s.Tick());
  return out;
}

struct RunCase {
  int seconds;
  const char* ticks;  // what each second makes happen, to the time up and one more
};

class CountdownRulesRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(CountdownRulesRun, TicksDownToZeroAndTheTimeIsUpOneSecondLater) {
  const RunCase& c = GetParam();
  // Five types of nine objects: nothing is picked during the run, so no win can stop the countdown
  // before the time is up.
  ScriptedLevel s(5, 9, c.seconds);
  EXPECT_TRUE(s.level().Countdown().Running());
  EXPECT_EQ(s.level().Countdown().SecondsLeft(), c.seconds);
  // One tick for each second down to zero, one for the time up, and one more that must stay
  // silent, so the loss is not reported twice. From 3 seconds that makes five ticks: 2, 1, 0, the
  // loss, nothing.
  EXPECT_EQ(Ticks(s, c.seconds + 2), c.ticks);
  EXPECT_TRUE(s.level().Failed());
  EXPECT_EQ(s.level().Countdown().SecondsLeft(), 0);
}

// The row for 0 has no "s left" part at all: its first tick is already the time up.
INSTANTIATE_TEST_SUITE_P(
    Lengths, CountdownRulesRun,
    ::testing::Values(
        RunCase{3,
                "2 s left | 1 s left | 0 s left | countdown stopped; touch blocked; lost: time up "
                "| "},
        RunCase{1, "0 s left | countdown stopped; touch blocked; lost: time up | "},
        RunCase{0, "countdown stopped; touch blocked; lost: time up | "}));

TEST(CountdownRules, AWinInTheFirstSecondKeepsTheFullTime) {
  // One type of three objects, so landing "AAA." empties the field and wins before any tick has
  // run.
  ScriptedLevel s(1, 3, 40);
  const RuleEvents landed = s.Run("AAA.");
  const auto won = std::find_if(landed.begin(), landed.end(), [](const auto& e) {
    return e.kind == rules::RuleEvent::Kind::kWon;
  });
  // An assertion that ends the test here, because the next line dereferences the iterator.
  ASSERT_NE(won, landed.end());
  EXPECT_EQ(won->seconds, 40);
  EXPECT_EQ(s.level().Countdown().SecondsLeft(), 40);
  EXPECT_EQ(Ticks(s, 2), " | ");
}

TEST(CountdownRules, AStopKeepsTheSecondsAndAResumeStartsAFullSecondFromThere) {
  ScriptedLevel s(5, 9, 45);
  // Brings 45 down to 42, the value the resume must report; the tick after it then gives 41.
  Ticks(s, 3);
  EXPECT_EQ(s.Say(s.level().StopCountdown()), "countdown stopped");
  EXPECT_EQ(Ticks(s, 2), " | ");
  EXPECT_EQ(s.Say(s.level().ResumeCountdown()), "countdown from 42");
  EXPECT_EQ(Ticks(s, 1), "41 s left");
}

TEST(CountdownRules, ThePauseHoldsTheCountdownAndTheReleaseRunsWhatItKept) {
  ScriptedLevel s(5, 9, 30);
  Ticks(s, 2);
  EXPECT_EQ(s.Say(s.level().HoldCountdown()), "countdown kept at 28");
  EXPECT_TRUE(s.level().HoldCountdown().empty()) << "a second hold changes nothing";
  EXPECT_EQ(Ticks(s, 3), " |  | ");
  // A countdown started under the pause waits for the release too (the add-time rescue).
  EXPECT_EQ(s.Say(s.level().StartCountdown(60)), "countdown kept at 60");
  // A countdown kept under the hold does not count as running, even though it was just started.
  EXPECT_FALSE(s.level().Countdown().Running());
  // The start under the pause replaced the 28 kept earlier, so the release runs 60 and the old
  // seconds are gone.
  EXPECT_EQ(s.Say(s.level().ReleaseCountdown()), "countdown from 60");
  EXPECT_TRUE(s.level().ReleaseCountdown().empty()) << "nothing is held any more";
  EXPECT_EQ(Ticks(s, 1), "59 s left");
}

// A level won or lost under the pause stays so when the pause ends.
TEST(CountdownRules, AStopUnderThePauseDropsWhatWaitsForTheRelease) {
  ScriptedLevel s(5, 9, 30);
  s.level().HoldCountdown();
  // The hold had kept 30 seconds; the loss stops the countdown and discards them, so the release
  // below has nothing to start.
  s.level().Fail(rules::LossCause::kBarFull);
  EXPECT_FALSE(s.level().Countdown().Kept());
  EXPECT_TRUE(s.level().ReleaseCountdown().empty());
  EXPECT_FALSE(s.level().Countdown().Running());
}

TEST(CountdownRules, TheEndOfTheLevelDropsTheHold) {
  rules::CountdownRules c;
  RuleEvents out;
  c.Start(10, out);
  c.Hold(out);
  c.EndLevel();
  EXPECT_FALSE(c.Held());
  EXPECT_FALSE(c.Kept());
  EXPECT_FALSE(c.Running());
  out.clear();
  // Under a hold, a start would only be kept for the release, so running at once shows that
  // EndLevel cleared the hold itself and not just the kept seconds.
  c.Start(5, out);
  EXPECT_TRUE(c.Running()) << "the next level's countdown is not held";
}

// ---- The freezes -------------------------------------------------------------------------------

TEST(CountdownRules, AFreezeStopsTheCountdownAndItsEndLetsItRunOn) {
  ScriptedLevel s(5, 9, 37);
  EXPECT_EQ(s.Say(s.level().BeginFreeze()), "countdown stopped; frost on");
  // Ten silent ticks leave nine separators, and the 37 reported at the freeze's end shows that
  // none of them took a second.
  EXPECT_EQ(Ticks(s, 10), " |  |  |  |  |  |  |  |  | ");
  EXPECT_EQ(s.Say(s.level().EndFreeze()), "frost off; countdown from 37");
}

TEST(CountdownRules, ASecondFreezeKeepsTheCountdownStoppedUntilItsOwnEnd) {
  ScriptedLevel s(5, 9, 37);
  s.level().BeginFreeze();
  s.level().BeginFreeze();
  EXPECT_EQ(s.level().RunningFreezes(), 2);
  // Freezes are counted: with two running, the first end only lowers the count and reports
  // nothing, and the last one lifts the frost and restarts the countdown.
  EXPECT_TRUE(s.level().EndFreeze().empty());
  EXPECT_FALSE(s.level().Countdown().Running());
  EXPECT_EQ(s.Say(s.level().EndFreeze()), "frost off; countdown from 37");
}

TEST(CountdownRules, AFreezeEndingWhenTheLevelNoLongerPlaysStartsNoCountdown) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture and get the level as
    // their argument.
    void (*during)(ScriptedLevel&);
    const char* end;
  };
  const Case cases[] = {
      {"lost", [](ScriptedLevel& s) { s.level().Fail(rules::LossCause::kBarFull); }, "frost off"},
      {"won", [](ScriptedLevel& s) { s.Run("AAA."); }, "frost off"},
      // The rescue's extra time runs already: no second countdown joins it.
      {"rescued",
       [](ScriptedLevel& s) {
         s.level().Fail(rules::LossCause::kTimeUp);
         s.AddTime();
       },
       "frost off"},
      {"paused", [](ScriptedLevel& s) { s.level().HoldCountdown(); },
       "frost off; countdown kept at 37"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh level of a single triple, which lets the "won" case finish with
    // "AAA." alone.
    ScriptedLevel s(1, 3, 37);
    // The freeze begins before the case's own change, so 37 seconds are waiting when that change
    // happens. Only the paused case still has them at the end, and there they pass to the hold
    // instead of running.
    s.level().BeginFreeze();
    c.during(s);
    EXPECT_EQ(s.Say(s.level().EndFreeze()), c.end);
  }
}

}  // namespace
}  // namespace tripile::testing
