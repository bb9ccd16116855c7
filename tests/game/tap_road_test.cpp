// The road of one tap through the whole headless scene: press, lift, release, flight, landing,
// the triple's removal, the drop into its box, and the win.
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/collect/bar_presenter.h"
#include "game/autoplay/autoplayer.h"
#include "game/collect/box.h"
#include "game/collect/boxes_manager.h"
#include "game/data/store_keys.h"
#include "game/level/pointer_input.h"
#include "game/play/layers.h"
#include "game/level/level_controller.h"
#include "game/play/selectable_object.h"
#include "game/level/spawner.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

TEST(TapRoad, PressLiftsReleaseFliesLandsAndTripleDropsIntoItsBox) {
  GameFixture f({.level = 1});
  f.Settle();
  const std::string type = f.FieldTypes().front();
  SelectableObject* first = f.TopmostOfType(type);
  ASSERT_NE(first, nullptr);
  const eng::Vec3 before = first->gameObject()->Position();

  // Press: lifted toward the camera with its outline, not yet in the bar.
  const eng::Vec2 at = *TapPointOf(f.session(), *first);
  f.Press(at);
  EXPECT_EQ(f.pointer().Held(), first);
  EXPECT_TRUE(first->gameObject()->render.outline);
  f.Seconds(0.25f);
  const eng::Vec3 lifted = first->gameObject()->Position();
  EXPECT_NEAR(lifted.z, before.z - 4.0f, 0.3f);
  EXPECT_NEAR(lifted.y, before.y - 1.5304f, 0.3f);
  EXPECT_TRUE(first->body->IsKinematic());

  // Release: it flies to cell 0 and lands there.
  f.Release(at);
  EXPECT_FALSE(first->gameObject()->render.outline);
  EXPECT_EQ(first->gameObject()->layer, layers::kFlying);
  EXPECT_EQ(f.CellOf(*first), 0);
  ASSERT_TRUE(f.RunUntil([&] { return f.HasLanded(*first); }, 2.0f));
  EXPECT_EQ(f.Landed().size(), 1u);

  // Two more of the type form a triple that leaves the bar for its box.
  for (int i = 0; i < 2; ++i) {
    SelectableObject* o = f.TopmostOfType(type);
    ASSERT_NE(o, nullptr);
    f.Tap(*o);
    f.Seconds(0.3f);
  }
  Box* box = f.boxes().FindBox(type);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(f.RunUntil([&] { return box->list.size() == 3; }, 3.0f));
  EXPECT_EQ(f.LastIndex(), -1);
  f.Seconds(1.0f);
  for (SelectableObject* o : box->list) {
    EXPECT_EQ(o->gameObject()->Parent(), box->gameObject());
    EXPECT_EQ(o->gameObject()->layer, layers::kInBox);
  }
  EXPECT_EQ(f.Gone().size(), 3u);
}

TEST(TapRoad, EmptyingTheTrayWinsAndAdvancesTheLevel) {
  GameFixture f({.level = 1});
  f.Settle();
  // Pick type by type, three at a time, the way a careful player would.
  int guard = 0;
  while (!f.Field().empty() && guard++ < 200) {
    const std::string type = f.Field().front()->objectType;
    SelectableObject* o = f.TopmostOfType(type);
    if (!o) {
      f.Seconds(0.2f);
      continue;
    }
    f.Tap(*o);
    f.Seconds(0.25f);
  }
  ASSERT_TRUE(f.Field().empty());
  EXPECT_EQ(keys::Get(f.store(), keys::kCurrentLevel), 2);
  EXPECT_EQ(keys::Get(f.store(), keys::kFirstGame), 1);
  EXPECT_TRUE(f.RunUntil([&] { return f.ui().VictoryShown(); }, 3.0f));
}

}  // namespace
}  // namespace tripile::testing
