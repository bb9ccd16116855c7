// One seed, one run: the same taps and the same field, wherever the objects happen to lie in
// memory. A map or a sort keyed by address, or a read of anything but the game's own clocks and
// generator, makes these differ.
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/autoplay/autoplayer.h"
#include "game/level/level_controller.h"
#include "game/play/selectable_object.h"
#include "support/downward_heap.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

// The autoplayer's taps on a level, then where every object of the field ended, as raw bytes.
std::vector<float> Play(int level, std::uint64_t seed, int taps) {
  GameFixture f({.level = level, .seed = seed});
  f.Settle(0.8f);
  Autoplayer player(f.session());
  std::vector<float> trace;
  for (int frames = 0; taps > 0 && frames < 60 * 60; ++frames) {
    if (auto p = player.ChooseTap()) {
      player.Tap(*p);
      trace.insert(trace.end(), {p->x, p->y});
      --taps;
      f.Seconds(player.tapInterval);
    } else {
      f.Frames(1);
    }
  }
  for (SelectableObject* o : f.Field()) {
    const eng::Vec3 at = o->gameObject()->Position();
    trace.insert(trace.end(), {static_cast<float>(o->id), at.x, at.y, at.z});
  }
  return trace;
}

bool SameBytes(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

struct Case {
  int level;
  std::uint64_t seed;
  int taps;
  friend void PrintTo(const Case& c, std::ostream* os) {
    *os << "level " << c.level << ", seed " << c.seed << ", " << c.taps << " taps";
  }
};

class Repeatable : public ::testing::TestWithParam<Case> {};

TEST_P(Repeatable, AutoplayerRunDoesNotDependOnWhereObjectsLie) {
  if (!DownwardHeap::Available()) GTEST_SKIP() << "the sanitizer owns the heap";
  const Case c = GetParam();
  const std::vector<float> first = Play(c.level, c.seed, c.taps);
  std::vector<float> moved;
  {
    DownwardHeap heap;
    moved = Play(c.level, c.seed, c.taps);
  }
  ASSERT_GT(first.size(), static_cast<std::size_t>(2 * c.taps));
  EXPECT_TRUE(SameBytes(first, moved));
  // And a second run in the ordinary heap, after the first has freed its objects.
  EXPECT_TRUE(SameBytes(first, Play(c.level, c.seed, c.taps)));
}

INSTANTIATE_TEST_SUITE_P(Levels, Repeatable,
                         ::testing::Values(Case{5, 3, 12}, Case{12, 7, 30}, Case{30, 1, 30}));

}  // namespace
}  // namespace tripile::testing
