// The bar's rules alone, as a table of scripts (see tests/support/scripted_level.h for the
// steps): where an object goes, when a triple forms and when it leaves, the warning, the block
// of the seventh cell, the full bar, the refusals while removals are under way, and taking
// objects back out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/rules/bar_rules.h"
#include "game/rules/level_rules.h"
#include "support/scripted_level.h"

namespace tripile::testing {
namespace {

using rules::ObjectId;
using rules::TripleList;

struct BarCase {
  const char* name;
  const char* script;
  const char* cells;  // the bar afterwards
  const char* last;   // what the last step made happen
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class BarScript : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarScript, EndsWithTheseCellsAndTheseEvents) {
  const BarCase& c = GetParam();
  ScriptedLevel s;
  const rules::RuleEvents last = s.Run(c.script);
  EXPECT_EQ(s.Cells(), c.cells);
  EXPECT_EQ(s.Say(last), c.last);
  // Every taken cell names its object, and the object its cell.
  for (int i = 0; i <= s.bar().LastIndex(); ++i)
    EXPECT_EQ(s.level().Object(s.bar().CellObject(i)).cell, i) << "cell " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Placement, BarScript,
    ::testing::Values(
        BarCase{"SecondOfATypeGoesBehindTheFirst", "ABA", "AAB",
                "moved B1 from 1 to 2; placed A2 at 1"},
        BarCase{"ThirdOfATypeMakesATriple", "AABCA", "AAABC",
                "moved B1 from 2 to 3; moved C1 from 3 to 4; placed A3 at 2; "
                "triple A (A1 A2 A3) in the first list"},
        BarCase{"NewTypesQueueUp", "ABCD", "ABCD", "placed D1 at 3"},
        BarCase{"AMiddleTypeGrows", "ABCB", "ABBC", "moved C1 from 2 to 3; placed B2 at 2"},
        BarCase{"TwoTypesGrow", "ABCBA", "AABBC",
                "moved B1 from 1 to 2; moved B2 from 2 to 3; moved C1 from 3 to 4; placed A2 at 1"},
        BarCase{"TheLastTypeGrowsInPlace", "ABCDC", "ABCCD",
                "moved D1 from 3 to 4; placed C2 at 3"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Removal, BarScript,
    ::testing::Values(
        // Two of the triple in their cells are not enough; the removal starts with the landing
        // of the last, even when it was placed first.
        BarCase{"TwoLandedAreNotEnough", "AAAB 2 3 4", "AAAB", "landed B1 in 3"},
        BarCase{"TheLastLandingStartsIt", "AAAB 2 3 4 1", "B",
                "landed A1 in 0; queued the first list for box 0; moved B1 from 3 to 0; "
                "the first list (A1 A2 A3) leaves for box 0; warning down"},
        BarCase{"TheBoxTakesItOldestFirst", "AAA. r", "",
                "A1 into box 0; A2 into box 0; A3 into box 0"},
        // A triple formed while the first list holds one waits in the second and goes after.
        BarCase{"TheSecondListWaitsItsTurn", "AAABBB 1 2 3 4 5 6", "BBB",
                "landed B3 in 2; queued the second list for box 1"},
        BarCase{"TheSecondGoesWhenTheFirstEnds", "AAABBB . r", "",
                "A1 into box 0; A2 into box 0; A3 into box 0; "
                "the second list (B1 B2 B3) leaves for box 1; warning down"},
        // A plain landing names the second list: a triple queued there is not queued twice.
        BarCase{"APlainLandingDoesNotQueueTwice", "AAABBB. C.", "BBBC", "landed C1 in 3"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    WarningAndFullBar, BarScript,
    ::testing::Values(
        BarCase{"TheSixthCellRaisesTheWarning", "ABCDA. B", "AABBCD",
                "moved C1 from 3 to 4; moved D1 from 4 to 5; placed B2 at 3; warning up"},
        BarCase{"PairsToo", "AABBC. C", "AABBCC", "placed C2 at 5; warning up"},
        BarCase{"NotWhenTheSixthMakesATriple", "ABCDD. D", "ABCDDD",
                "placed D3 at 5; triple D (D1 D2 D3) in the first list"},
        BarCase{"NorWhenATripleFormsInTheMiddle", "ABBCD. B", "ABBBCD",
                "moved C1 from 3 to 4; moved D1 from 4 to 5; placed B3 at 3; "
                "triple B (B1 B2 B3) in the first list"},
        BarCase{"TheSeventhBlocksTheField", "ABCDAB. C", "AABBCCD",
                "moved D1 from 5 to 6; placed C2 at 5; touch blocked"},
        BarCase{"AFullBarWithNothingToClearIsLost", "AABBCC. D.", "AABBCCD",
                "landed D1 in 6; countdown stopped; lost: bar full"},
        BarCase{"AFullBarWaitsForItsLastFlyingObject", "AABBC. CD 7", "AABBCCD",
                "landed D1 in 6; full bar waits"},
        BarCase{"AndDecidesWhenItLands", "AABBC. CD 7 6", "AABBCCD",
                "landed C2 in 5; countdown stopped; lost: bar full"},
        BarCase{"ASeventhThatMakesATripleClearsAndFreesTheField", "AABBCC. C.", "AABB",
                "landed C3 in 6; queued the first list for box 2; touch freed; "
                "the first list (C1 C2 C3) leaves for box 2; warning down"},
        // A landed triple that waits for the removal before it still clears its cells.
        BarCase{"ATripleWaitingItsTurnKeepsAFullBarPlaying", "AAA. BBB. CCD. D.", "BBBCCDD",
                "landed D2 in 6"},
        BarCase{"AndClearsItWhenItsTurnComes", "AAA. BBB. CCD. D. r", "CCDD",
                "A1 into box 0; A2 into box 0; A3 into box 0; moved C1 from 3 to 0; "
                "moved C2 from 4 to 1; moved D1 from 5 to 2; moved D2 from 6 to 3; touch freed; "
                "the first list (B1 B2 B3) leaves for box 1; warning down"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    TakingBack, BarScript,
    ::testing::Values(
        BarCase{"UndoReturnsTheLastLanded", "ABC. u", "AB", "returned C1 from 2; warning down"},
        BarCase{"UndoOfAMiddleObjectClosesTheGap", "ABC 1 3 2 u", "AC",
                "moved C1 from 2 to 1; returned B1 from 1; warning down"},
        // The triple whose last object still flies is dissolved: its landing removes nothing.
        BarCase{"UndoDissolvesAFormedTriple", "AA. A u", "AA",
                "moved A3 from 2 to 1; returned A2 from 1; warning down"},
        BarCase{"TheFlyingOneThenLandsAsAPlainObject", "AA. A u 3", "AA", "landed A3 in 1"},
        BarCase{"AThirdMakesTheTripleAgain", "AA. A u 3 A.", "",
                "landed A4 in 2; queued the first list for box 0; "
                "the first list (A1 A3 A4) leaves for box 0; warning down"},
        // With a later one of the type behind it, the oldest three form the triple at once.
        BarCase{"UndoWithALaterOneFormsItAnew", "AA. AA u", "AAA",
                "moved A3 from 2 to 1; moved A4 from 3 to 2; returned A2 from 1; warning down"},
        BarCase{"WhichLeavesWhenItLands", "AA. AA u .", "",
                "landed A3 in 1; landed A4 in 2; queued the first list for box 0; "
                "the first list (A1 A3 A4) leaves for box 0; warning down"},
        BarCase{"UndoOfAnEmptyBarReturnsNothing", "u", "", "warning down"},
        // Two triples of one type: the first dissolved by an undo and formed again with a later
        // object, which stands behind the second triple. Its removal empties its own cells.
        BarCase{"ATripleFormedAgainBehindASecondOfItsTypeLeavesFromItsOwnCells",
                "AAAAAA 3 4 5 2 u A 7 1", "AAA",
                "landed A1 in 0; queued the first list for box 0; moved A4 from 2 to 0; "
                "moved A5 from 3 to 1; moved A6 from 4 to 2; "
                "the first list (A1 A3 A7) leaves for box 0; warning down"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The refusals ----------------------------------------------------------------------------

TEST(BarRules, TwoRemovalsUnderWayRefuseATypeWithAPairAndTakeOthers) {
  ScriptedLevel s;
  s.Run("CC. AAA. BBB.");
  ASSERT_EQ(s.bar().RemovalsUnderWay(), 2);
  EXPECT_EQ(s.Say(s.Run("C")), "refused C3");
  EXPECT_EQ(s.Cells(), "CCBBB");
  EXPECT_EQ(s.bar().Stack("C").size(), 2u);
  EXPECT_TRUE(s.bar().CanAccept(s.NextOnField('A')));
  EXPECT_TRUE(s.bar().CanAccept(s.NextOnField('D')));
  // The first removal ends and the second begins: one under way, and the pair may grow.
  s.Run("r");
  EXPECT_EQ(s.bar().RemovalsUnderWay(), 1);
  EXPECT_TRUE(s.bar().CanAccept(s.NextOnField('C')));
}

TEST(BarRules, AFullBarRefusesEverything) {
  ScriptedLevel s;
  s.Run("AABBCCD");
  for (char c : std::string("ABCDE")) EXPECT_FALSE(s.bar().CanAccept(s.NextOnField(c))) << c;
  EXPECT_EQ(s.Say(s.Run("E")), "refused E1");
}

// ---- The bar's own bookkeeping -----------------------------------------------------------------

// A bar of its own, objects placed straight into it.
struct OwnBar {
  rules::LevelObjects objects;
  rules::BarRules bar{objects};
  rules::RuleEvents events;

  explicit OwnBar(const std::string& types) {
    for (char c : types) {
      bar.RegisterType(std::string(1, c));
      bar.Place(objects.Add(std::string(1, c)), events);
    }
    events.clear();
  }
  std::string Cells() const {
    std::string out;
    for (int i = 0; i < rules::BarRules::kCellCount; ++i) out += bar.CellType(i);
    return out;
  }
};

TEST(BarRules, RemovingFromACellClosesTheGapFromTheRight) {
  struct Case {
    int cell;
    const char* cells;
    int moved;
  };
  for (const Case& c : {Case{0, "BC", 2}, Case{1, "AC", 1}, Case{2, "AB", 0}}) {
    SCOPED_TRACE(c.cell);
    OwnBar b("ABC");
    b.bar.RemoveFromCell(c.cell, b.events);
    EXPECT_EQ(b.Cells(), c.cells);
    EXPECT_EQ(b.bar.LastIndex(), 1);
    EXPECT_EQ(b.bar.CellObject(2), rules::kNoObject);
    EXPECT_EQ(static_cast<int>(b.events.size()), c.moved);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(b.objects[b.bar.CellObject(i)].cell, i);
  }
}

TEST(BarRules, AResetEmptiesTheBarAndEndsEveryRemoval) {
  ScriptedLevel s;
  s.Run("AAA. BB.");
  ASSERT_EQ(s.bar().RemovalsUnderWay(), 1);
  s.level().ResetBar();
  EXPECT_EQ(s.Cells(), "");
  EXPECT_EQ(s.bar().LastIndex(), -1);
  EXPECT_EQ(s.bar().RemovalsUnderWay(), 0);
  EXPECT_TRUE(s.bar().Stacks().empty());
  EXPECT_FALSE(s.bar().TriplesWaiting());
}

TEST(BarRules, ARemovalWhoseListHasEmptiedChangesNothing) {
  ScriptedLevel s;
  s.Run("AB.");
  const rules::RuleEvents begun = s.level().BeginRemoval(TripleList::kSecond, 0);
  EXPECT_TRUE(begun.empty());
  EXPECT_EQ(s.Cells(), "AB");
  EXPECT_EQ(s.level().Landed().size(), 2u);
}

TEST(BarRules, ARemovalWhoseListIsEmptyAtItsTurnGivesBackItsCount) {
  OwnBar b("AB");
  b.bar.QueueRemoval(TripleList::kSecond);
  EXPECT_EQ(b.bar.RemovalsUnderWay(), 1);
  EXPECT_TRUE(b.bar.TakeTriple(TripleList::kSecond, b.events).empty());
  b.bar.EndRemoval();
  EXPECT_EQ(b.bar.RemovalsUnderWay(), 0);
  EXPECT_EQ(b.Cells(), "AB");
  EXPECT_TRUE(b.events.empty());
}

// With seven cells two waiting triples and a pair cannot all stand in the bar: this bar's
// cells are emptied under its lists to make room for the pair.
TEST(BarRules, ATapThatWouldFormAThirdTripleWhileBothListsHoldOneIsRefused) {
  OwnBar b("AAABBB");
  ASSERT_EQ(b.bar.Triple(TripleList::kFirst).size(), 3u);
  ASSERT_EQ(b.bar.Triple(TripleList::kSecond).size(), 3u);
  b.bar.RemoveFromCell(0, b.events);
  b.bar.RemoveFromCell(0, b.events);
  for (int i = 0; i < 2; ++i) b.bar.Place(b.objects.Add("C"), b.events);
  ASSERT_EQ(b.bar.Stack("C").size(), 2u);
  ASSERT_EQ(b.bar.RemovalsUnderWay(), 0);
  EXPECT_FALSE(b.bar.CanAccept(b.objects.Add("C")));
  // Types without a pair still go in; with one list free the third triple can form.
  EXPECT_TRUE(b.bar.CanAccept(b.objects.Add("D")));
  b.bar.TakeTriple(TripleList::kSecond, b.events);
  EXPECT_TRUE(b.bar.CanAccept(b.objects.Add("C")));
}

TEST(BarRules, AQueuedTripleIsNotTakenBack) {
  ScriptedLevel s;
  // The A triple leaves at once; the B triple waits its turn, queued and gone from the landed.
  s.Run("AAABBB.");
  ASSERT_TRUE(s.bar().Queued(TripleList::kSecond));
  const std::vector<ObjectId> waiting = s.bar().Triple(TripleList::kSecond);
  EXPECT_TRUE(s.level().Landed().empty());
  EXPECT_EQ(s.Say(s.Run("u")), "warning down");
  EXPECT_EQ(s.bar().Triple(TripleList::kSecond), waiting);
  EXPECT_EQ(s.Cells(), "BBB");
}

}  // namespace
}  // namespace tripile::testing
