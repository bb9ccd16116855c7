// What a level starts ends with it: pausing across a loss, retrying during a rescue or a scroll,
// the near-miss pick of an object in flight, and a stored level that cannot be played.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/levels.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/autoplay/autoplayer.h"
#include "game/collect/bar_presenter.h"
#include "game/collect/box.h"
#include "game/collect/boxes_manager.h"
#include "game/collect/countdown_presenter.h"
#include "game/data/store_keys.h"
#include "game/level/pointer_input.h"
#include "game/play/layers.h"
#include "game/play/level_scope.h"
#include "game/level/level_controller.h"
#include "game/play/object_pooler.h"
#include "game/play/selectable_object.h"
#include "game/level/spawner.h"
#include "game/shell/ads_manager.h"
#include "game/state/player_state.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

using S = eng::AnalyticsCall::Service;

int Count(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<int>(std::count(v.begin(), v.end(), s));
}

// Taps one object of `type` and waits until it has landed.
void TapAndLand(GameFixture& f, const std::string& type) {
  SelectableObject* o = nullptr;
  ASSERT_TRUE(f.RunUntil([&] { return (o = f.TopmostOfType(type)) != nullptr; }, 2.0f)) << type;
  f.Tap(*o);
  ASSERT_TRUE(f.RunUntil([&] { return f.HasLanded(*o); }, 2.0f));
}

// Two objects of each of three types land in the bar; a seventh of a fourth type is tapped and
// left in flight: when it lands the bar is full with nothing to clear.
SelectableObject* FillTheBarButTheLastFlight(GameFixture& f) {
  const std::vector<std::string> types = f.FieldTypes();
  EXPECT_GE(types.size(), 4u);
  for (int t = 0; t < 3; ++t)
    for (int k = 0; k < 2; ++k) TapAndLand(f, types[static_cast<std::size_t>(t)]);
  EXPECT_EQ(f.LastIndex(), 5);
  SelectableObject* last = f.TopmostOfType(types[3]);
  EXPECT_NE(last, nullptr);
  if (!last) return nullptr;
  f.Tap(*last);
  EXPECT_FALSE(f.HasLanded(*last)) << "the last flight must still be under way";
  return last;
}

// The level fails on a full bar and the clear-bar rescue is taken.
void LoseOnAFullBarAndTakeTheClearBarRescue(GameFixture& f) {
  SelectableObject* last = FillTheBarButTheLastFlight(f);
  ASSERT_NE(last, nullptr);
  ASSERT_TRUE(f.RunUntil([&] { return f.ui().RescueShown(); }, 2.0f));
  ASSERT_EQ(f.ui().RescueOffer(), 1);
  ASSERT_TRUE(f.PressControl("RescuePay"));
}

TEST(LevelScope, ALossWhilePausedStaysLostAfterTheResume) {
  GameFixture f({.level = 3});
  f.Settle();
  SelectableObject* last = FillTheBarButTheLastFlight(f);
  ASSERT_NE(last, nullptr);
  ASSERT_TRUE(f.PressControl("PauseButton"));
  ASSERT_TRUE(f.RunUntil([&] { return f.HasLanded(*last); }, 2.0f));
  ASSERT_TRUE(f.ui().RescueShown());
  ASSERT_TRUE(f.PressControl("PauseResume"));

  // The loss stands: no countdown runs for it, touches stay blocked, the offer stays the one of
  // the full bar, and the loss is reported once however long the player waits.
  EXPECT_FALSE(f.countdown().IsRunning());
  EXPECT_TRUE(f.view().TouchBlocked());
  f.Seconds(static_cast<float>(f.view().LevelTime()) + 2.0f);
  EXPECT_EQ(Count(f.Events(S::Params), "Level_Failed"), 1);
  EXPECT_EQ(Count(f.Events(S::Json), "Level_Failed"), 1);
  EXPECT_EQ(f.ui().RescueOffer(), 1);
  EXPECT_FALSE(f.countdown().IsRunning());
}

TEST(LevelScope, AWinWhilePausedStaysWonAfterTheResume) {
  GameFixture f({.level = 3});
  f.Settle();
  ASSERT_TRUE(f.PressControl("PauseButton"));
  const std::vector<SelectableObject*> field = f.Field();
  for (SelectableObject* o : field) f.level().RemoveFromField(*o, true);
  ASSERT_TRUE(f.PressControl("PauseResume"));
  EXPECT_FALSE(f.countdown().IsRunning());
  f.Seconds(static_cast<float>(f.view().LevelTime()) + 2.0f);
  EXPECT_EQ(Count(f.Events(S::Params), "Level_Failed"), 0);
  EXPECT_TRUE(f.ui().VictoryShown());
}

TEST(LevelScope, ARetryJustAfterTheClearBarRescueEndsTheRescue) {
  GameFixture f({.level = 3});
  f.Settle();
  LoseOnAFullBarAndTakeTheClearBarRescue(f);
  f.Seconds(0.2f);  // two of the seven objects are on their way back
  ASSERT_TRUE(f.RetryFromPause());
  const double restartedAt = GameTime(f);
  f.Seconds(0.2f);

  // The new level's first picks stay in the bar, and one countdown runs.
  const std::string type = f.FieldTypes().front();
  TapAndLand(f, type);
  TapAndLand(f, type);
  ASSERT_LT(GameTime(f) - restartedAt, 1.0) << "the picks must fall within the rescue's run";
  f.Seconds(1.5f);
  EXPECT_EQ(f.Landed().size(), 2u);
  EXPECT_EQ(f.LastIndex(), 1);
  EXPECT_FALSE(f.view().TouchBlocked());
  EXPECT_EQ(f.countdown().Routines().RunningCount(), 1);
  const int before = f.view().SecondsLeft();
  f.Seconds(2.0f);
  EXPECT_EQ(f.view().SecondsLeft(), before - 2);
}

TEST(LevelScope, ARetryWhileTheBoxRowScrollsBuildsTheNewRowInPlace) {
  GameFixture f({.level = 15});  // seven types: the row is wider than the window
  f.Settle();
  BoxesManager& boxes = f.boxes();
  // The box furthest out of the window, filled through the bar: its removal scrolls the row.
  Box* far = nullptr;
  for (Box* b : boxes.Boxes())
    if (!far || std::abs(b->gameObject()->Position().x) > std::abs(far->gameObject()->Position().x))
      far = b;
  ASSERT_NE(far, nullptr);
  ASSERT_GT(std::abs(far->gameObject()->Position().x), boxes.VisibleEdge() + 0.1f);
  const std::string type = far->type;
  for (int k = 0; k < 3; ++k) TapAndLand(f, type);
  f.Frames(2);
  ASSERT_NE(boxes.row->Position().x, 0.0f) << "the row must be scrolling";

  ASSERT_TRUE(f.RetryFromPause());
  f.Seconds(1.0f);
  EXPECT_EQ(boxes.row->Position().x, 0.0f);
  ASSERT_NE(boxes.ActivePointSet(), nullptr);
  for (std::size_t i = 0; i < boxes.Boxes().size(); ++i) {
    const eng::Vec3 at = boxes.ActivePointSet()->Child(i)->Position();
    EXPECT_NEAR(boxes.Boxes()[i]->gameObject()->Position().x, at.x, 1e-4f) << "box " << i;
  }
}

// Where the ray through a screen point meets the tray floor, with the field parked out of it.
std::optional<eng::Vec3> FloorUnder(GameFixture& f, eng::Vec2 p) {
  const eng::Ray ray = PointerRay(f, p);
  for (const eng::RayHit& h : f.session().World().physics.RaycastAll(ray.origin, ray.direction))
    if (h.object && h.object->layer == layers::kTrayFloor) return h.point;
  return std::nullopt;
}

TEST(LevelScope, TheNearMissPickPassesOverAnObjectFlyingToTheBar) {
  GameFixture f({.level = 3});
  ParkField(f);
  const eng::Vec2 point{220.0f, 560.0f};
  const auto floor = FloorUnder(f, point);
  ASSERT_TRUE(floor);
  SelectableObject* o = f.Field().front();
  Pin(*o, *floor + eng::Vec3{1.0f, 0.0f, 0.0f});
  f.Frames(1);
  f.level().SendToBar(*o);  // on its way, still on the field's list, still within reach
  f.Press(point);
  EXPECT_NE(f.pointer().Held(), o);
  f.Release(point);
  EXPECT_EQ(f.LastIndex(), 0);
  EXPECT_EQ(f.CellOf(*o), 0);
  ASSERT_TRUE(f.RunUntil([&] { return f.HasLanded(*o); }, 2.0f));
  EXPECT_EQ(f.Landed(), std::vector<SelectableObject*>{o});
}

TEST(LevelScope, TheNearMissPickPassesOverAnObjectFlyingBackFromTheBar) {
  GameFixture f({.level = 3});
  ParkField(f);
  SelectableObject* o = f.Field().front();
  Pin(*o, {0.0f, 0.0f, 1.0f});
  f.Frames(1);
  f.level().SendToBar(*o);
  ASSERT_TRUE(f.RunUntil([&] { return f.HasLanded(*o); }, 2.0f));
  f.level().ReturnLastObject(true);
  // Late in its flight back it passes within reach of the floor below it.
  std::optional<eng::Vec2> press;
  ASSERT_TRUE(f.RunUntil(
      [&] {
        if (o->objectCollider->ColliderEnabled()) return false;
        const eng::Vec2 p = f.ScreenPointOf(*o);
        const auto floor = FloorUnder(f, p);
        if (!floor || glm::length(*floor - o->gameObject()->Position()) >= 1.3f) return false;
        press = p;
        return true;
      },
      2.0f));
  ASSERT_FALSE(o->objectCollider->ColliderEnabled()) << "the flight back must still be under way";
  f.Press(*press);
  EXPECT_NE(f.pointer().Held(), o);
  f.Release(*press);
  EXPECT_EQ(f.LastIndex(), -1);
  EXPECT_TRUE(f.Landed().empty());
}

TEST(LevelScope, LeavingALevelEndsEverythingItStarted) {
  GameFixture f({.level = 3});
  f.Settle();
  const std::string type = f.FieldTypes().front();
  for (int k = 0; k < 3; ++k) TapAndLand(f, type);  // a removal under way, objects in flight
  ASSERT_GT(f.levelScope().RunningRoutines(), 0);
  ASSERT_GT(f.levelScope().PlayingTweens(), 0);
  const int generation = f.levelScope().Generation();
  f.level().ClearField();
  EXPECT_EQ(f.levelScope().Generation(), generation + 1);
  EXPECT_EQ(f.levelScope().RunningRoutines(), 0);
  EXPECT_EQ(f.levelScope().PlayingTweens(), 0);
  EXPECT_FALSE(f.countdown().IsRunning());
  EXPECT_EQ(f.bar().Routines().RunningCount(), 0);
}

TEST(LevelScope, ANegativeStoredLevelIsPlayedAsTheFirstLevel) {
  GameFixture f({.level = -3});
  const Level& first = content::BuiltInLevels().front();
  EXPECT_EQ(f.spawner().CurrentLevel(), 0);
  EXPECT_EQ(f.ui().LevelText(), "Level 1");
  EXPECT_EQ(f.view().LevelTime(), first.secondsToComplete);
  std::vector<std::string> types;
  for (const auto& e : first.objects) types.push_back(e.objectType);
  EXPECT_EQ(f.FieldTypes(), types);
  EXPECT_EQ(f.Field().size(), 9u);
  EXPECT_EQ(keys::Get(f.store(), keys::kCurrentLevel), 0);
  EXPECT_TRUE(f.log().ContainsSubstring(eng::log::Level::Warning, "CurrentLevel"));
}

// Nothing of one session reaches another in the same process: all a run's state is owned by its
// session. A first session is left in the middle of things while a second one starts.
TEST(SessionState, TwoSessionsInOneProcessShareNothing) {
  GameFixture first({.level = 3, .coins = 250});
  first.session().State().settings.SetMusic(false);
  first.session().State().settings.SetSounds(false);
  first.Scene<AdsManager>().OnRewardedShown();
  first.Scene<AdsManager>().SetSecondsSinceInterstitial(3.0f);
  // A removal under way in the first session's bar.
  const std::vector<SelectableObject*> three = RestingObjects(first, first.FieldTypes().front());
  ASSERT_GE(three.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) first.level().SendToBar(*three[k]);
  ASSERT_TRUE(first.RunUntil([&] { return first.Removals() > 0; }, 2.0f));
  ASSERT_TRUE(first.RetryFromPause());  // the next build is a restart

  GameFixture next({.level = 3, .coins = 0});
  EXPECT_EQ(next.Removals(), 0);
  EXPECT_EQ(next.Scene<AdsManager>().SecondsSinceInterstitial(), 180.0f);
  EXPECT_FALSE(next.Scene<AdsManager>().RewardedShownThisLevel());
  EXPECT_EQ(next.session().State().wallet.Balance(), 0);   // the new store's "Money"
  EXPECT_TRUE(next.session().State().settings.MusicOn());  // the new store's switches
  EXPECT_EQ(next.Events(S::Params).front(), "Level_Started");
  EXPECT_NE(next.session().Scene().pooler, first.session().Scene().pooler);
  // And the first one is as it was left.
  EXPECT_EQ(first.session().State().wallet.Balance(), 250);
  EXPECT_FALSE(first.session().State().settings.MusicOn());
}

}  // namespace
}  // namespace tripile::testing
