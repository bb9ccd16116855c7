// The row of collection boxes on the headless scene: where a level's boxes stand, what a box
// takes and where it drops it, the scroll that brings a box into view, and the carousel wrap of
// long rows.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/layout.h"
#include "content/levels.h"
#include "content/object_types.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/collect/box.h"
#include "game/collect/boxes_manager.h"
#include "game/play/layers.h"
#include "game/level/level_controller.h"
#include "game/play/selectable_object.h"
#include "game/level/spawner.h"
#include "game/scene/world_layout.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

constexpr float kSpacing = content::kBoxSpacing;

// A level of the first `types` object types, six of each, built on stored level 3.
void BuildRowOf(GameFixture& f, int types) {
  std::vector<LevelObjectData> entries;
  for (int i = 0; i < types; ++i)
    entries.push_back({content::ObjectTypes()[static_cast<std::size_t>(i)].name, 6});
  f.spawner().builtInLevels[3].objects = entries;
  f.StartLevel(3);
}

std::vector<SelectableObject*> FieldOfType(GameFixture& f, const std::string& type) {
  std::vector<SelectableObject*> out;
  for (SelectableObject* o : f.Field())
    if (o->objectType == type) out.push_back(o);
  return out;
}

// Hands three field objects of the box's type to it, as the bar does with a triple.
std::vector<SelectableObject*> OfferTriple(GameFixture& f, Box& box) {
  std::vector<SelectableObject*> three = FieldOfType(f, box.type);
  three.resize(3);
  for (std::size_t i = 0; i < three.size(); ++i) {
    f.level().RemoveFromField(*three[i], false);
    f.boxes().DropInto(*three[i], f.boxes().IndexOf(box), static_cast<float>(i));
  }
  return three;
}

std::vector<float> SortedBoxXs(GameFixture& f) {
  std::vector<float> xs;
  for (const Box* b : f.boxes().Boxes()) xs.push_back(b->gameObject()->Position().x);
  std::sort(xs.begin(), xs.end());
  return xs;
}

eng::SceneObject& Row(GameFixture& f) { return *f.boxes().row; }

void ShiftRow(GameFixture& f, float dx) {
  const eng::Vec3 p = Row(f).Position();
  Row(f).SetPosition({p.x + dx, p.y, p.z});
}

TEST(Boxes, ALevelsBoxesStandAtTheFirstPointsOfItsPointSetInLevelOrder) {
  for (const int level : {1, 2, 5, 10, 15}) {
    SCOPED_TRACE(level);
    GameFixture f({.level = level});
    const auto& entries = content::BuiltInLevels()[static_cast<std::size_t>(level)].objects;
    const std::size_t n = entries.size();
    BoxesManager& boxes = f.boxes();
    ASSERT_EQ(boxes.ActivePointSet(), boxes.points.at(n - 3));
    EXPECT_TRUE(boxes.ActivePointSet()->ActiveSelf());
    ASSERT_EQ(boxes.Boxes().size(), n);
    EXPECT_EQ(boxes.Boxes().size(), static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i) {
      const eng::SceneObject& box = *boxes.Boxes()[i]->gameObject();
      EXPECT_EQ(boxes.Boxes()[i]->type, entries[i].objectType);
      EXPECT_NEAR(glm::length(box.Position() - boxes.ActivePointSet()->Child(i)->Position()), 0.0f,
                  1e-4f);
      EXPECT_GT(std::abs(glm::dot(box.Rotation(), eng::EulerDegrees(180.0f, 90.0f, -90.0f))),
                0.9999f);
      EXPECT_EQ(box.Parent(), boxes.row);
      EXPECT_TRUE(box.ActiveSelf());
    }
  }
}

TEST(Boxes, ABoxTakesOnlyItsOwnTypeAndDropsATripleOneUnitApartInDepth) {
  GameFixture f({.level = 2});
  Box& apples = *f.boxes().FindBox("Apple");
  SelectableObject* dice = FieldOfType(f, "Dice").front();
  const eng::Vec3 diceScale = dice->gameObject()->LocalScale();
  f.boxes().DropInto(*dice, f.boxes().IndexOf(apples), 0.0f);
  EXPECT_TRUE(apples.list.empty());

  const std::vector<SelectableObject*> three = OfferTriple(f, apples);
  EXPECT_EQ(apples.list, three);
  // Where each one is put, caught in the frame its shrink ends, before physics moves it.
  std::map<SelectableObject*, eng::Vec3> dropped;
  std::map<SelectableObject*, eng::Vec3> velocity;
  f.RunUntil(
      [&] {
        for (SelectableObject* o : three)
          if (!dropped.count(o) && o->gameObject()->Parent()) {
            dropped[o] = o->gameObject()->Position();
            velocity[o] = o->body->Velocity();
          }
        return dropped.size() == three.size();
      },
      1.0f);
  ASSERT_EQ(dropped.size(), 3u);
  const eng::Vec3 p = apples.flyPoint->Position();
  for (std::size_t i = 0; i < three.size(); ++i) {
    SCOPED_TRACE(i);
    SelectableObject& o = *three[i];
    const eng::Vec3 at = dropped[&o];
    EXPECT_LE(std::abs(at.x - p.x), 0.45f + 1e-5f);
    EXPECT_LE(std::abs(at.y - p.y), 0.65f + 1e-5f);
    EXPECT_NEAR(at.z, p.z - static_cast<float>(i), 1e-4f);
    EXPECT_EQ(velocity[&o], eng::Vec3(0.0f, 0.0f, 25.0f));
    EXPECT_EQ(o.gameObject()->Parent(), apples.gameObject());
    EXPECT_EQ(o.gameObject()->layer, layers::kInBox);
    EXPECT_NEAR(o.gameObject()->LossyScale().x, 0.9f * o.EndScale(), 1e-4f);
    EXPECT_FALSE(o.body->IsKinematic());
  }
  f.Seconds(0.3f);
  EXPECT_EQ(dice->gameObject()->Parent(), nullptr);
  EXPECT_EQ(dice->gameObject()->LocalScale(), diceScale);
  EXPECT_EQ(dice->gameObject()->layer, layers::kField);
}

TEST(Boxes, ABoxOutsideTheWindowScrollsTheRowUntilItStandsAtTheEdge) {
  struct Case {
    const char* name;
    std::size_t box;  // of four
    float rowX;       // where the row is moved first
    float shift;      // the scroll expected
  };
  // Four boxes stand at +-1.375 and +-4.125, so the window's edge is 4.125.
  const std::vector<Case> cases{
      {"right, just inside", 3, 0.1f, 0.0f},
      {"left, just inside", 0, -0.1f, 0.0f},
      {"right, 2 out", 3, 2.0f, -2.0f},
      {"left, 2 out", 0, -2.0f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture f({.level = 2});
    BoxesManager& boxes = f.boxes();
    ASSERT_FLOAT_EQ(boxes.VisibleEdge(), 3.0f * 0.5f * kSpacing);
    Box& target = *boxes.Boxes().at(c.box);
    Box& other = *boxes.Boxes().at(1);
    OfferTriple(f, target);
    OfferTriple(f, other);
    f.Seconds(2.0f);  // landed and asleep
    ShiftRow(f, c.rowX);
    f.Frames(1);
    std::vector<SelectableObject*> contents = target.list;
    contents.insert(contents.end(), other.list.begin(), other.list.end());
    // The contents have landed and sleep; the scroll carries them as they lie.
    auto allAsleep = [&] {
      return std::all_of(contents.begin(), contents.end(),
                         [](auto* o) { return o->body->IsSleeping() && !o->body->IsKinematic(); });
    };
    std::vector<eng::Vec3> inBox;
    for (SelectableObject* o : contents) inBox.push_back(o->gameObject()->LocalPosition());
    ASSERT_TRUE(allAsleep());
    const float r = Row(f).Position().x;
    const float x = target.gameObject()->Position().x;

    boxes.BringIntoView(f.boxes().IndexOf(target));
    if (c.shift == 0.0f) {
      f.Seconds(0.6f);
      EXPECT_EQ(Row(f).Position().x, r);
      EXPECT_TRUE(allAsleep());
      continue;
    }
    f.Seconds(0.25f);
    const float mid = Row(f).Position().x;
    EXPECT_GT((mid - r) / c.shift, 0.1f);
    EXPECT_LT((mid - r) / c.shift, 0.99f);
    EXPECT_TRUE(allAsleep());
    f.Seconds(0.3f);
    EXPECT_NEAR(Row(f).Position().x, r + c.shift, 1e-4f);
    EXPECT_NEAR(target.gameObject()->Position().x, x + c.shift, 1e-4f);
    EXPECT_NEAR(std::abs(target.gameObject()->Position().x), boxes.VisibleEdge(), 1e-4f);
    EXPECT_TRUE(allAsleep());
    for (std::size_t i = 0; i < contents.size(); ++i)
      EXPECT_EQ(contents[i]->gameObject()->LocalPosition(), inBox[i]) << "moved in its box";
  }
}

TEST(Boxes, RowsOfSevenOrMoreWrapAroundWithoutAGapOrAnOverlap) {
  struct Case {
    int boxes;
    bool wraps;
    float visibleEdge;
    float lastPointX;
  };
  // The row of three has a box at the centre and its neighbours a whole spacing out; the others
  // stand half a spacing off the centre, odd ones with their spare place on the left.
  const std::vector<Case> cases{
      {3, false, 2.0f * kSpacing, kSpacing},       {6, false, 1.5f * kSpacing, 2.5f * kSpacing},
      {7, true, 1.5f * kSpacing, 3.5f * kSpacing}, {8, true, 1.5f * kSpacing, 3.5f * kSpacing},
      {9, true, 1.5f * kSpacing, 4.5f * kSpacing}, {12, true, 1.5f * kSpacing, 5.5f * kSpacing}};
  for (const Case& c : cases) {
    for (const float direction : {1.0f, -1.0f}) {
      SCOPED_TRACE(fmt::format("{} boxes, moved {}", c.boxes, direction));
      GameFixture f({.level = 3});
      BuildRowOf(f, c.boxes);
      BoxesManager& boxes = f.boxes();
      ASSERT_EQ(boxes.Boxes().size(), c.boxes);
      EXPECT_NEAR(boxes.BoxSpacing(), kSpacing, 1e-4f);
      EXPECT_NEAR(boxes.VisibleEdge(), c.visibleEdge, 1e-4f);
      EXPECT_NEAR(boxes.LastPointX(), c.lastPointX, 1e-4f);
      const std::vector<float> placed = SortedBoxXs(f);
      f.Frames(1);
      EXPECT_EQ(SortedBoxXs(f), placed);

      // Along until the end box reaches its wrap point, one spacing past either end of the row.
      const Box* end = direction > 0 ? boxes.Boxes().back() : boxes.Boxes().front();
      const float wrapAt = boxes.LastPointX() + kSpacing;
      const float along = direction > 0 ? wrapAt - placed.back() : placed.front() + wrapAt;
      ShiftRow(f, direction * along);
      f.Frames(1);
      const std::vector<float> xs = SortedBoxXs(f);
      ASSERT_EQ(xs.size(), placed.size());
      for (std::size_t i = 0; i < xs.size(); ++i) {
        const float moved = placed[i] + direction * along;
        const float expected = !c.wraps                  ? moved
                               : direction > 0 && i == 0 ? placed.front() + along - kSpacing
                               : direction < 0 && i + 1 == xs.size()
                                   ? placed.back() - along + kSpacing
                               : direction > 0 ? placed[i - 1] + along
                                               : placed[i + 1] - along;
        EXPECT_NEAR(xs[i], expected, 1e-3f) << "box " << i;
      }
      const float endX = end->gameObject()->Position().x;
      if (c.wraps)
        EXPECT_NEAR(endX, direction > 0 ? xs.front() : xs.back(), 1e-4f);
      else
        EXPECT_NEAR(endX, direction > 0 ? xs.back() : xs.front(), 1e-4f);
      for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], kSpacing, 1e-3f);
      // Nothing else moves on the next frame.
      f.Frames(1);
      EXPECT_EQ(SortedBoxXs(f), xs);
    }
  }
}

// A dropped object arrives at 25 units per second plus gravity, more than a thin back wall's
// depth in one physics step: the box must still hold it. These shapes once passed through.
TEST(Boxes, ObjectsDroppedIntoTheirBoxStayInIt) {
  GameFixture f({.level = 3});
  f.spawner().builtInLevels[3].objects = {
      {"Heart", 6}, {"Lollipop", 6}, {"Flower", 6}, {"Pear", 6}};
  f.StartLevel(3);
  for (Box* box : f.boxes().Boxes()) OfferTriple(f, *box);
  f.Seconds(1.5f);
  const float back = layout::kBoxRowZ + layout::kBoxSize.z * 0.5f;
  for (const Box* box : f.boxes().Boxes())
    for (const SelectableObject* o : box->list)
      EXPECT_LT(o->gameObject()->Position().z, back) << o->objectType;
}

// On every phone screen from 9:16 to 9:21, and for every row from three to twelve boxes, a box is
// either wholly on the screen or wholly beyond its edge: at the start and after each scroll that
// brings a box into view. The screen always shows as many whole boxes as fit its window (four, or
// the whole row when it is shorter), centred, with a gap between neighbours.
TEST(BoxRowFit, EveryRowShowsWholeBoxesOnlyOnEveryPhoneScreen) {
  const float halfBox = 0.5f * layout::kBoxSize.x;
  for (const float tall : {16.0f, 18.0f, 19.5f, 20.0f, 21.0f}) {
    for (int n = content::kFewestBoxes; n <= content::kMostBoxes; ++n) {
      SCOPED_TRACE(fmt::format("9:{} screen, {} boxes", tall, n));
      GameFixture f({.level = 3, .screen = {540.0f, 540.0f * tall / 9.0f}});
      BuildRowOf(f, n);
      BoxesManager& boxes = f.boxes();
      ASSERT_NE((&f.session().Scene().camera), nullptr);
      // What the orthographic camera shows either side of the centre.
      const float seen = (&f.session().Scene().camera)->orthographicSize * 9.0f / tall;
      const int window = std::min(n, 4);
      auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::vector<float> xs = SortedBoxXs(f);
        std::vector<float> shown;
        for (const float x : xs) {
          const bool inside = std::abs(x) + halfBox <= seen;
          const bool beyond = std::abs(x) - halfBox >= seen;
          EXPECT_TRUE(inside || beyond)
              << "a box is cut at x = " << x << " (screen edge " << seen << ")";
          if (inside) shown.push_back(x);
        }
        ASSERT_EQ(static_cast<int>(shown.size()), window);
        EXPECT_NEAR(shown.front(), -shown.back(), 1e-3f) << "the boxes on screen are off-centre";
        for (std::size_t i = 1; i < xs.size(); ++i)
          EXPECT_GT(xs[i] - xs[i - 1], 2.0f * halfBox + 0.3f) << "boxes touch";
      };
      check("at the start");
      for (std::size_t i = 0; i < boxes.Boxes().size(); ++i) {
        Box& box = *boxes.Boxes()[i];
        boxes.BringIntoView(f.boxes().IndexOf(box));
        f.Seconds(0.6f);
        const std::string when = fmt::format("after bringing box {} into view", i);
        check(when.c_str());
        EXPECT_LE(std::abs(box.gameObject()->Position().x) + halfBox, seen) << when;
      }
    }
  }
}

}  // namespace
}  // namespace tripile::testing
