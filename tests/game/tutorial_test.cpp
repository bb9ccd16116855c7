// The first-level stage of the tutorial on the headless scene: nine pulsing step markers shown
// one at a time, a "Tutorial" event per pick, "Tuta" written after the ninth, and a restart
// that begins the stage afresh.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/widget.h"
#include "game/collect/bar_presenter.h"
#include "game/data/store_keys.h"
#include "game/level/pointer_input.h"
#include "game/level/level_controller.h"
#include "game/play/selectable_object.h"
#include "game/shell/tutorial.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

std::vector<int> ShownMarkers(GameFixture& f) {
  std::vector<int> shown;
  for (int i = 0; i < static_cast<int>(f.tutorial().stepMarkers.size()); ++i)
    if (f.tutorial().MarkerShown(i)) shown.push_back(i);
  return shown;
}

// The "Tutorial" calls, as (service, Item_id).
std::vector<std::pair<eng::AnalyticsCall::Service, std::int64_t>> TutorialCalls(GameFixture& f) {
  std::vector<std::pair<eng::AnalyticsCall::Service, std::int64_t>> out;
  for (const auto& c : f.analytics()) {
    if (c.event != "Tutorial") continue;
    std::int64_t id = -1;
    if (c.params.size() == 1 && c.params[0].name == "Item_id")
      if (const auto* v = std::get_if<std::int64_t>(&c.params[0].value)) id = *v;
    out.emplace_back(c.service, id);
  }
  return out;
}

eng::Vec2 MarkerScale(GameFixture& f, int i) {
  return f.tutorial().stepMarkers.at(static_cast<std::size_t>(i))->scale();
}

// Taps the object due next on the first level, once the bar takes taps (quick picks fill all
// seven cells before the first triple has gone).
void PickNext(GameFixture& f) {
  ASSERT_TRUE(f.RunUntil([&] { return !f.view().TouchBlocked(); }, 2.0f));
  const int due = f.pointer().NextInOrder();
  for (SelectableObject* o : f.Field())
    if (o->itemCounter == due) {
      f.Tap(*o);
      return;
    }
  ADD_FAILURE() << "no object is due";
}

TEST(Tutorial, AFreshInstallShowsTheFirstOfNineMarkersPulsing) {
  GameFixture f({.level = 0, .tutorialDone = false});
  ASSERT_EQ(f.tutorial().stepMarkers.size(), 9u);
  EXPECT_EQ(ShownMarkers(f), std::vector<int>{0});
  EXPECT_EQ(MarkerScale(f, 0), eng::Vec2(1.0f));
  f.Seconds(0.45f);
  EXPECT_EQ(MarkerScale(f, 0), eng::Vec2(1.0f));
  f.Seconds(0.1f);
  EXPECT_EQ(MarkerScale(f, 0), eng::Vec2(0.8f));
  f.Seconds(0.2f);
  EXPECT_EQ(MarkerScale(f, 0), eng::Vec2(1.0f));
  f.Seconds(0.5f);
  EXPECT_EQ(MarkerScale(f, 0), eng::Vec2(0.8f));
}

TEST(Tutorial, AFullFirstLevelReportsItsNineStepsInOrderAndEndsTheStage) {
  GameFixture f({.level = 0, .tutorialDone = false});
  f.Settle();
  f.analytics().clear();
  using S = eng::AnalyticsCall::Service;
  std::vector<std::pair<S, std::int64_t>> expected;
  for (int step = 0; step < 9; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(keys::Get(f.store(), keys::kTutorialDone), 0);
    EXPECT_EQ(ShownMarkers(f), std::vector<int>{step});
    // The bar takes a triple's last object once fewer than two removals are under way.
    ASSERT_TRUE(f.RunUntil([&] { return f.Removals() < 2; }, 2.0f));
    PickNext(f);
    ASSERT_EQ(f.tutorial().step, step + 1);
    expected.emplace_back(S::Params, step);
    EXPECT_EQ(TutorialCalls(f), expected);
    if (step == 1) {
      // The pulse has moved on to the next marker.
      f.Seconds(0.55f);
      EXPECT_EQ(MarkerScale(f, 2), eng::Vec2(0.8f));
    }
  }
  EXPECT_EQ(keys::Get(f.store(), keys::kTutorialDone), 1);
  EXPECT_TRUE(ShownMarkers(f).empty());
}

TEST(Tutorial, APickOutOfOrderDoesNothing) {
  GameFixture f({.level = 0, .tutorialDone = false});
  f.Settle();
  f.analytics().clear();
  SelectableObject* early = f.Field().at(4);
  f.Tap(*early);
  f.Seconds(0.5f);
  EXPECT_EQ(f.tutorial().step, 0);
  EXPECT_TRUE(TutorialCalls(f).empty());
  EXPECT_EQ(ShownMarkers(f), std::vector<int>{0});
  EXPECT_EQ(f.CellOf(*early), -1);
  EXPECT_EQ(f.LastIndex(), -1);
  EXPECT_EQ(f.pointer().NextInOrder(), 0);
}

TEST(Tutorial, RestartingTheFirstLevelBeforeItsLastStepBeginsTheStageAfresh) {
  GameFixture f({.level = 0, .tutorialDone = false});
  f.Settle();
  for (int i = 0; i < 4; ++i) PickNext(f);
  ASSERT_EQ(f.tutorial().step, 4);

  f.ui().RestartLevel();
  EXPECT_EQ(f.tutorial().step, 0);
  EXPECT_EQ(f.tutorial().stepMarkers.size(), 9u);
  EXPECT_EQ(ShownMarkers(f), std::vector<int>{0});
  f.Seconds(0.55f);
  EXPECT_EQ(MarkerScale(f, 0), eng::Vec2(0.8f));

  f.Settle();
  f.analytics().clear();
  PickNext(f);
  PickNext(f);
  using S = eng::AnalyticsCall::Service;
  EXPECT_EQ(TutorialCalls(f),
            (std::vector<std::pair<S, std::int64_t>>{{S::Params, 0}, {S::Params, 1}}));
  EXPECT_EQ(ShownMarkers(f), std::vector<int>{2});
  EXPECT_EQ(keys::Get(f.store(), keys::kTutorialDone), 0);
}

}  // namespace
}  // namespace tripile::testing
