// The level's rules alone: the win and the loss, clearing the field, the boxes' fill, the
// boosters' effects on the lists (the magnet's choice and its pull out of the bar, undo against
// a full bar) and the introductions' block.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/rules/level_rules.h"
#include "support/scripted_level.h"

namespace tripile::testing {
namespace {

using rules::LossCause;
using rules::ObjectId;
using Kind = rules::RuleEvent::Kind;

bool Has(const rules::RuleEvents& events, Kind kind) {
  return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.kind == kind; });
}
int Count(const rules::RuleEvents& events, Kind kind) {
  return static_cast<int>(
      std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.kind == kind; }));
}

// ---- The win -------------------------------------------------------------------------------

TEST(LevelRules, TheLastObjectOffTheFieldWinsOnceWithTheSecondsLeft) {
  ScriptedLevel s(3, 3, 40);
  s.Run("ttt");
  const std::vector<ObjectId> field = s.level().Field();
  rules::RuleEvents all;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const rules::RuleEvents e = s.level().RemoveFromField(field[i], true);
    EXPECT_EQ(Has(e, Kind::kWon), i + 1 == field.size()) << i;
    all.insert(all.end(), e.begin(), e.end());
  }
  EXPECT_EQ(s.Say(all), "won with 37 s; countdown stopped");
  EXPECT_TRUE(s.level().Won());
  EXPECT_FALSE(s.level().Countdown().Running());
  EXPECT_EQ(s.level().Landed(), field);
}

TEST(LevelRules, TheLevelIsWonWhenTheLastFieldObjectLandsWithItsTripleStillInTheBar) {
  ScriptedLevel s(3, 3);
  s.Run("AAA. BBB. r CC.");
  ASSERT_EQ(s.level().Field().size(), 1u);
  const rules::RuleEvents last = s.Run("C 9");
  // Won first, in the frame it lands; its triple then leaves as any other.
  EXPECT_EQ(s.Say(last),
            "won with 100 s; countdown stopped; landed C3 in 2; queued the first list for box 2");
  EXPECT_EQ(s.Cells(), "CCC") << "a removal still runs, the triple waits its turn";
}

TEST(LevelRules, RemovingAnObjectThatIsNotOnTheFieldChangesNothing) {
  ScriptedLevel s(3, 3);
  const std::vector<ObjectId> field = s.level().Field();
  for (std::size_t i = 0; i + 1 < field.size(); ++i) s.level().RemoveFromField(field[i], true);
  EXPECT_TRUE(s.level().RemoveFromField(field.front(), true).empty());
  EXPECT_TRUE(s.level().RemoveFromField(field.front(), false).empty());
  EXPECT_TRUE(s.level().RemoveFromField(9999, true).empty());
  EXPECT_EQ(s.level().Field(), std::vector<ObjectId>{field.back()});
  EXPECT_EQ(s.level().Landed(), std::vector<ObjectId>(field.begin(), field.end() - 1));
  EXPECT_FALSE(s.level().Won());
}

TEST(LevelRules, AnUnknownObjectIsNeitherPlacedNorLanded) {
  ScriptedLevel s;
  for (const ObjectId id : {-1, 45, 1000}) {
    EXPECT_TRUE(s.level().Place(id).empty()) << id;
    EXPECT_TRUE(s.level().Land(id).empty()) << id;
  }
  EXPECT_EQ(s.Cells(), "");
}

// Flying into the bar, standing in it, or gone on to its box: placed again, it would stand in
// two places.
TEST(LevelRules, OnlyAnObjectLyingOnTheFieldIsPlaced) {
  ScriptedLevel s;
  s.Run("AAA. r B. C");
  for (const char* name : {"C1", "B1", "A1"})
    EXPECT_TRUE(s.level().Place(s.Id(name)).empty()) << name;
  EXPECT_EQ(s.Cells(), "BC");
  // Back on the field, it can go again.
  s.Run("5 u");
  EXPECT_EQ(s.Say(s.level().Place(s.Id("C1"))), "placed C1 at 1");
}

// ---- The loss and the rescues ----------------------------------------------------------------

TEST(LevelRules, ALossStopsTheCountdownBlocksTheFieldAndWaitsForTheRescue) {
  for (const LossCause cause : {LossCause::kTimeUp, LossCause::kBarFull}) {
    ScriptedLevel s;
    s.Run("tt");
    const rules::RuleEvents e = s.level().Fail(cause);
    EXPECT_EQ(s.Say(e), cause == LossCause::kBarFull
                            ? "countdown stopped; touch blocked; lost: bar full"
                            : "countdown stopped; touch blocked; lost: time up");
    EXPECT_TRUE(s.level().Failed());
    EXPECT_TRUE(s.level().TouchBlocked());
    EXPECT_EQ(s.level().Countdown().SecondsLeft(), 98);
    EXPECT_TRUE(s.Tick().empty()) << "a stopped countdown does not tick";
  }
}

TEST(LevelRules, TheClearBarRescueReturnsNewestFirstThenFreesTheFieldAndTheCountdown) {
  ScriptedLevel s;
  s.Run("ABCD 1 3 2 4 ttt");
  s.level().Fail(LossCause::kBarFull);
  const rules::RuleEvents e = s.ClearBar();
  EXPECT_EQ(s.Say(e),
            "warning down; returned D1 from 3; moved C1 from 2 to 1; returned B1 from 1; "
            "returned C1 from 1; returned A1 from 0; touch freed; countdown from 97");
  EXPECT_EQ(s.Cells(), "");
  EXPECT_TRUE(s.level().Landed().empty());
  for (const auto& [type, stack] : s.bar().Stacks()) EXPECT_TRUE(stack.empty()) << type;
  EXPECT_FALSE(s.level().Failed());
}

TEST(LevelRules, TheAddTimeRescueRunsSixtySecondsAndFreesTheField) {
  ScriptedLevel s(5, 9, 2);
  const rules::RuleEvents up = s.Run("ttt");
  EXPECT_EQ(s.Say(up), "countdown stopped; touch blocked; lost: time up");
  EXPECT_EQ(s.Say(s.AddTime()), "countdown from 60; touch freed");
  EXPECT_FALSE(s.level().Failed());
  EXPECT_EQ(s.Say(s.Tick()), "59 s left");
}

// ---- Clearing the field ------------------------------------------------------------------------

TEST(LevelRules, ClearingTheFieldForgetsTheLevelButNotTheFieldsBlock) {
  ScriptedLevel s;
  s.Run("AAA. B. CCCCCC m");
  s.level().Fail(LossCause::kTimeUp);
  s.level().HoldCountdown();
  s.level().ClearField();
  EXPECT_TRUE(s.level().Field().empty());
  EXPECT_TRUE(s.level().Landed().empty());
  EXPECT_TRUE(s.level().Gone().empty());
  EXPECT_EQ(s.level().Objects().Count(), 0);
  EXPECT_EQ(s.level().BoxCount(), 0);
  EXPECT_EQ(s.bar().LastIndex(), -1);
  EXPECT_EQ(s.bar().RemovalsUnderWay(), 0);
  EXPECT_FALSE(s.level().Failed());
  EXPECT_FALSE(s.level().MagnetRunning());
  EXPECT_FALSE(s.level().Countdown().Running());
  EXPECT_FALSE(s.level().Countdown().Held());
  // The next level is built on an open field; until then the block stays.
  EXPECT_TRUE(s.level().TouchBlocked());
}

// ---- The boxes ---------------------------------------------------------------------------------

TEST(LevelRules, ABoxCountsOnlyItsOwnTypeAndSaysWhenItIsFull) {
  ScriptedLevel s(2, 3);
  EXPECT_EQ(s.level().BoxCapacity(0), 3);
  EXPECT_TRUE(s.level().IntoBox(s.Id("B1"), 0).empty());
  EXPECT_TRUE(s.level().IntoBox(s.Id("A1"), 7).empty());
  const rules::RuleEvents e = s.Run("AAA. r");
  EXPECT_EQ(s.Say(e), "A1 into box 0; A2 into box 0; A3 into box 0; box 0 (A) full");
  EXPECT_EQ(s.level().BoxFill(0), 3);
  EXPECT_EQ(s.level().BoxFill(1), 0);
}

// ---- The magnet --------------------------------------------------------------------------------

TEST(LevelRules, TheMagnetChoosesAmongTheFewestInFirstAppearanceOrder) {
  ScriptedLevel s(4, 6);
  // Two of A and two of C gone to the bar: A and C have the fewest left on the field.
  s.Run("AACC.");
  EXPECT_EQ(s.level().MagnetCandidates(), (std::vector<std::string>{"A", "C"}));
  std::vector<int> counts;
  const rules::RuleEvents e = s.level().Magnet([&](int n) { return counts.push_back(n), 1; });
  EXPECT_EQ(counts, std::vector<int>{2});
  const auto run =
      std::find_if(e.begin(), e.end(), [](const auto& x) { return x.kind == Kind::kMagnetRuns; });
  ASSERT_NE(run, e.end());
  EXPECT_EQ(run->type, "C");
  EXPECT_EQ(run->box, 2);
  EXPECT_EQ(s.Names(run->objects), "C3 C4 C5 C6 C1 C2");
}

TEST(LevelRules, TheMagnetPullsItsTypeOffTheFieldAndOutOfTheBarAndWhatStandsBehindMovesLeft) {
  ScriptedLevel s(4, 6);
  // A1 landed in cell 0; A2 flies to cell 1, and B1 behind it moved on to cell 2.
  s.Run("AB. A");
  const rules::RuleEvents e = s.Run("m");
  EXPECT_EQ(s.Say(e),
            "magnet pulls A2 flying to 1; moved B1 from 2 to 1; magnet pulls A3; magnet pulls A4; "
            "magnet pulls A5; magnet pulls A6; magnet pulls A1 from 0; moved B1 from 1 to 0; "
            "warning down; touch blocked; magnet runs A (A2 A3 A4 A5 A6 A1) to box 0");
  EXPECT_EQ(s.Cells(), "B");
  EXPECT_TRUE(s.bar().Stack("A").empty());
  EXPECT_EQ(s.level().Landed(), std::vector<ObjectId>{s.Id("B1")});
  // Out of the bar means gone at once; the field's objects go one by one over the run.
  EXPECT_EQ(s.Names(s.level().Gone()), "A1");
  EXPECT_EQ(s.level().Object(s.Id("A1")).cell, -1);
  EXPECT_FALSE(s.level().Object(s.Id("A1")).landed);
  EXPECT_TRUE(s.level().MagnetRunning());
  EXPECT_EQ(s.Say(s.FinishMagnet()),
            "A2 into box 0; A3 into box 0; A4 into box 0; A5 into box 0; A6 into box 0; "
            "A1 into box 0; box 0 (A) full; touch freed; magnet done");
  EXPECT_EQ(s.Names(s.level().Gone()), "A1 A2 A3 A4 A5 A6");
  EXPECT_FALSE(s.level().MagnetRunning());
}

TEST(LevelRules, TheMagnetDissolvesATripleStillForming) {
  ScriptedLevel s(4, 6);
  s.Run("AA. A");
  ASSERT_EQ(s.bar().Triple(rules::TripleList::kFirst).size(), 3u);
  s.Run("m M");
  EXPECT_EQ(s.Cells(), "");
  EXPECT_TRUE(s.bar().Triple(rules::TripleList::kFirst).empty());
  EXPECT_TRUE(s.bar().Stack("A").empty());
  EXPECT_EQ(s.level().Gone().size(), 6u);
}

TEST(LevelRules, TheMagnetDoesNothingWhileItRunsOrOnAnEmptyField) {
  ScriptedLevel s(3, 3);
  s.Run("m");
  ASSERT_TRUE(s.level().MagnetRunning());
  EXPECT_TRUE(s.level().Magnet([](int) { return 0; }).empty());
  s.Run("M BBB. r CCC.");
  ASSERT_TRUE(s.level().Field().empty());
  EXPECT_TRUE(s.level().Magnet([](int) { return 0; }).empty());
}

TEST(LevelRules, AMagnetTakingTheLastObjectsWinsTheLevel) {
  ScriptedLevel s(3, 3);
  s.Run("AAA. r BBB. r m");
  const rules::RuleEvents e = s.FinishMagnet();
  EXPECT_EQ(Count(e, Kind::kWon), 1);
  EXPECT_TRUE(s.level().Won());
}

// A triple whose last object lands during a magnet run is removed, and its compaction frees
// cells; the field must stay closed until the run ends, or a tap sends an object the magnet has
// already taken into the bar while the box takes it.
TEST(LevelRules, ATripleRemovedDuringAMagnetRunKeepsTheFieldClosed) {
  ScriptedLevel s(3, 6);
  // B and C have four left on the field each (B3 still flies); the magnet takes C.
  s.Run("CC. BB. B");
  s.level().Magnet([](int n) { return n - 1; });
  ASSERT_TRUE(s.level().TouchBlocked());
  const rules::RuleEvents e = s.Run("5");
  EXPECT_TRUE(Has(e, Kind::kTripleLeaves));
  EXPECT_FALSE(Has(e, Kind::kTouchFreed));
  EXPECT_TRUE(s.level().TouchBlocked());
  s.level().EndMagnet();
  EXPECT_FALSE(s.level().TouchBlocked());
}

TEST(LevelRules, AMagnetRunEndingAfterALossKeepsTheFieldBlocked) {
  ScriptedLevel s;
  s.Run("m");
  s.level().Fail(LossCause::kTimeUp);
  EXPECT_EQ(s.Say(s.level().EndMagnet()), "magnet done");
  EXPECT_TRUE(s.level().TouchBlocked());
}

// The run's objects still lie on the field until the box takes them: a tap on one would send it
// into the bar while its box takes it.
TEST(LevelRules, ARescueDuringAMagnetRunKeepsTheFieldClosedUntilTheRunEnds) {
  for (const bool addTime : {true, false}) {
    SCOPED_TRACE(addTime ? "more time" : "the bar cleared");
    ScriptedLevel s(4, 6, 3);
    s.Run("AB. m");
    s.Run("tttt");
    ASSERT_TRUE(s.level().Failed());
    const rules::RuleEvents rescue = addTime ? s.AddTime() : s.ClearBar();
    EXPECT_FALSE(Has(rescue, Kind::kTouchFreed));
    EXPECT_FALSE(s.level().Failed());
    EXPECT_TRUE(s.level().TouchBlocked());
    EXPECT_TRUE(Has(s.FinishMagnet(), Kind::kTouchFreed));
    EXPECT_FALSE(s.level().TouchBlocked());
  }
}

// ---- Undo --------------------------------------------------------------------------------------

// The seventh placement blocks the field until its landing decides; an undo while it flies
// leaves six cells taken, and the field must take taps again, unless something else holds it.
TEST(LevelRules, AnUndoThatFreesACellOfAFullBarFreesTheField) {
  struct Case {
    const char* name;
    void (*before)(rules::LevelRules&);
    bool freed;
  };
  const Case cases[] = {
      {"plain", [](rules::LevelRules&) {}, true},
      {"after a loss", [](rules::LevelRules& l) { l.Fail(LossCause::kTimeUp); }, false},
      {"under an introduction", [](rules::LevelRules& l) { l.HoldForIntroduction(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedLevel s;
    s.Run("ABCDEA. B");
    ASSERT_TRUE(s.level().TouchBlocked());
    c.before(s.level());
    const rules::RuleEvents e = s.Undo();
    // The last landed object goes back; the seventh still flies.
    EXPECT_TRUE(std::any_of(e.begin(), e.end(), [&](const auto& x) {
      return x.kind == Kind::kReturned && x.object == s.Id("A2");
    }));
    EXPECT_EQ(s.Cells(), "ABBCDE");
    EXPECT_EQ(Has(e, Kind::kTouchFreed), c.freed);
    EXPECT_EQ(s.level().TouchBlocked(), !c.freed);
  }
}

// ---- The introductions ---------------------------------------------------------------------

TEST(LevelRules, OnlyTheIntroducedBoosterLiftsTheIntroductionsBlock) {
  ScriptedLevel s;
  s.level().HoldForIntroduction();
  EXPECT_TRUE(s.level().TouchBlocked());
  EXPECT_TRUE(s.level().BoosterUsed(false).empty());
  EXPECT_TRUE(s.level().TouchBlocked());
  EXPECT_FALSE(s.level().IntroductionHolds());

  s.level().HoldForIntroduction();
  EXPECT_EQ(s.Say(s.level().BoosterUsed(true)), "touch freed");
  EXPECT_FALSE(s.level().IntroductionHolds());
}

TEST(LevelRules, ABoosterUsedOutsideAnIntroductionLeavesAFullBarBlocked) {
  ScriptedLevel s;
  s.Run("ABCDEAB");
  EXPECT_TRUE(s.level().BoosterUsed(true).empty());
  EXPECT_TRUE(s.level().TouchBlocked());
}

}  // namespace
}  // namespace tripile::testing
