// The four boosters on the headless scene, pressed through their buttons: stock, locks, the
// introductions' one allowed booster, the use counts in the events, the magnet's choice and its
// pull out of the bar, undo, mix and the freeze of the countdown; and the open cases the game
// settles (a freeze past its level, an undo after the seventh placement).
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/layout.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/autoplay/autoplayer.h"
#include "game/collect/booster_manager.h"
#include "game/collect/bar_presenter.h"
#include "game/collect/countdown_presenter.h"
#include "game/data/store_keys.h"
#include "game/level/level_controller.h"
#include "game/play/selectable_object.h"
#include "game/scene/world_layout.h"
#include "game/shell/tutorial.h"
#include "game/shell/ui_manager.h"
#include "support/bar_invariants.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

BoosterManager& Boosters(GameFixture& f) { return *f.session().Scene().Get<BoosterManager>(); }
Booster& Button(GameFixture& f, int i) {
  return *Boosters(f).boosters[static_cast<std::size_t>(i)];
}
int Stock(GameFixture& f, int i) {
  return keys::Get(f.store(), keys::kBoosterStock[static_cast<std::size_t>(i)]);
}

int Count(const Objects& v, const std::string& type) {
  return static_cast<int>(std::count_if(
      v.begin(), v.end(), [&](const SelectableObject* o) { return o->objectType == type; }));
}

// Takes objects off the field (hidden, as if they had never been placed) until `type` has
// `left` objects there.
void Thin(GameFixture& f, const std::string& type, int left) {
  for (SelectableObject* o : f.Field()) {
    if (o->objectType != type || Count(f.Field(), type) <= left) continue;
    f.level().RemoveFromField(*o, false);
    o->gameObject()->SetActive(false);
  }
}

// Taps a free object of `type` (any type when empty) whose type has fewer than two in the bar,
// and waits until it has landed.
bool TapInto(GameFixture& f, const std::string& type = {}) {
  for (SelectableObject* o : RestingObjects(f, type)) {
    if (type.empty() && f.Stack(o->objectType).size() >= 2) continue;
    const auto p = TapPointOf(f.session(), *o);
    if (!p) continue;
    f.Tap(*p);
    return f.RunUntil([&] { return f.HasLanded(*o); }, 2.0f);
  }
  return false;
}

TEST(Boosters, AFirstStartGivesFourOfEachOnceAndAStoredZeroStaysZero) {
  GameFixture f({.level = 20});
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Stock(f, i), 4) << i;
    EXPECT_EQ(keys::Get(f.store(), keys::kBoosterFirstStock[static_cast<std::size_t>(i)]), 1);
    EXPECT_EQ(Button(f, i)._amountText->text(), "4");
  }
  keys::Set(f.store(), keys::kBoosterStock[2], 0);
  Booster again(f.session().GetServices(), BoosterType::Mix, 10);
  EXPECT_EQ(again.stock, 0);
  EXPECT_EQ(Stock(f, 2), 0);
}

TEST(Boosters, EachIsLockedBeforeItsLevelAndOpenOnIt) {
  // Each booster is open on the level of its introduction and locked one level before it.
  const int openAt[] = {1, 4, 9, 14};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    GameFixture f({.level = openAt[i] - 1});
    Booster& b = Button(f, i);
    EXPECT_FALSE(b.usable);
    EXPECT_FALSE(b.badge->active);
    EXPECT_TRUE(b._unlockAtLvl->active);
    EXPECT_EQ(b._unlockAtLvl->text(), "LVL " + std::to_string(openAt[i] + 1));
    EXPECT_FALSE(f.PressControl(b.ControlId()));
    EXPECT_FALSE(b.SpendOne()) << "even a press that got through spends nothing";
    EXPECT_EQ(Stock(f, i), 4);

    f.StartLevel(openAt[i]);
    EXPECT_TRUE(b.usable);
    EXPECT_FALSE(b._unlockAtLvl->active);
    EXPECT_TRUE(b.badge->active);
    EXPECT_TRUE(f.PressControl(b.ControlId()));
    EXPECT_EQ(Stock(f, i), 3);
  }
}

TEST(Boosters, TheThirdUndoReportsCountThreeWhateverTheLevel) {
  GameFixture f({.level = 20});
  keys::Set(f.store(), keys::kBoosterUsed[1], 2);
  f.analytics().clear();
  ASSERT_TRUE(f.PressControl("BoosterUndo"));
  ASSERT_EQ(f.analytics().size(), 2u);
  EXPECT_EQ(f.analytics()[0].service, eng::AnalyticsCall::Service::Json);
  EXPECT_EQ(f.analytics()[0].event, "Undo_Used");
  EXPECT_EQ(f.analytics()[0].json,
            std::optional<std::string>(
                R"({"magnetCount":0,"undoCount":3,"mixCount":0,"freezeCount":0})"));
  EXPECT_EQ(f.analytics()[1].event, "Undo_Used");
  ASSERT_EQ(f.analytics()[1].params.size(), 1u);
  EXPECT_EQ(f.analytics()[1].params[0].name, "level_id");
  EXPECT_EQ(std::get<std::int64_t>(f.analytics()[1].params[0].value), 3);
  EXPECT_EQ(keys::Get(f.store(), keys::kBoosterUsed[1]), 3);
  // An undo with an empty bar still spends one.
  EXPECT_EQ(Stock(f, 1), 3);
}

TEST(Boosters, AnEmptyStockSpendsNothingAndSendsNothing) {
  GameFixture f({.level = 20});
  keys::Set(f.store(), keys::kBoosterStock[3], 0);
  Boosters(f).RefreshBoosters();
  f.analytics().clear();
  ASSERT_TRUE(f.PressControl("BoosterFreeze"));
  EXPECT_TRUE(f.analytics().empty());
  EXPECT_EQ(Boosters(f).RunningFreezes(), 0);
  EXPECT_EQ(Stock(f, 3), 0);
}

TEST(Boosters, APressSpendsFromAGrantStoredSinceTheBadgeWasDrawn) {
  GameFixture f({.level = 20});
  ASSERT_EQ(Button(f, 1)._amountText->text(), "4");
  // A grant by other code, and a press before any frame has drawn it.
  keys::AddCapped(f.store(), keys::kBoosterStock[1], 2);
  ASSERT_TRUE(f.PressControl("BoosterUndo"));
  EXPECT_EQ(Stock(f, 1), 5);
  EXPECT_EQ(Button(f, 1)._amountText->text(), "5");
  // A stock taken away elsewhere is not spent again.
  keys::Set(f.store(), keys::kBoosterStock[1], 0);
  f.analytics().clear();
  ASSERT_TRUE(f.PressControl("BoosterUndo"));
  EXPECT_EQ(Stock(f, 1), 0);
  EXPECT_TRUE(f.analytics().empty());
  f.Frames(1);
  EXPECT_EQ(Button(f, 1)._amountText->text(), "0");
}

TEST(Boosters, TheMagnetChoosesOnlyAmongTheFewestAndTakesThemAll) {
  // Four types of six, whatever the built-in levels hold.
  const std::vector<LevelObjectData> fourOfSix{
      {"Mushroom", 6}, {"Dice", 6}, {"Donut", 6}, {"Apple", 6}};
  std::map<std::string, int> chosen;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    GameFixture f({.level = 2, .seed = seed, .layout = fourOfSix});
    f.Settle();
    const auto types = f.FieldTypes();
    ASSERT_EQ(types, (std::vector<std::string>{"Mushroom", "Dice", "Donut", "Apple"}));
    // Counts 3, 6, 3 and the fourth type 6: the first and the third are the candidates.
    Thin(f, types[0], 3);
    Thin(f, types[2], 3);
    ASSERT_EQ(f.view().Rules().MagnetCandidates(), (std::vector<std::string>{types[0], types[2]}));
    ASSERT_TRUE(f.PressControl("BoosterMagnet"));
    EXPECT_TRUE(f.view().MagnetRunning());
    EXPECT_TRUE(f.view().TouchBlocked());
    // A second press during the run spends one and changes nothing on the field.
    const auto field = f.Field();
    ASSERT_TRUE(f.PressControl("BoosterMagnet"));
    EXPECT_EQ(f.Field(), field);
    EXPECT_EQ(Stock(f, 0), 2);
    // 0.5 s of lift and 0.2 s for each of the three.
    f.Seconds(1.0f);
    EXPECT_TRUE(f.view().MagnetRunning());
    f.Seconds(0.2f);
    EXPECT_FALSE(f.view().MagnetRunning());
    EXPECT_FALSE(f.view().TouchBlocked());
    const int left0 = Count(f.Field(), types[0]);
    const int left2 = Count(f.Field(), types[2]);
    EXPECT_EQ(left0 + left2, 3);
    EXPECT_TRUE(left0 == 0 || left2 == 0);
    EXPECT_EQ(Count(f.Field(), types[1]), 6);
    chosen[left0 == 0 ? "first" : "third"]++;
    EXPECT_EQ(Count(f.Gone(), left0 == 0 ? types[0] : types[2]), 3);
  }
  // Ties are drawn, not taken in order.
  EXPECT_EQ(chosen.size(), 2u);
}

TEST(Boosters, TheMagnetPullsATypeOutOfTheBarAndTheObjectsBehindMoveLeft) {
  GameFixture f({.level = 2});
  f.Settle();
  const auto types = f.FieldTypes();
  ASSERT_TRUE(TapInto(f, types[0]));
  ASSERT_TRUE(TapInto(f, types[0]));
  ASSERT_TRUE(TapInto(f, types[1]));
  Thin(f, types[0], 1);
  Objects level = f.Field();
  const Objects landed = f.Landed();
  level.insert(level.end(), landed.begin(), landed.end());
  ASSERT_EQ(f.view().Rules().MagnetCandidates(), std::vector<std::string>{types[0]});
  ASSERT_TRUE(f.PressControl("BoosterMagnet"));
  // At once: out of the bar's history and cells, the one behind them in the first cell.
  ASSERT_EQ(f.Landed().size(), 1u);
  EXPECT_EQ(f.Landed()[0]->objectType, types[1]);
  EXPECT_EQ(f.CellOf(*f.Landed()[0]), 0);
  EXPECT_EQ(f.LastIndex(), 0);
  EXPECT_TRUE(f.Stack(types[0]).empty());
  f.Seconds(0.5f + 3 * 0.2f + 0.1f);
  EXPECT_EQ(Count(f.Gone(), types[0]), 3);
  EXPECT_EQ(Count(f.Field(), types[0]), 0);
  EXPECT_EQ(BarViolation(f, level), "");
  // The bar still plays: a pair of the other type completes a triple.
  ASSERT_TRUE(TapInto(f, types[1]));
  ASSERT_TRUE(TapInto(f, types[1]));
  EXPECT_TRUE(f.RunUntil([&] { return f.LastIndex() == -1; }, 2.0f));
}

// A triple whose last object lands during a magnet run is removed, and its compaction frees
// cells; the field must stay closed until the run ends, or a tap sends an object the magnet has
// already taken into the bar, where it would stand while the box takes it.
TEST(Boosters, ATripleRemovedDuringAMagnetRunKeepsTheFieldClosed) {
  GameFixture f({.level = 2});
  f.Settle();
  const auto types = f.FieldTypes();
  ASSERT_GE(types.size(), 2u);
  ASSERT_TRUE(TapInto(f, types[0]));
  ASSERT_TRUE(TapInto(f, types[0]));
  Thin(f, types[1], 2);
  const Objects level = f.Field();
  Objects fullLevel = level;
  const Objects landed = f.Landed();
  fullLevel.insert(fullLevel.end(), landed.begin(), landed.end());
  // The third of the triple is on its way when the magnet is pressed.
  SelectableObject* third = RestingObjects(f, types[0]).front();
  f.Tap(*third, 1);
  ASSERT_FALSE(f.HasLanded(*third));
  ASSERT_EQ(f.Triple(1).size(), 3u);
  ASSERT_EQ(f.view().Rules().MagnetCandidates(), std::vector<std::string>{types[1]});
  ASSERT_TRUE(f.PressControl("BoosterMagnet"));
  // The triple lands and its removal empties the bar while the run still lifts its objects.
  ASSERT_TRUE(f.RunUntil([&] { return f.LastIndex() == -1; }, 0.4f));
  ASSERT_TRUE(f.view().MagnetRunning());
  EXPECT_TRUE(f.view().TouchBlocked());
  // A tap on a pulled object is ignored.
  Objects pulled;
  for (SelectableObject* o : f.Field())
    if (o->objectType == types[1]) pulled.push_back(o);
  ASSERT_EQ(pulled.size(), 2u);
  const auto p = TapPointOf(f.session(), *pulled.back());
  ASSERT_TRUE(p.has_value());
  f.Tap(*p);
  EXPECT_EQ(f.LastIndex(), -1);
  EXPECT_EQ(BarViolation(f, fullLevel), "");
  ASSERT_TRUE(f.RunUntil([&] { return !f.view().MagnetRunning(); }, 2.0f));
  EXPECT_FALSE(f.view().TouchBlocked());
  EXPECT_EQ(Count(f.Gone(), types[1]), 2);
  EXPECT_EQ(f.LastIndex(), -1);
  EXPECT_EQ(BarViolation(f, fullLevel), "");
}

// A rescue paid while a magnet run still lifts its objects ends the failure's block, not the
// run's: a tap meanwhile on an object the magnet has taken sent it into the bar, where it stood
// on after the box took it ("a matched object still stands in the bar"). The clear-bar rescue
// meets the run when the magnet is pressed while the bar empties; the 60 more seconds when the
// countdown runs out during the run.
TEST(Boosters, ARescuePaidDuringAMagnetRunKeepsTheFieldClosedUntilTheRunEnds) {
  for (const bool clearBar : {true, false}) {
    SCOPED_TRACE(clearBar ? "clear the bar" : "60 more seconds");
    GameFixture f({.level = 13});
    f.Settle();
    const auto types = f.FieldTypes();
    ASSERT_GE(types.size(), 5u);
    // The magnet's type: the fewest on the field, six of them, so its run (0.5 s and 0.2 s an
    // object) outlasts the clearing of seven cells (0.15 s each).
    Thin(f, types[0], 6);
    const Objects level = f.Field();
    if (clearBar) {
      for (int k : {1, 1, 2, 2, 3, 3, 4})
        ASSERT_TRUE(TapInto(f, types[static_cast<std::size_t>(k)]));
      ASSERT_TRUE(f.RunUntil([&] { return f.ui().RescueShown(); }, 1.0f));
      ASSERT_EQ(f.ui().RescueOffer(), 1);
      ASSERT_TRUE(f.PressControl("RescuePay"));
      ASSERT_EQ(f.view().Rules().MagnetCandidates(), std::vector<std::string>{types[0]});
      ASSERT_TRUE(f.PressControl("BoosterMagnet"));
      ASSERT_TRUE(f.RunUntil([&] { return !f.view().Failed(); }, 1.5f)) << "the bar never cleared";
    } else {
      ASSERT_EQ(f.view().Rules().MagnetCandidates(), std::vector<std::string>{types[0]});
      ASSERT_TRUE(f.PressControl("BoosterMagnet"));
      // Up a second later, with three of the six still to go.
      f.level().StartCountdown(0);
      ASSERT_TRUE(f.RunUntil([&] { return f.ui().RescueShown(); }, 1.1f));
      ASSERT_EQ(f.ui().RescueOffer(), 0);
      ASSERT_TRUE(f.PressControl("RescuePay"));
    }
    ASSERT_TRUE(f.view().MagnetRunning());
    EXPECT_TRUE(f.view().TouchBlocked());
    // A tap on a pulled object that is still on the field (the last one the run takes) is
    // ignored.
    SelectableObject* pulled = nullptr;
    for (SelectableObject* o : f.Field())
      if (o->objectType == types[0] && TapPointOf(f.session(), *o)) pulled = o;
    ASSERT_NE(pulled, nullptr);
    f.Tap(*TapPointOf(f.session(), *pulled));
    EXPECT_LT(f.CellOf(*pulled), 0);
    bool broken = false;
    ASSERT_TRUE(f.RunUntil(
        [&] {
          const std::string v = BarViolation(f, level);
          EXPECT_EQ(v, "");
          broken = broken || !v.empty();
          return broken || !f.view().MagnetRunning();
        },
        2.0f));
    EXPECT_FALSE(f.view().TouchBlocked()) << "the run's end gives the field back";
    EXPECT_EQ(Count(f.Gone(), types[0]), 6);
  }
}

TEST(Boosters, AMagnetTakingTheLastObjectsWinsTheLevel) {
  GameFixture f({.level = 2});
  f.Settle();
  const auto types = f.FieldTypes();
  for (std::size_t i = 1; i < types.size(); ++i) Thin(f, types[i], 0);
  ASSERT_TRUE(f.PressControl("BoosterMagnet"));
  EXPECT_TRUE(f.RunUntil([&] { return f.ui().VictoryShown(); }, 5.0f));
  EXPECT_EQ(keys::Get(f.store(), keys::kCurrentLevel), 3);
}

TEST(Boosters, UndoReturnsTheNewestObjectOfTheBar) {
  GameFixture f({.level = 4});
  f.Settle();
  ASSERT_TRUE(TapInto(f));
  ASSERT_TRUE(TapInto(f));
  SelectableObject* newest = f.Landed().back();
  ASSERT_TRUE(f.PressControl("BoosterUndo"));
  EXPECT_EQ(f.Landed().size(), 1u);
  EXPECT_EQ(f.Field().back(), newest);
  EXPECT_EQ(f.LastIndex(), 0);
  EXPECT_TRUE(f.RunUntil([&] { return newest->IsResting(); }, 2.0f));
}

// Today's seventh placement blocks touches until its landing decides; an undo while it flies
// leaves six cells taken, and the field must take taps again.
TEST(Boosters, AnUndoWhileTheSeventhFliesLetsTouchesBackIn) {
  GameFixture f({.level = 12});
  f.Settle();
  const Objects level = f.Field();
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(TapInto(f)) << i;
  ASSERT_EQ(f.LastIndex(), 5);
  SelectableObject* seventh = nullptr;
  for (SelectableObject* o : RestingObjects(f)) {
    if (f.Stack(o->objectType).size() >= 2 || !TapPointOf(f.session(), *o)) continue;
    seventh = o;
    break;
  }
  ASSERT_NE(seventh, nullptr);
  f.Tap(*TapPointOf(f.session(), *seventh), 1);
  ASSERT_FALSE(f.HasLanded(*seventh));
  ASSERT_TRUE(f.view().TouchBlocked());
  ASSERT_TRUE(f.PressControl("BoosterUndo"));
  ASSERT_TRUE(f.RunUntil([&] { return f.HasLanded(*seventh); }, 2.0f));
  f.Seconds(0.3f);
  EXPECT_FALSE(f.ui().RescueShown());
  EXPECT_FALSE(f.view().TouchBlocked());
  EXPECT_EQ(f.LastIndex(), 5);
  EXPECT_EQ(BarViolation(f, level), "");
}

TEST(Boosters, MixScattersTheFieldOnlyAndTheLargestPileStaysInTheTray) {
  GameFixture f({.level = 49});
  f.Settle(2.0f);
  ASSERT_TRUE(TapInto(f));
  const SelectableObject* inBar = f.Landed().front();
  const eng::Vec3 barAt = inBar->gameObject()->Position();
  ASSERT_TRUE(f.PressControl("BoosterMix"));
  for (SelectableObject* o : f.Field()) {
    const eng::Vec3 p = o->gameObject()->Position();
    EXPECT_GE(p.x, -3.5f);
    EXPECT_LE(p.x, 3.5f);
    EXPECT_GE(p.y, -3.0f);
    EXPECT_LE(p.y, 5.0f);
    EXPECT_GE(p.z, 0.0f);
    EXPECT_LE(p.z, 2.0f);
  }
  EXPECT_EQ(inBar->gameObject()->Position(), barAt);
  f.Seconds(2.0f);
  for (SelectableObject* o : f.Field()) {
    const eng::Vec3 p = o->gameObject()->Position();
    EXPECT_LT(std::abs(p.x), layout::kTrayHalfWidth);
    EXPECT_GT(p.y, layout::kTrayBottomY);
    EXPECT_LT(p.y, layout::kTrayTopY);
    EXPECT_LT(p.z, layout::kFloorZ + 0.2f);
    EXPECT_GT(p.z, layout::kWallTopZ);
  }
}

// The countdown waits for the 37 s left to be shown, then the freeze holds it there.
void RunToThirtySeven(GameFixture& f) {
  f.level().StartCountdown(39);
  ASSERT_TRUE(f.RunUntil([&] { return f.countdown().Text() == "37"; }, 5.0f));
  f.Seconds(0.3f);
}

TEST(Boosters, AFreezeAtThirtySevenHoldsItForTenSecondsUnderTheFrost) {
  GameFixture f({.level = 20});
  RunToThirtySeven(f);
  ASSERT_TRUE(f.PressControl("BoosterFreeze"));
  EXPECT_EQ(Boosters(f).RunningFreezes(), 1);
  f.Seconds(0.6f);
  EXPECT_NEAR(Boosters(f).freezeImage->color().a, 0.5f, 1e-3f);
  for (int i = 0; i < 9; ++i) {
    f.Seconds(1.0f);
    EXPECT_EQ(f.countdown().Text(), "37") << i;
  }
  f.Seconds(0.5f);  // 10.1 s after the press: resumed, still 37 for a second
  EXPECT_EQ(f.countdown().Text(), "37");
  EXPECT_TRUE(f.countdown().IsRunning());
  f.Seconds(1.0f);
  EXPECT_EQ(f.countdown().Text(), "36");
  EXPECT_NEAR(Boosters(f).freezeImage->color().a, 0.0f, 1e-3f);
}

TEST(Boosters, ASecondFreezeKeepsTheCountdownStoppedUntilItsOwnEnd) {
  GameFixture f({.level = 20});
  RunToThirtySeven(f);
  ASSERT_TRUE(f.PressControl("BoosterFreeze"));
  f.Seconds(4.0f);
  ASSERT_TRUE(f.PressControl("BoosterFreeze"));
  f.Seconds(7.0f);  // the first has ended
  EXPECT_EQ(f.countdown().Text(), "37");
  EXPECT_FALSE(f.countdown().IsRunning());
  EXPECT_NEAR(Boosters(f).freezeImage->color().a, 0.5f, 1e-3f);
  f.Seconds(3.5f);  // the second has ended
  EXPECT_TRUE(f.countdown().IsRunning());
  f.Seconds(1.0f);
  EXPECT_EQ(f.countdown().Text(), "36");
}

TEST(Boosters, AFreezeEndingAfterItsLevelFailedStartsNoCountdown) {
  GameFixture f({.level = 20});
  RunToThirtySeven(f);
  ASSERT_TRUE(f.PressControl("BoosterFreeze"));
  // The level fails during the freeze (a full bar): the freeze's end must not revive the clock
  // under the rescue offer.
  f.level().FailLevel(events::FailCause::kBarFull);
  f.Seconds(11.0f);
  EXPECT_FALSE(f.countdown().IsRunning());
  // Extra time runs its own countdown; a freeze that ends then leaves it alone (one countdown).
  f.level().AddExtraTime();
  EXPECT_TRUE(f.countdown().IsRunning());
}

TEST(Boosters, ALevelLeftDuringAFreezeEndsItFrostAndAll) {
  GameFixture g({.level = 20});
  RunToThirtySeven(g);
  ASSERT_TRUE(g.PressControl("BoosterFreeze"));
  g.StartLevel(21);
  EXPECT_EQ(Boosters(g).RunningFreezes(), 0);
  EXPECT_EQ(Boosters(g).freezeImage->color().a, 0.0f);
  g.Seconds(12.0f);
  EXPECT_EQ(g.countdown().Routines().RunningCount(), 1);
}

TEST(Boosters, PopupsCoverTheBoosterRow) {
  GameFixture f({.level = 20});
  ASSERT_TRUE(f.PressControl("PauseButton"));
  for (const char* id : {"BoosterMagnet", "BoosterUndo", "BoosterMix", "BoosterFreeze"})
    EXPECT_FALSE(f.PressControl(id)) << id;
  ASSERT_TRUE(f.PressControl("PauseResume"));
  f.level().FailLevel(events::FailCause::kBarFull);
  EXPECT_FALSE(f.PressControl("BoosterUndo"));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Stock(f, i), 4);
}

// ---- The introductions ---------------------------------------------------------------------

TEST(BoosterIntroductions, TheMagnetsIntroductionBlocksTheFieldUntilTheMagnetIsUsed) {
  GameFixture f({.level = 1, .introductionsDone = false});
  f.Settle();
  EXPECT_EQ(f.tutorial().IntroductionShown(), 0);
  EXPECT_TRUE(f.tutorial().activeTutorial);
  EXPECT_TRUE(f.view().TouchBlocked());
  EXPECT_TRUE(f.tutorial().images[0]->ActiveInHierarchy());
  // A tap on the field meets the dimmer.
  SelectableObject* o = RestingObjects(f).front();
  f.Tap(*o);
  f.Seconds(0.4f);
  EXPECT_EQ(f.LastIndex(), -1);
  // The hand pulses.
  const auto hand = f.tutorial().helpers[0]->children().front();
  ASSERT_TRUE(f.RunUntil([&] { return hand->scale().x < 0.9f; }, 1.0f));

  ASSERT_TRUE(f.PressControl("BoosterMagnet"));
  EXPECT_EQ(keys::Get(f.store(), keys::kIntroductionsDone), 1);
  EXPECT_FALSE(f.tutorial().activeTutorial);
  EXPECT_EQ(f.tutorial().IntroductionShown(), -1);
  EXPECT_FALSE(f.tutorial().bg->ActiveInHierarchy());
  EXPECT_TRUE(f.RunUntil([&] { return !f.view().TouchBlocked(); }, 3.0f));
  EXPECT_EQ(Stock(f, 0), 3);
}

TEST(BoosterIntroductions, OnlyTheIntroducedBoosterCanBeUsed) {
  // Level index 4 introduces Undo, after sending a random object into the bar.
  GameFixture f({.level = 4, .introductionsDone = false});
  keys::Set(f.store(), keys::kIntroductionsDone, 1);
  f.StartLevel(4);
  f.Frames(1);
  ASSERT_TRUE(f.RunUntil([&] { return f.Landed().size() == 1; }, 2.0f));
  EXPECT_TRUE(f.view().TouchBlocked());
  EXPECT_EQ(f.tutorial().IntroductionShown(), 1);
  f.analytics().clear();
  ASSERT_TRUE(f.PressControl("BoosterMagnet"));
  EXPECT_EQ(Stock(f, 0), 4);
  EXPECT_TRUE(f.analytics().empty());
  EXPECT_EQ(f.tutorial().IntroductionShown(), 1);
  ASSERT_TRUE(f.PressControl("BoosterUndo"));
  EXPECT_EQ(keys::Get(f.store(), keys::kIntroductionsDone), 2);
  EXPECT_TRUE(f.Landed().empty());
  EXPECT_FALSE(f.view().TouchBlocked());
  EXPECT_TRUE(Button(f, 0).usable);
}

TEST(BoosterIntroductions, ComeOnlyInOrderAndOnlyOnTheirLevels) {
  struct Case {
    int level;
    int helper;
    int shown;
  };
  const Case cases[] = {{1, 0, 0}, {4, 0, -1}, {9, 0, -1}, {14, 0, -1}, {1, 1, -1},
                        {4, 1, 1}, {9, 2, 2},  {14, 3, 3}, {15, 3, -1}, {14, 4, -1}};
  GameFixture f({.level = 2, .introductionsDone = false});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.helper));
    keys::Set(f.store(), keys::kIntroductionsDone, c.helper);
    f.StartLevel(c.level);
    EXPECT_EQ(f.tutorial().IntroductionShown(), c.shown);
    EXPECT_EQ(f.tutorial().activeTutorial, c.shown >= 0);
  }
}

TEST(BoosterIntroductions, TheAutoplayerCompletesThemAsAPlayerWould) {
  GameFixture f({.level = 4, .introductionsDone = false});
  keys::Set(f.store(), keys::kIntroductionsDone, 1);
  f.StartLevel(4);
  const LevelResult r = Autoplayer(f.session()).PlayCurrentLevel();
  EXPECT_EQ(r.result, "won");
  EXPECT_EQ(r.boosters, 1);
  EXPECT_EQ(keys::Get(f.store(), keys::kIntroductionsDone), 2);
  EXPECT_EQ(Stock(f, 1), 3);
  EXPECT_EQ(Stock(f, 0), 4);  // none of its own without being asked
}

}  // namespace
}  // namespace tripile::testing
