// Building a level on the headless scene: which definition a stored level number takes its
// entries and its time from, where and how many objects are placed, the pool's ring, the level
// start events, and the fixed-level switch.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "content/layout.h"
#include "content/levels.h"
#include "content/object_types.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/collect/bar_presenter.h"
#include "game/collect/box.h"
#include "game/collect/boxes_manager.h"
#include "game/collect/countdown_presenter.h"
#include "game/data/store_keys.h"
#include "game/level/pointer_input.h"
#include "game/level/level_controller.h"
#include "game/play/object_pooler.h"
#include "game/play/selectable_object.h"
#include "game/play/sheet/google_sheet_loader.h"
#include "game/play/sheet/google_sheets_loader.h"
#include "game/level/spawner.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

using Entries = std::vector<LevelObjectData>;
using Counts = std::vector<std::pair<std::string, int>>;

// The field as (type, objects) in spawn order.
Counts FieldCounts(GameFixture& f) {
  Counts out;
  for (const SelectableObject* o : f.Field()) {
    // Only neighbours are merged: a type that comes back after another one starts a new pair, so a
    // wrong spawn order shows up as a different list.
    if (out.empty() || out.back().first != o->objectType) out.emplace_back(o->objectType, 0);
    out.back().second += 1;
  }
  return out;
}

// What a definition puts on the field away from the first level: an entry of 3 places six.
Counts Placed(const Entries& entries) {
  // Gives the same shape as FieldCounts, so the two can be compared directly: {Apple, 3}, {Star,
  // 9} becomes {Apple, 6}, {Star, 9}.
  Counts out;
  for (const auto& e : entries)
    out.emplace_back(e.objectType, e.objectAmount == 3 ? 6 : e.objectAmount);
  return out;
}

std::vector<std::string> BoxTypes(GameFixture& f) {
  std::vector<std::string> out;
  for (const Box* b : f.boxes().Boxes()) out.push_back(b->type);
  return out;
}

// Downloaded levels as the sheet holder keeps them once the sheet has been parsed.
void Download(GameFixture& f, std::vector<Level> levels) {
  GoogleSheetsLoader* holder = f.session().Scene().sheet.holder;
  // A failed ASSERT leaves only this helper, not the test that called it. It still keeps the null
  // pointers from being followed.
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(holder->Loader, nullptr);
  // Puts the levels straight into the loader, so neither the network nor the CSV parser takes
  // part.
  holder->Loader->levels = std::move(levels);
  holder->downloadCompleted = true;
}

// Makes index + 1 levels, so index is the last one. The levels before it get plain valid entries,
// so that only the level under test can cause a refusal or a warning.
std::vector<Level> SheetWith(int index, Entries entries) {
  std::vector<Level> levels(static_cast<std::size_t>(index) + 1);
  for (auto& l : levels) l.objects = {{"Apple", 6}, {"Dice", 6}, {"Star", 6}};
  levels[static_cast<std::size_t>(index)].objects = std::move(entries);
  return levels;
}

// A quaternion and its negative describe the same turn, hence the absolute value. The limit lets
// through a difference of about 1.6 degrees.
bool SameRotation(eng::Quat a, eng::Quat b) { return std::abs(glm::dot(a, b)) > 0.9999f; }

TEST(Spawner, FirstLevelPlacesItsObjectsAtTheTutorPointsInSpawnOrder) {
  GameFixture f({.level = 0, .tutorialDone = false});
  const auto& points = content::TutorPoints();
  const auto& all = f.Field();
  // Entries of three place three each on the first level.
  ASSERT_EQ(all.size(), 9u);
  EXPECT_EQ(FieldCounts(f), (Counts{{"Apple", 3}, {"Dice", 3}, {"Star", 3}}));
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(i);
    const eng::SceneObject& o = *all[i]->gameObject();
    EXPECT_NEAR(glm::length(o.Position() - points[i]), 0.0f, 1e-5f);
    EXPECT_TRUE(SameRotation(o.Rotation(), eng::YawDegrees(180.0f)));
    // The counter runs on across the types, 0 to 8 over the whole field. It is the order in which
    // the tutorial wants the objects tapped.
    EXPECT_EQ(all[i]->itemCounter, static_cast<int>(i));
    // Three objects of a type give id 0. The test after this one expects 1, 2 and 3 for six, nine
    // and twelve.
    EXPECT_EQ(all[i]->endScaleID, 0);
  }
  EXPECT_EQ(all.size(), 9u) << "every place of the first level is taken";
}

TEST(Spawner, AwayFromTheFirstLevelAnEntryOfThreePlacesSix) {
  struct Case {
    std::string type;
    int amount;
    int placed;
    int endScaleID;
  };
  // The expected scale id is placed / 3 - 1, from the number placed and not from the entry's
  // amount: Apple's 3 places 6 and so gives 1, the same as Dice's 6.
  const std::vector<Case> cases{
      {"Apple", 3, 6, 1}, {"Dice", 6, 6, 1}, {"Star", 9, 9, 2}, {"Pear", 12, 12, 3}};
  GameFixture f({.level = 3});
  Entries entries;
  for (const Case& c : cases) entries.push_back({c.type, c.amount});
  // The fixture has already built level 3 from the shipped entries, so the change takes effect
  // only with the StartLevel that follows.
  f.spawner().builtInLevels[3].objects = entries;
  f.StartLevel(3);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    int placed = 0;
    for (const SelectableObject* o : f.Field()) {
      if (o->objectType != c.type) continue;
      ++placed;
      EXPECT_EQ(o->endScaleID, c.endScaleID);
      const eng::Vec3 p = o->gameObject()->Position();
      EXPECT_TRUE(p.x >= -4.0f && p.x <= 4.0f && p.y >= -3.5f && p.y <= 5.5f) << p.x << " " << p.y;
      // Depths are whole numbers, whatever x and y come out as.
      EXPECT_EQ(p.z, std::round(p.z));
    }
    EXPECT_EQ(placed, c.placed);
  }
  // The boxes follow the order of the entries, one for each type.
  EXPECT_EQ(BoxTypes(f), (std::vector<std::string>{"Apple", "Dice", "Star", "Pear"}));
}

TEST(Spawner, TheCountdownTimeComesFromTheBuiltInLevelOfTheTable) {
  // Levels up to 25 use their own time. Beyond that the times of 20 to 25 repeat, as 20 + (level -
  // 20) % 6: level 31 gives 25, level 50 gives 20 and level 57 gives 21.
  const std::vector<std::pair<int, int>> cases{{0, 0},   {7, 7},   {19, 19}, {20, 20}, {25, 25},
                                               {26, 20}, {31, 25}, {49, 25}, {50, 20}, {57, 21}};
  for (const auto& [level, source] : cases)
    EXPECT_EQ(Spawner::TimeSourceIndex(level), source) << "level " << level;

  // The shipped levels 20 to 25 share one time; give each its own to see which one is read.
  GameFixture f({.level = 3});
  for (int i = 20; i <= 25; ++i)
    f.spawner().builtInLevels[static_cast<std::size_t>(i)].secondsToComplete = 600 + i;
  for (const int level : {2, 20, 50, 57}) {
    SCOPED_TRACE(level);
    f.StartLevel(level);
    const int expected =
        f.spawner()
            .builtInLevels[static_cast<std::size_t>(Spawner::TimeSourceIndex(level))]
            .secondsToComplete;
    EXPECT_EQ(f.view().LevelTime(), expected);
    f.Frames(1);
    EXPECT_EQ(f.view().SecondsLeft(), expected);
  }
  // Level 57 was built last. It reads the time of level 21, set above to 600 + 21.
  EXPECT_EQ(f.view().LevelTime(), 621);
}

TEST(Spawner, ALevelBuiltWhileACountdownRunsReplacesThatCountdown) {
  GameFixture f({.level = 3});
  f.spawner().builtInLevels[3].secondsToComplete = 30;
  f.StartLevel(3);
  // The first countdown now has 20 s left, and the restart must put it back to 30.
  f.Seconds(10.0f);
  f.StartLevel(3);
  // The first countdown would reach zero 10 s before the new one.
  f.Seconds(25.0f);
  // 30 s less the 25 that have passed leaves 5. A first countdown still running would have ended 5
  // s ago, blocked touch, shown the rescue offer or reported a failed level, which the next checks
  // rule out.
  EXPECT_NEAR(f.view().SecondsLeft(), 5, 1);
  EXPECT_FALSE(f.view().TouchBlocked());
  EXPECT_FALSE(f.ui().RescueShown());
  const auto events = f.Events(eng::AnalyticsCall::Service::Params);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Level_Failed"), 0);
}

TEST(Spawner, BeyondLevelFortyNineEveryStartDrawsABuiltInLayoutFromTwentyToFortyEight) {
  GameFixture f({.level = 50});
  // Tiny layouts that tell the built-in levels apart: level i ends with 1 + i / 22 objects of
  // type 2 + i % 22 (an entry of 3 places six).
  const auto& types = content::ObjectTypes();
  auto& levels = f.spawner().builtInLevels;
  // The third entry acts as a serial number for the layout. Level 20 gets one object of type 22,
  // level 22 gets two of type 2, and level 48 gets an entry of three of type 6.
  for (std::size_t i = 0; i < levels.size(); ++i)
    levels[i].objects = {
        {"Apple", 1}, {"Dice", 1}, {types[2 + i % 22].name, 1 + static_cast<int>(i) / 22}};
  std::map<int, int> drawn;
  // If the 29 layouts are drawn evenly, a given one is missed 200 times running with a chance of
  // (28/29)^200, about 0.1 percent. So both ends of the range should turn up.
  for (int start = 0; start < 200; ++start) {
    f.ui().RestartLevel();
    const Counts field = FieldCounts(f);
    ASSERT_EQ(field.size(), 3u);
    int type = 0;
    while (types[static_cast<std::size_t>(type)].name != field.back().first) ++type;
    // Undoes the rule that an entry of 3 places six. No entry above asks for six itself, so the
    // step back is unambiguous.
    const int count = field.back().second == 6 ? 3 : field.back().second;
    // Turns count and type back into the level index. For level 48 the field ends with six objects
    // of type 6, so count is 3 and the index is 2 * 22 + 6 - 2 = 48.
    drawn[(count - 1) * 22 + type - 2] += 1;
    // The time does not follow the drawn layout: level 50 reads level 20's whichever one comes up.
    ASSERT_EQ(f.view().LevelTime(), levels[20].secondsToComplete);
    ASSERT_EQ(f.spawner().CurrentLevel(), 50);
  }
  // The map is sorted by level index, so its first and last keys are the lowest and highest
  // layouts drawn.
  EXPECT_EQ(drawn.begin()->first, 20);
  EXPECT_EQ(drawn.rbegin()->first, 48);
  EXPECT_EQ(keys::Get(f.store(), keys::kCurrentLevel), 50);

  // With the shipped levels, the field is one of the layouts 20 to 48.
  GameFixture shipped({.level = 57});
  // A list, because two shipped layouts may place the same counts. Every match must then lie in
  // the range.
  std::vector<int> matches;
  const auto& builtIn = content::BuiltInLevels();
  for (std::size_t i = 0; i < builtIn.size(); ++i)
    if (Placed(builtIn[i].objects) == FieldCounts(shipped)) matches.push_back(static_cast<int>(i));
  ASSERT_FALSE(matches.empty());
  for (const int i : matches) EXPECT_TRUE(i >= 20 && i <= 48) << "layout of level " << i;
  // Level 57 takes the time of level 21, since (57 - 20) % 6 is 1.
  EXPECT_EQ(shipped.view().LevelTime(), builtIn[21].secondsToComplete);
}

TEST(Spawner, DownloadedLevelGivesTheEntriesAndTheBuiltInLevelTheTime) {
  GameFixture f({.level = 1});
  const Entries sheet{{"Heart", 6}, {"Gift", 9}, {"Bell", 6}};
  Download(f, SheetWith(2, sheet));
  f.StartLevel(2);
  EXPECT_EQ(FieldCounts(f), Placed(sheet));
  EXPECT_EQ(BoxTypes(f), (std::vector<std::string>{"Heart", "Gift", "Bell"}));
  EXPECT_EQ(f.spawner().EntriesSource(), "downloaded");
  // The downloaded level brings entries only, so the time is still the shipped level 2's.
  EXPECT_EQ(f.view().LevelTime(), content::BuiltInLevels()[2].secondsToComplete);
}

TEST(Spawner, DownloadedLevelIsRefusedForTheBuiltInOneWithAWarning) {
  struct Case {
    const char* name;
    int sheetLevels;  // how many levels the sheet holds
    Entries entries;
    bool used;
    const char* warning;
  };
  // The limit of 24 is the size of a type's pool. A 25th object would be the first instance handed
  // out again, so 24 is the largest amount a sheet may ask for.
  const std::vector<Case> cases{
      {"sheet too short", 2, {}, false, "The downloaded sheet has no level 2"},
      {"25 of a type", 3, {{"Heart", 25}, {"Gift", 6}, {"Bell", 6}}, false, "needs 25 objects"},
      {"a type twice", 3, {{"Heart", 6}, {"Gift", 6}, {"Heart", 6}}, false, "appears twice"},
      {"24 of a type", 3, {{"Heart", 24}, {"Gift", 6}, {"Bell", 6}}, true, nullptr},
  };
  const Entries builtIn = content::BuiltInLevels()[2].objects;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture f({.level = 1});
    std::vector<Level> sheet = SheetWith(2, c.entries);
    // SheetWith(2, ...) makes three levels. Cutting the list to two removes level 2 itself, which
    // is the "too short" case.
    sheet.resize(static_cast<std::size_t>(c.sheetLevels));
    Download(f, sheet);
    // The fixture has already built level 1. Clearing the log here leaves only what the start of
    // level 2 says.
    f.log().Clear();
    f.StartLevel(2);
    if (c.used) {
      EXPECT_EQ(FieldCounts(f), Placed(c.entries));
      EXPECT_EQ(f.spawner().EntriesSource(), "downloaded");
      EXPECT_FALSE(f.log().ContainsSubstring(eng::log::Level::Warning, "level 2"));
    } else {
      EXPECT_EQ(FieldCounts(f), Placed(builtIn));
      EXPECT_EQ(f.spawner().EntriesSource(), "built-in");
      EXPECT_TRUE(f.log().ContainsSubstring(eng::log::Level::Warning, c.warning));
    }
  }
}

// A bad sheet costs two warnings, one for its cells when it arrives and one for its levels the
// first time one cannot be built as it stands, however many levels are built from it (a
// three-level sheet in a run of fifty levels once gave 47 lines). A new sheet is told again.
TEST(Spawner, ABadSheetCostsTwoWarningsHoweverManyLevelsAreBuiltFromIt) {
  GameFixture f({.level = 1});
  GoogleSheetLoader& loader = *f.session().Scene().sheet.holder->Loader;
  // Level 0 is sound, level 1 names a type with no pool, level 2 names a type twice, and a bad
  // amount cell; there is no level 3 or later.
  const std::string csv =
      "Level,,,,,,,\nType,Amount,,Type,Amount,,Type,Amount\n"
      "Apple,6,,Aple,6,,Heart,6\n"
      "Dice,6,,Dice,6,,Gift,6\n"
      "Star,6,,Star,6,,Heart,6\n"
      "Bell,many,,Bell,6,,,\n";
  // Counts every warning since the last Clear, whatever its text, so an unexpected one also breaks
  // the totals below.
  const auto warnings = [&] {
    int n = 0;
    for (const auto& line : f.log().Lines()) n += line.level == eng::log::Level::Warning;
    return n;
  };
  // The second round feeds the same text again. The counts must come out the same, which shows
  // that the memory of having warned is reset by each new sheet.
  for (int sheet = 0; sheet < 2; ++sheet) {
    SCOPED_TRACE(sheet == 0 ? "the first sheet" : "a second sheet");
    f.log().Clear();
    // Hands the text to the loader's own handler, so the parser runs as it would on a real
    // download, without a request.
    loader.OnSheetDownloaded(csv);
    f.session().Scene().sheet.holder->downloadCompleted = true;
    ASSERT_EQ(loader.levels.size(), 3u);
    EXPECT_EQ(warnings(), 1);
    EXPECT_TRUE(f.log().ContainsSubstring(eng::log::Level::Warning,
                                          "Level sheet: 1 amount cell(s) are not whole numbers"));
    // Levels 1 to 59: a level without a pool for one type, a refused one, missing ones, and past
    // level 49 the random draws among 20 to 48.
    for (int level = 1; level < 60; ++level) f.StartLevel(level);
    // One warning for the cell and one for the levels. The loop starts at level 1, so it is the
    // misspelt type there that gets named, and the faults of level 2 and later add nothing.
    EXPECT_EQ(warnings(), 2);
    EXPECT_TRUE(f.log().ContainsSubstring(eng::log::Level::Warning,
                                          "Level 1: object type \"Aple\" has no pool"));
  }
}

TEST(Spawner, AnEntryWithoutAPoolIsSkippedWithOneWarningAndTheRestIsBuilt) {
  struct Case {
    const char* name;
    bool downloaded;
    std::string type;
  };
  const std::vector<Case> cases{{"misspelt built-in", false, "Aple"},
                                {"empty name from the sheet", true, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture f({.level = 1});
    // The bad entry stands second, with different amounts around it, so dropping it must not shift
    // the type or amount of the entries after it.
    const Entries entries{{"Apple", 6}, {c.type, 9}, {"Dice", 6}, {"Star", 9}};
    if (c.downloaded)
      Download(f, SheetWith(3, entries));
    else
      f.spawner().builtInLevels[3].objects = entries;
    f.log().Clear();
    f.StartLevel(3);
    EXPECT_EQ(FieldCounts(f), (Counts{{"Apple", 6}, {"Dice", 6}, {"Star", 9}}));
    EXPECT_EQ(BoxTypes(f), (std::vector<std::string>{"Apple", "Dice", "Star"}));
    // The bar makes no stack for the skipped entry either, so field, boxes and bar agree on three
    // types.
    EXPECT_EQ(f.view().Bar().Stacks().size(), 3u);
    // Matches the type in quotes, so the empty name is looked for as a pair of quotes followed by
    // the message.
    int warnings = 0;
    for (const auto& line : f.log().Lines())
      if (line.level == eng::log::Level::Warning &&
          line.text.find("\"" + c.type + "\" has no pool") != std::string::npos)
        ++warnings;
    EXPECT_EQ(warnings, 1);
  }
}

TEST(Spawner, PauseButtonIsShownFromLevelTwoOn) {
  GameFixture f({.level = 0});
  // Level 1 comes again after level 7 because the button has to be hidden again, not merely shown
  // once.
  for (const auto& [level, shown] : std::vector<std::pair<int, bool>>{
           {0, false}, {1, false}, {2, true}, {7, true}, {1, false}}) {
    f.StartLevel(level);
    EXPECT_EQ(f.ui().PauseButton()->active, shown) << "level " << level;
  }
}

TEST(Spawner, ARestartIsReportedOnceAndTheNextStartAsAStartAgain) {
  GameFixture f({.level = 4});
  // Drops the start that the fixture itself has just reported.
  f.analytics().clear();
  f.ui().RestartLevel();
  // The restart mark must be used up by the build before this one, or this start would be reported
  // as a second restart.
  f.ui().StartLevel();
  using S = eng::AnalyticsCall::Service;
  std::vector<eng::AnalyticsCall> level;
  // Keeps only events whose name begins with "Level_". Each start is then reported twice, once to
  // each service, params before json.
  for (const auto& c : f.analytics())
    if (c.event.rfind("Level_", 0) == 0) level.push_back(c);
  const std::vector<eng::AnalyticsCall> expected{
      {S::Params, "Level_Restart", std::nullopt, {{"level_id", std::int64_t{4}}}},
      {S::Json, "Level_Restart", std::string(R"({"level":4})"), {}},
      {S::Params, "Level_Started", std::nullopt, {{"level_id", std::int64_t{4}}}},
      {S::Json, "Level_Started", std::string(R"({"level":4})"), {}},
  };
  EXPECT_EQ(level, expected);
}

TEST(Spawner, PoolIsARingThatHandsTheFirstInstanceOutAgainAfterTwentyFour) {
  GameFixture f({.level = 3});
  ObjectPooler& pooler = *f.session().Scene().pooler;
  ASSERT_EQ(pooler.poolDictionary.at("Apple").size(), 24u);
  // The fixture's level has already drawn from the pools, so this is the instance now next in the
  // ring, not necessarily the first one made.
  eng::SceneObject* first = pooler.poolDictionary.at("Apple").front();
  std::set<eng::SceneObject*> handed;
  for (int i = 0; i < 24; ++i)
    handed.insert(pooler.SpawnFromPool("Apple", {static_cast<float>(i), 0.0f, 0.0f}, {1, 0, 0, 0}));
  // A set drops repeats, so 24 entries mean that no instance came round early.
  EXPECT_EQ(handed.size(), 24u);
  EXPECT_TRUE(handed.count(first));
  eng::SceneObject* again = pooler.SpawnFromPool("Apple", {50.0f, 60.0f, 70.0f}, {1, 0, 0, 0});
  EXPECT_EQ(again, first);
  EXPECT_EQ(first->Position(), eng::Vec3(50.0f, 60.0f, 70.0f));

  f.log().Clear();
  // An unknown tag gives null and a warning, which callers have to allow for.
  EXPECT_EQ(pooler.SpawnFromPool("Nothing", {0, 0, 0}, {1, 0, 0, 0}), nullptr);
  EXPECT_TRUE(f.log().Contains(eng::log::Level::Warning, "Pool with tag Nothing doesn't exist"));

  // In a level: the 25th object of a type is the instance the first one was.
  f.spawner().builtInLevels[3].objects = {{"Dice", 25}, {"Star", 6}, {"Pear", 6}};
  f.StartLevel(3);
  std::vector<SelectableObject*> dice;
  for (SelectableObject* o : f.Field())
    if (o->objectType == "Dice") dice.push_back(o);
  ASSERT_EQ(dice.size(), 25u);
  EXPECT_EQ(dice[24], dice[0]);
  // The field lists the reused instance twice, so 25 entries stand for 24 separate objects.
  EXPECT_EQ(std::set<SelectableObject*>(dice.begin(), dice.end()).size(), 24u);
}

TEST(Spawner, FirstActivationDoublesTheTemplateScaleOnceAndReuseKeepsIt) {
  GameFixture f({.level = 3});
  std::map<SelectableObject*, int> builds;
  for (int start = 0; start < 4; ++start) {
    // The first round looks at the build the fixture made, and the other three build the level
    // again.
    if (start > 0) f.StartLevel(3);
    for (SelectableObject* o : f.Field()) {
      SCOPED_TRACE(o->objectType);
      // Compares with the template and not with the previous build, so a second doubling would
      // show as four times the template's size.
      const eng::Vec3 doubled = content::FindObjectType(o->objectType)->templateScale * 2.0f;
      EXPECT_EQ(o->startScale, doubled);
      EXPECT_EQ(o->gameObject()->LocalScale(), doubled);
      builds[o] += 1;
    }
  }
  // Level 3 has nine pears; four builds need 36 of a pool of 24, so instances were reused.
  const bool reused =
      std::any_of(builds.begin(), builds.end(), [](auto& b) { return b.second > 1; });
  EXPECT_TRUE(reused);
}

TEST(Spawner, FixedLevelSwitchStartsThereWithBuiltInEntriesPastTheFirstGameFlow) {
  GameFixture f({.level = 0, .tutorialDone = false, .fixedLevel = 7});
  // The switch writes to the store as if the player had got there, so neither the first-game flow
  // nor the tutorial starts.
  EXPECT_EQ(keys::Get(f.store(), keys::kCurrentLevel), 7);
  EXPECT_EQ(keys::Get(f.store(), keys::kFirstGame), 1);
  EXPECT_EQ(keys::Get(f.store(), keys::kTutorialDone), 1);
  EXPECT_EQ(f.spawner().CurrentLevel(), 7);
  const Counts builtIn = Placed(content::BuiltInLevels()[7].objects);
  EXPECT_EQ(FieldCounts(f), builtIn);

  // Offers a good sheet with other entries for level 7. The restart must still take the built-in
  // ones.
  Download(f, SheetWith(7, {{"Heart", 6}, {"Gift", 6}, {"Bell", 6}}));
  f.ui().RestartLevel();
  EXPECT_EQ(FieldCounts(f), builtIn);
  EXPECT_EQ(f.spawner().EntriesSource(), "built-in");
}

TEST(Spawner, FirstLevelReplayedInTheSameRunStaysPlayable) {
  GameFixture f({.level = 0, .tutorialDone = false});
  f.Settle();
  // A copy, since the restart below fills the field anew.
  const std::vector<SelectableObject*> firstBuild = f.Field();
  for (int i = 0; i < 2; ++i) f.Tap(*firstBuild[static_cast<std::size_t>(i)]);
  // Both taps counted, so the restart comes in the middle of the tutorial, with two objects
  // already in cells 0 and 1.
  ASSERT_EQ(f.pointer().NextInOrder(), 2);
  ASSERT_EQ(f.CellOf(*firstBuild[1]), 1);

  f.ui().RestartLevel();
  // If the count stayed at 2, the new first object, whose counter is 0, would never be due and the
  // level could not be finished.
  EXPECT_EQ(f.pointer().NextInOrder(), 0);
  f.Settle();
  // Taken from the new field, because the pool's ring may have handed out other instances than in
  // the first build.
  SelectableObject* first = f.Field().front();
  ASSERT_EQ(first->itemCounter, 0);
  f.Tap(*first);
  EXPECT_EQ(f.CellOf(*first), 0);
  EXPECT_EQ(f.pointer().NextInOrder(), 1);
}

}  // namespace
}  // namespace tripile::testing
