// The tray keeps its pile: no object of a poured level ends up outside the walls or under the
// floor, where no tap can reach it and the level could not be won.
#include <string>

#include "engine/scene/scene_object.h"
#include "game/level/level_controller.h"
#include "game/play/selectable_object.h"
#include "game/scene/world_layout.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

bool InsideTray(eng::Vec3 p) {
  return std::abs(p.x) < layout::kTrayHalfWidth && p.y > layout::kTrayBottomY &&
         p.y < layout::kTrayTopY && p.z < layout::kFloorZ;
}

struct Pour {
  int level;
  std::uint64_t seed;
};

class TrayKeepsThePile : public ::testing::TestWithParam<Pour> {};

TEST_P(TrayKeepsThePile, AfterThePour) {
  GameFixture f({.level = GetParam().level, .seed = GetParam().seed});
  f.Seconds(2.0f);
  ASSERT_FALSE(f.Field().empty());
  for (SelectableObject* o : f.Field()) {
    const eng::Vec3 p = o->gameObject()->Position();
    EXPECT_TRUE(InsideTray(p)) << o->objectType << " #" << o->id << " at (" << p.x << ", " << p.y
                               << ", " << p.z << ")";
  }
}

// Level 48 with seed 12 once pushed a lollipop's stick through a thin floor.
INSTANTIATE_TEST_SUITE_P(LargeLevels, TrayKeepsThePile,
                         ::testing::Values(Pour{48, 12}, Pour{49, 1}, Pour{49, 5}));

}  // namespace
}  // namespace tripile::testing
