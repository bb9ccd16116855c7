// The level controller on the headless scene: the fit of the camera to tall screens, the win
// and what it stores and reports, the failure, clearing the field, and the object's own
// returns and physics switches that the controller relies on.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/collect/bar_presenter.h"
#include "game/collect/box.h"
#include "game/collect/boxes_manager.h"
#include "game/collect/countdown_presenter.h"
#include "game/data/store_keys.h"
#include "game/play/layers.h"
#include "game/level/level_controller.h"
#include "game/play/object_pooler.h"
#include "game/play/selectable_object.h"
#include "game/scene/world_layout.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

using S = eng::AnalyticsCall::Service;

// Compares pointers, so another object of the same type does not count.
bool Has(const std::vector<SelectableObject*>& v, const SelectableObject* o) {
  return std::find(v.begin(), v.end(), o) != v.end();
}

// Keeps the calls of both services in the order they were made, so a comparison with LevelEvent
// also checks their number and order.
std::vector<eng::AnalyticsCall> CallsNamed(GameFixture& f, const std::string& name) {
  std::vector<eng::AnalyticsCall> out;
  for (const auto& c : f.analytics())
    if (c.event == name) out.push_back(c);
  return out;
}

// The same event is expected twice, first with a typed level_id parameter and then as JSON. For
// level 3 these are level_id 3 and {"level":3}. The number is the stored one, which starts at 0.
std::vector<eng::AnalyticsCall> LevelEvent(const std::string& name, int level) {
  return {{S::Params, name, std::nullopt, {{"level_id", std::int64_t{level}}}},
          {S::Json, name, "{\"level\":" + std::to_string(level) + "}", {}}};
}

// Taps one object of each type of the level into the bar and waits until all have landed.
std::vector<SelectableObject*> OneOfEachInTheBar(GameFixture& f) {
  std::vector<SelectableObject*> picked;
  for (const std::string& type : f.FieldTypes()) {
    SelectableObject* o = f.TopmostOfType(type);
    // A type with nothing to tap is skipped, so the result can be shorter than the list of types.
    // Callers check its size.
    if (!o) continue;
    f.Tap(*o);
    picked.push_back(o);
  }
  // The result of the wait is dropped: after 2 seconds the list is returned even if something is
  // still in flight.
  f.RunUntil(
      [&] {
        return std::all_of(picked.begin(), picked.end(), [&](auto* o) { return f.HasLanded(*o); });
      },
      2.0f);
  return picked;
}

TEST(LevelController, CameraFitsTallScreens) {
  struct Case {
    eng::Vec2 screen;
    float size;
    float holderScaleX;
    float rigDy;
    float rigDz;
  };
  // The expected values are linear in t = (height / width - 16/9) / (2 - 16/9), which is not
  // capped at 1. For 480 by 1040 the ratio is 2.1667, so t = 0.3889 / 0.2222 = 1.75. That gives a
  // size of 13 + 0.5 * 1.75 = 13.875, a holder scale of 1 - 0.075 * 1.75 = 0.86875, and rig shifts
  // of 0.125 * 1.75 = 0.21875 and -1.75.
  const std::vector<Case> cases{
      {{540, 960}, 13.0f, 1.0f, 0.0f, 0.0f},               // 16:9, t = 0
      {{540, 1080}, 13.5f, 0.925f, 0.125f, -1.0f},         // 2:1, t = 1
      {{480, 1040}, 13.875f, 0.86875f, 0.21875f, -1.75f},  // t = 1.75
      {{540, 959}, 13.0f, 1.0f, 0.0f, 0.0f},               // just below 1.7776: as the scene set it
      {{600, 800}, 13.0f, 1.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.screen.y / c.screen.x));
    GameFixture f({.screen = c.screen});
    const eng::Vec3 rig = f.session().Scene().cameraRigObject->Position();
    EXPECT_NEAR(f.session().Scene().camera.orthographicSize, c.size, 1e-4f);
    ASSERT_NE(f.boxes().PointsHolder(), nullptr);
    const eng::Vec3 holder = f.boxes().PointsHolder()->LocalScale();
    EXPECT_NEAR(holder.x, c.holderScaleX, 1e-4f);
    // The holder narrows in x alone; y and z are compared exactly because the fit must not touch
    // them.
    EXPECT_EQ(holder.y, 1.0f);
    EXPECT_EQ(holder.z, 1.0f);
    EXPECT_NEAR(rig.x, layout::kCameraPosition.x, 1e-5f);
    EXPECT_NEAR(rig.y, layout::kCameraPosition.y + c.rigDy, 1e-4f);
    EXPECT_NEAR(rig.z, layout::kCameraPosition.z + c.rigDz, 1e-4f);
    // The view follows its rig.
    f.Frames(1);
    EXPECT_NEAR(glm::length(f.session().Scene().camera.position - rig), 0.0f, 1e-5f);
  }
}

TEST(LevelController, WinningStoresTheNextLevelReportsTheWonOneAndShowsTheBanner) {
  for (const int level : {0, 1, 2, 5}) {
    SCOPED_TRACE(level);
    GameFixture f({.level = level});
    // Set to 0 beforehand, so that a 1 found after the win must have been written during the
    // level.
    keys::Set(f.store(), keys::kFirstGame, 0);
    // Drops the calls made while the level started.
    f.analytics().clear();
    // A copy, because RemoveFromField changes the field's list while the loop runs.
    const std::vector<SelectableObject*> field = f.Field();
    for (SelectableObject* o : field) {
      // Checked before each removal: the stored level may change only when the last object leaves.
      EXPECT_EQ(keys::Get(f.store(), keys::kCurrentLevel), level);
      f.level().RemoveFromField(*o, true);
    }
    EXPECT_EQ(keys::Get(f.store(), keys::kCurrentLevel), level + 1);
    // Only winning level 1 sets this key; the other levels leave the 0 written above.
    EXPECT_EQ(keys::Get(f.store(), keys::kFirstGame), level == 1 ? 1 : 0);
    EXPECT_EQ(CallsNamed(f, "Level_Complete"), LevelEvent("Level_Complete", level));
    EXPECT_EQ(f.Landed().size(), field.size());
    EXPECT_FALSE(f.countdown().IsRunning());
    // Together with the wait below, this places the banner between 1.9 and 2.1 seconds after the
    // win.
    f.Seconds(1.9f);
    EXPECT_FALSE(f.ui().VictoryShown());
    EXPECT_TRUE(f.RunUntil([&] { return f.ui().VictoryShown(); }, 0.2f));
    EXPECT_EQ(keys::Get(f.store(), keys::kCurrentLevel), level + 1);
  }
}

TEST(LevelController, TheLevelIsWonWhenTheLastFieldObjectLandsWithObjectsStillInTheBar) {
  GameFixture f({.level = 0});
  f.Settle();
  const std::vector<SelectableObject*> order = f.Field();
  // Taps all but the last object, in field order, because the first level lifts only the object
  // that is due.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    f.Tap(*order[i]);
    f.Seconds(0.1f);
  }
  ASSERT_TRUE(f.RunUntil([&] { return f.Field().size() == 1; }, 2.0f));
  EXPECT_EQ(keys::Get(f.store(), keys::kCurrentLevel), 0);
  // The bar takes the triple's last object once fewer than two removals are under way.
  ASSERT_TRUE(f.RunUntil([&] { return f.Removals() < 2; }, 2.0f));
  SelectableObject* last = order.back();
  f.Tap(*last);
  // The wait ends in the frame in which the level is stored, so the checks below see the bar as it
  // was at the moment of the win.
  ASSERT_TRUE(f.RunUntil([&] { return keys::Get(f.store(), keys::kCurrentLevel) == 1; }, 2.0f));
  // Won in the frame it landed: its triple still stands in the bar and no box has it yet.
  EXPECT_TRUE(f.HasLanded(*last));
  ASSERT_GE(f.CellOf(*last), 0);
  EXPECT_EQ(f.InCell(f.CellOf(*last)), last);
  EXPECT_GE(f.LastIndex(), 2);
  const Box* box = f.boxes().FindBox(last->objectType);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->list.empty());
  EXPECT_EQ(CallsNamed(f, "Level_Complete"), LevelEvent("Level_Complete", 0));
}

TEST(LevelController, RemovingAnObjectThatIsNotOnTheFieldChangesNothing) {
  GameFixture f({.level = 3});
  const std::vector<SelectableObject*> field = f.Field();
  ASSERT_GE(field.size(), 2u);
  // Everything but the last object leaves, the first one twice.
  for (std::size_t i = 0; i + 1 < field.size(); ++i) f.level().RemoveFromField(*field[i], true);
  // The first object has already left, so neither form of the call may list it again or count it
  // toward the win.
  f.level().RemoveFromField(*field.front(), true);
  f.level().RemoveFromField(*field.front(), false);
  // A pooled copy that was never spawned.
  SelectableObject* unused = nullptr;
  // A pooled copy that is inactive has not been handed out to this level, so it is on none of its
  // lists.
  for (eng::SceneObject* copy : f.session().Scene().pooler->poolDictionary.at("Bell"))
    if (!copy->ActiveSelf()) unused = copy->GetBehaviour<SelectableObject>();
  ASSERT_NE(unused, nullptr);
  f.level().RemoveFromField(*unused, true);

  // For n objects there were n + 2 calls: n - 1 real removals and three that must do nothing.
  // Counting calls instead of looking at the list would have won the level with one object still
  // lying there.
  EXPECT_EQ(f.Field(), std::vector<SelectableObject*>{field.back()});
  EXPECT_EQ(f.Landed(), std::vector<SelectableObject*>(field.begin(), field.end() - 1));
  EXPECT_EQ(keys::Get(f.store(), keys::kCurrentLevel), 3);
  EXPECT_TRUE(CallsNamed(f, "Level_Complete").empty());
}

TEST(LevelController, FailingReportsStopsTheCountdownBlocksTouchesAndOffersTheRescue) {
  // The cause is cast from the same number that RescueOffer() must return, so the two numberings
  // have to stay in step.
  for (const int offer : {0, 1}) {
    SCOPED_TRACE(offer);
    GameFixture f({.level = 3});
    // Lets the countdown run for a while first, so that there is something to stop.
    f.Seconds(2.0f);
    f.analytics().clear();
    f.level().FailLevel(static_cast<events::FailCause>(offer));
    EXPECT_EQ(CallsNamed(f, "Level_Failed"), LevelEvent("Level_Failed", 3));
    EXPECT_TRUE(f.view().TouchBlocked());
    EXPECT_TRUE(f.ui().RescueShown());
    EXPECT_EQ(f.ui().RescueOffer(), offer);
    const int left = f.view().SecondsLeft();
    f.Seconds(3.0f);
    EXPECT_EQ(f.view().SecondsLeft(), left);
    EXPECT_FALSE(f.countdown().IsRunning());
    EXPECT_EQ(keys::Get(f.store(), keys::kCurrentLevel), 3);
  }
}

TEST(LevelController, ClearFieldHidesTheObjectsOfAllThreeListsAndResetsThem) {
  GameFixture f({.level = 0});
  f.Settle();
  // Kept as a copy, since ClearField empties the lists and the objects are examined afterwards.
  const std::vector<SelectableObject*> all = f.Field();
  // The first three make a triple and go to a box, and the fourth stays in the bar. With nine
  // objects this fills all three lists: 3 gone, 1 landed, 5 on the field.
  for (int i = 0; i < 4; ++i) f.Tap(*all[static_cast<std::size_t>(i)]);
  Box* box = f.boxes().FindBox(all[0]->objectType);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(f.RunUntil(
      [&] {
        return box->list.size() == 3 && all[0]->gameObject()->Parent() &&
               all[1]->gameObject()->Parent() && all[2]->gameObject()->Parent() &&
               f.HasLanded(*all[3]);
      },
      3.0f));
  ASSERT_EQ(f.Gone().size(), 3u);
  ASSERT_EQ(f.Landed().size(), 1u);
  ASSERT_EQ(f.Field().size(), 5u);
  // Confirms that the layer really differs from the field's before clearing, so the check below
  // proves a reset.
  ASSERT_EQ(all[0]->gameObject()->layer, layers::kInBox);

  f.level().ClearField();
  EXPECT_TRUE(f.Field().empty());
  EXPECT_TRUE(f.Landed().empty());
  EXPECT_TRUE(f.Gone().empty());
  for (SelectableObject* o : all) {
    SCOPED_TRACE(o->itemCounter);
    const eng::SceneObject& so = *o->gameObject();
    EXPECT_FALSE(so.ActiveSelf());
    EXPECT_EQ(so.Parent(), nullptr);
    // Back on the field's layer, or a box object spawned again would fall through the tray.
    EXPECT_EQ(so.layer, layers::kField);
    EXPECT_EQ(so.LocalScale(), o->startScale);
    EXPECT_FALSE(o->body->IsKinematic());
    EXPECT_TRUE(o->body->UseGravity());
    EXPECT_TRUE(o->body->ColliderEnabled());
    EXPECT_EQ(f.CellOf(*o), -1);
    EXPECT_FALSE(f.HasLanded(*o));
    EXPECT_FALSE(so.render.outline);
  }
}

TEST(PlayfieldObject, ReturnToFieldWithoutScatterFliesToTheOrigin) {
  GameFixture f({.level = 3});
  f.Settle();
  const std::vector<SelectableObject*> bar = OneOfEachInTheBar(f);
  ASSERT_EQ(bar.size(), 4u);
  SelectableObject* last = bar.back();
  ASSERT_TRUE(f.HasLanded(*last));
  f.level().ReturnLastObject(false);
  // The lists and flags change at once, while the object is still on its way back: it counts as on
  // the field before it arrives.
  EXPECT_FALSE(f.HasLanded(*last));
  EXPECT_EQ(last->gameObject()->layer, layers::kField);
  EXPECT_TRUE(Has(f.Field(), last));
  EXPECT_FALSE(Has(f.Landed(), last));
  EXPECT_EQ(f.LastIndex(), 2);
  // The body stays kinematic during the flight, so its turning dynamic marks the end of it.
  ASSERT_TRUE(f.RunUntil([&] { return !last->body->IsKinematic(); }, 2.0f));
  // The frame the flight ends, before physics takes the object again.
  EXPECT_NEAR(glm::length(last->gameObject()->Position()), 0.0f, 1e-4f);
  EXPECT_EQ(last->gameObject()->LocalScale(), last->startScale);
  EXPECT_TRUE(last->body->UseGravity());
  EXPECT_TRUE(last->body->ColliderEnabled());
}

TEST(PlayfieldObject, ReturnToFieldWithScatterDrawsAFreshSpotAtHeightTwoForEachObject) {
  GameFixture f({.level = 3});
  f.Settle();
  const std::vector<SelectableObject*> bar = OneOfEachInTheBar(f);
  ASSERT_EQ(bar.size(), 4u);
  // All four return without a frame in between. Each call takes the object that is last in the bar
  // at that moment.
  for (std::size_t i = 0; i < bar.size(); ++i) f.level().ReturnLastObject(true);
  EXPECT_EQ(f.LastIndex(), -1);
  std::map<SelectableObject*, eng::Vec3> landed;
  f.RunUntil(
      [&] {
        // Records each object once, in the frame its body turns dynamic. Any later and gravity
        // would already have moved it away from the drawn spot.
        for (SelectableObject* o : bar)
          if (!landed.count(o) && !o->body->IsKinematic()) landed[o] = o->gameObject()->Position();
        return landed.size() == bar.size();
      },
      2.0f);
  ASSERT_EQ(landed.size(), bar.size());
  std::vector<float> xs;
  for (const auto& [o, p] : landed) {
    EXPECT_NEAR(p.z, 2.0f, 1e-4f);
    EXPECT_TRUE(p.x >= -4.0f && p.x <= 4.0f) << p.x;
    EXPECT_TRUE(p.y >= -3.0f && p.y <= 6.0f) << p.y;
    xs.push_back(p.x);
  }
  // Sorting puts equal values side by side, so adjacent_find reports any two objects that were
  // sent to the same x.
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(std::adjacent_find(xs.begin(), xs.end()), xs.end());
}

TEST(PlayfieldObject, SetKinematicStopsAMovingDynamicBodyFirst) {
  // The false case matters too: the body is dynamic already, and the call must still clear both
  // velocities.
  for (const bool kinematic : {false, true}) {
    SCOPED_TRACE(kinematic);
    GameFixture f({.level = 3});
    f.Frames(2);
    SelectableObject& o = *f.Field().front();
    ASSERT_FALSE(o.body->IsKinematic());
    o.body->SetVelocity({1.0f, 2.0f, 8.0f});
    o.body->SetAngularVelocity({1.0f, 2.0f, 3.0f});
    o.SetKinematic(kinematic);
    EXPECT_EQ(o.body->IsKinematic(), kinematic);
    EXPECT_EQ(o.body->Velocity(), eng::Vec3(0.0f));
    EXPECT_EQ(o.body->AngularVelocity(), eng::Vec3(0.0f));
  }
}

// A piece pressed through the floor (seen once in a long autoplay run: the level could not be
// won) is put back into the tray and can be picked again.
TEST(LevelController, AnObjectThatLeftTheTrayIsPutBackIntoIt) {
  GameFixture f({.level = 3});
  f.Settle();
  SelectableObject* o = f.Field().front();
  // Larger z is lower, so this is far below the tray floor.
  o->gameObject()->SetPosition({0.0f, 0.0f, 40.0f});
  f.Frames(2);
  const eng::Vec3 p = o->gameObject()->Position();
  EXPECT_LT(p.z, layout::kFloorZ);
  EXPECT_LT(std::abs(p.x), layout::kTrayHalfWidth);
  // Being back inside the tray is not enough: the object must also come to rest there.
  f.Settle();
  EXPECT_TRUE(o->IsResting());
}

}  // namespace
}  // namespace tripile::testing
