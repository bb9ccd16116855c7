// Pointer picking on the headless scene: which object a press lifts (nearest on the ray, the
// near miss on the tray floor, the first level's order, nothing inside a box or while touches
// are blocked), what the release does, and the magnet's pull. Objects are placed by hand where
// the geometry must be exact.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/app/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/autoplay/autoplayer.h"
#include "game/collect/bar_presenter.h"
#include "game/collect/box.h"
#include "game/collect/boxes_manager.h"
#include "game/level/pointer_input.h"
#include "game/play/layers.h"
#include "game/level/level_controller.h"
#include "game/play/selectable_object.h"
#include "game/scene/world_layout.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

// Drives a GameFixture session with presses and releases at chosen screen points, then compares
// the pointer, the object and the bar with what is expected. The tests that need exact geometry
// park the field, let AimAt find where the ray meets the tray floor, and Pin objects at a distance
// along that ray or beside the floor point. Lifted is the common test for an accepted press, while
// NextInOrder, CellOf and LastIndex show what the press and the release changed. Every loop pass
// builds a fixture of its own, so no pick carries over to the next case.
constexpr eng::Vec2 kCentre{270.0f, 480.0f};
// Offset from the start position once the lift has ended. Smaller z is higher above the tray
// floor, so the object rises by 4 units and shifts by about 1.53 in y.
constexpr eng::Vec3 kLift{0.0f, -1.5304f, -4.0f};

// The ray through a screen point of the parked field, and where it meets the tray floor.
struct Aim {
  eng::Ray ray;
  // Means something only when floorDistance is above 0.
  eng::Vec3 floor;
  // Stays 0 when the ray meets no floor, which AimAt reports as a test failure.
  float floorDistance = 0.0f;
  // Distance counts from the ray's origin, so At(floorDistance - 2.0f) is a point 2 units in front
  // of the floor, and a smaller value lies nearer to the camera's side.
  eng::Vec3 At(float distance) const { return ray.origin + ray.direction * distance; }
};

// Looks through all hits instead of taking the first, since objects may lie on the ray in front of
// the floor.
Aim AimAt(GameFixture& f, eng::Vec2 p) {
  Aim a;
  a.ray = PointerRay(f, p);
  for (const eng::RayHit& h : f.session().World().physics.RaycastAll(a.ray.origin, a.ray.direction))
    if (h.object && h.object->layer == layers::kTrayFloor) {
      a.floor = h.point;
      a.floorDistance = h.distance;
    }
  // An EXPECT and not an ASSERT, because ASSERT returns without a value and this function has to
  // return one. The caller therefore goes on even after a miss.
  EXPECT_GT(a.floorDistance, 0.0f) << "the ray misses the tray floor";
  return a;
}

// Keeps the order of Field(), so index 0 is the earliest object of that type still on the field's
// list.
std::vector<SelectableObject*> OfType(GameFixture& f, const std::string& type) {
  std::vector<SelectableObject*> out;
  for (SelectableObject* o : f.Field())
    if (o->objectType == type) out.push_back(o);
  return out;
}

// Tagged objects the ray through a screen point meets.
std::vector<const eng::SceneObject*> TaggedOnRay(GameFixture& f, eng::Vec2 p) {
  const eng::Ray ray = PointerRay(f, p);
  std::vector<const eng::SceneObject*> out;
  // The ray also meets things that cannot be picked, such as the tray floor, so hits are filtered
  // by tag.
  for (const eng::RayHit& h : f.session().World().physics.RaycastAll(ray.origin, ray.direction))
    if (h.object && h.object->tag == tags::kSelectableObject) out.push_back(h.object);
  return out;
}

// Held() alone does not prove a lift: a press refused by the first level's order also sets it, but
// with ReleaseIgnored() true and no outline. All three conditions are needed.
bool Lifted(GameFixture& f, const SelectableObject* o) {
  return f.pointer().Held() == o && !f.pointer().ReleaseIgnored() &&
         o->gameObject()->render.outline;
}

TEST(Pointer, TheNearerOfTwoTaggedObjectsOnTheRayIsLifted) {
  // The two pears swap places on the second pass, so a pick that followed list order instead of
  // distance would fail one of the passes.
  for (const bool firstIsNearer : {true, false}) {
    SCOPED_TRACE(firstIsNearer);
    GameFixture f({.level = 3});
    ParkField(f);
    const Aim aim = AimAt(f, kCentre);
    const auto pears = OfType(f, "Pear");
    SelectableObject* nearer = firstIsNearer ? pears[0] : pears[1];
    SelectableObject* farther = firstIsNearer ? pears[1] : pears[0];
    Pin(*nearer, aim.At(aim.floorDistance - 6.0f));
    Pin(*farther, aim.At(aim.floorDistance - 2.0f));
    f.Frames(1);
    // With just one object on the ray, the press would have nothing to choose between and the test
    // would prove nothing.
    ASSERT_EQ(TaggedOnRay(f, kCentre).size(), 2u);

    const eng::Vec3 start = nearer->gameObject()->Position();
    f.Press(kCentre);
    EXPECT_TRUE(Lifted(f, nearer));
    EXPECT_FALSE(farther->gameObject()->render.outline);
    EXPECT_EQ(f.pointer().NextInOrder(), 1);
    // Long enough for the lift to be over, so the position can be compared with its end point.
    f.Seconds(0.25f);
    EXPECT_NEAR(glm::length(nearer->gameObject()->Position() - (start + kLift)), 0.0f, 1e-4f);
    EXPECT_TRUE(nearer->body->IsKinematic());
  }
}

TEST(Pointer, APressOnTheTrayFloorPicksTheNearestObjectWithinReachAwayFromTheFirstLevel) {
  struct Case {
    int level;
    float distance;
    bool lifted;
  };
  // The reach ends just below 1.5: 1.49 is lifted and 1.5 is not. On level 0 even an object 1.0
  // away is refused, so the near-miss pick does not apply there.
  const std::vector<Case> cases{{3, 1.49f, true}, {3, 1.0f, true},   {3, 1.5f, false},
                                {3, 2.5f, false}, {0, 1.49f, false}, {0, 1.0f, false}};
  const eng::Vec2 point{220.0f, 560.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("level {} at {}", c.level, c.distance));
    GameFixture f({.level = c.level});
    ParkField(f);
    const Aim aim = AimAt(f, point);
    // On the first level the object is the one due next, so only the level's rule refuses it.
    SelectableObject* o = f.Field().front();
    ASSERT_EQ(o->itemCounter, f.pointer().NextInOrder());
    // Float rounding can make the measured distance slightly less than the one asked for, which
    // would put the 1.5 case within reach. The loop moves x up one representable float at a time
    // until the measured length is at least c.distance.
    eng::Vec3 at = aim.floor + eng::Vec3{c.distance, 0.0f, 0.0f};
    while (glm::length(at - aim.floor) < c.distance) at.x = std::nextafter(at.x, 100.0f);
    Pin(*o, at);
    f.Frames(1);
    ASSERT_TRUE(TaggedOnRay(f, point).empty()) << "the press must miss every object";

    f.Press(point);
    EXPECT_EQ(Lifted(f, o), c.lifted);
    EXPECT_EQ(f.pointer().NextInOrder(), c.lifted ? 1 : 0);
    f.Release(point);
    // A cell of -1 means that the object has none, and a last index of -1 means that the bar is
    // empty.
    EXPECT_EQ(f.CellOf(*o), c.lifted ? 0 : -1);
    EXPECT_EQ(f.LastIndex(), c.lifted ? 0 : -1);
  }
}

TEST(Pointer, OnTheFirstLevelOnlyTheObjectDueNextIsLifted) {
  GameFixture f({.level = 0, .tutorialDone = false});
  f.Settle();
  const std::vector<SelectableObject*> all = f.Field();
  f.Tap(*all[0]);
  f.Tap(*all[1]);
  ASSERT_TRUE(f.RunUntil([&] { return f.HasLanded(*all[0]) && f.HasLanded(*all[1]); }, 2.0f));
  ASSERT_EQ(f.pointer().NextInOrder(), 2);
  // Pinned where they lie, so that physics cannot shift them and the position can later be
  // compared for exact equality.
  for (SelectableObject* o : f.Field()) Pin(*o, o->gameObject()->Position());

  // Its number is 5 while 2 is due, so this press comes three places too early.
  SelectableObject* early = all[5];
  ASSERT_EQ(early->itemCounter, 5);
  const eng::Vec3 before = early->gameObject()->Position();
  const auto at = TapPointOf(f.session(), *early);
  ASSERT_TRUE(at);
  // Cleared so that the line looked for below can come from this press alone.
  f.log().Clear();
  f.Press(*at);
  EXPECT_TRUE(f.log().Contains(eng::log::Level::Info, fmt::format("{} 2", early->id)));
  // The refused object is still recorded as held, and ReleaseIgnored() is what keeps the release
  // from sending it to the bar.
  EXPECT_EQ(f.pointer().Held(), early);
  EXPECT_TRUE(f.pointer().ReleaseIgnored());
  EXPECT_FALSE(early->gameObject()->render.outline);
  f.Frames(10);
  f.Release(*at);
  f.Frames(10);
  EXPECT_EQ(early->gameObject()->Position(), before);
  EXPECT_EQ(f.CellOf(*early), -1);
  EXPECT_EQ(f.LastIndex(), 1);
  EXPECT_EQ(f.pointer().NextInOrder(), 2);

  // The refused press must leave nothing behind: the object that is due can be lifted straight
  // after it.
  SelectableObject* due = all[2];
  const auto dueAt = TapPointOf(f.session(), *due);
  ASSERT_TRUE(dueAt);
  f.Press(*dueAt);
  EXPECT_TRUE(Lifted(f, due));
  EXPECT_EQ(f.pointer().NextInOrder(), 3);
}

TEST(Pointer, APressOnAnObjectInsideABoxLiftsNothing) {
  GameFixture f({.level = 3});
  f.Settle();
  const std::string type = f.FieldTypes().front();
  for (int i = 0; i < 3; ++i) {
    SelectableObject* o = f.TopmostOfType(type);
    ASSERT_NE(o, nullptr);
    f.Tap(*o);
  }
  Box* box = f.boxes().FindBox(type);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(f.RunUntil(
      [&] {
        return box->list.size() == 3 &&
               std::all_of(box->list.begin(), box->list.end(),
                           [](auto* o) { return o->gameObject()->Parent() != nullptr; });
      },
      3.0f));
  // Held still where they came to rest, so that the press meets what the test aimed at.
  f.Seconds(0.5f);
  box->FreezeContents(true);
  // Takes the first boxed object that lies above the given height in the box and has a point where
  // it can be tapped. It stays empty if there is none, and the assertion then ends the test.
  std::optional<eng::Vec2> at;
  for (SelectableObject* o : box->list)
    if (!at && o->gameObject()->Position().z < layout::kBoxRowZ + layout::kBoxSize.z * 0.5f)
      at = TapPointOf(f.session(), *o);
  ASSERT_TRUE(at) << "no boxed object can be pointed at";
  // The three taps have already advanced the counter, so it is compared with this value and not
  // with 0.
  const int counter = f.pointer().NextInOrder();

  f.Press(*at);
  // Unlike a press out of order on the first level, this one holds no object at all, yet its
  // release is ignored too.
  EXPECT_EQ(f.pointer().Held(), nullptr);
  EXPECT_TRUE(f.pointer().ReleaseIgnored());
  EXPECT_EQ(f.pointer().NextInOrder(), counter);
  for (SelectableObject* o : box->list) EXPECT_FALSE(o->gameObject()->render.outline);
  f.Release(*at);
  EXPECT_EQ(f.LastIndex(), -1);
  for (SelectableObject* o : box->list) EXPECT_EQ(o->gameObject()->Parent(), box->gameObject());
}

TEST(Pointer, AReleaseDuringTheLiftSendsTheObjectOnFromWhereTheLiftBroughtIt) {
  GameFixture f({.level = 3});
  ParkField(f);
  const Aim aim = AimAt(f, kCentre);
  SelectableObject* o = OfType(f, "Pear").front();
  Pin(*o, aim.At(aim.floorDistance - 2.0f));
  const eng::Vec3 start = o->gameObject()->Position();
  f.Press(kCentre);
  ASSERT_TRUE(Lifted(f, o));
  f.Frames(5);
  const eng::Vec3 partway = o->gameObject()->Position();
  // The lift covers 4 units in z. These two bounds require the object to have risen between 0.5
  // and 3.5 of them, so the release falls inside the lift and not at either end.
  ASSERT_LT(partway.z, start.z - 0.5f);
  ASSERT_GT(partway.z, start.z + kLift.z + 0.5f);

  f.Release(kCentre);
  EXPECT_EQ(f.pointer().Held(), nullptr);
  // Both lift tweens must have ended, or they would go on changing the object during its flight to
  // the bar.
  EXPECT_FALSE(o->moveTweener.IsPlaying());
  EXPECT_FALSE(o->scaleTweener.IsPlaying());
  EXPECT_FALSE(o->gameObject()->render.outline);
  ASSERT_EQ(f.CellOf(*o), 0);
  // One frame into the flight, the object is on the straight line from where the lift stopped
  // to its cell.
  const eng::Vec3 target = f.bar().CellPosition(0) + eng::Vec3{0.0f, o->yOffset, 0.0f};
  const eng::Vec3 moved = o->gameObject()->Position() - partway;
  const eng::Vec3 whole = target - partway;
  // Guards the division below against a zero length.
  ASSERT_GT(glm::length(moved), 1e-3f);
  // The length of the cross product over the product of the lengths is the sine of the angle
  // between the two vectors, close to 0 when they are parallel.
  EXPECT_LT(glm::length(glm::cross(moved, whole)) / (glm::length(moved) * glm::length(whole)),
            1e-3f);
  // The sine is also 0 for opposite directions, so the dot product confirms that the object moves
  // toward the cell.
  EXPECT_GT(glm::dot(moved, whole), 0.0f);
  EXPECT_EQ(o->gameObject()->LocalScale(), o->cellScale);

  ASSERT_TRUE(f.RunUntil([&] { return f.HasLanded(*o); }, 2.0f));
  EXPECT_NEAR(glm::length(o->gameObject()->Position() - f.bar().CellPosition(0)), 0.0f, 1e-4f);
  EXPECT_EQ(o->gameObject()->LocalScale(), o->cellScale);
}

TEST(Pointer, PressesAreIgnoredWhileTouchesAreBlockedButALiftedObjectIsStillReleased) {
  GameFixture f({.level = 3});
  ParkField(f);
  const Aim aim = AimAt(f, kCentre);
  const auto pears = OfType(f, "Pear");
  SelectableObject* onRay = pears[0];
  Pin(*onRay, aim.At(aim.floorDistance - 2.0f));
  const eng::Vec2 floorOnly{220.0f, 560.0f};
  const Aim floorAim = AimAt(f, floorOnly);
  // One unit from the floor point and so within reach: without the block, a press here would take
  // this pear by the near-miss rule, as kCentre would take the other by a direct hit.
  Pin(*pears[1], floorAim.floor + eng::Vec3{1.0f, 0.0f, 0.0f});

  f.level().BlockTouch();
  for (const eng::Vec2 p : {kCentre, floorOnly}) {
    f.Press(p);
    EXPECT_EQ(f.pointer().Held(), nullptr);
    f.Release(p);
  }
  EXPECT_EQ(f.pointer().NextInOrder(), 0);
  EXPECT_EQ(f.LastIndex(), -1);
  EXPECT_FALSE(onRay->gameObject()->render.outline);

  f.level().UnblockTouch();
  f.Press(kCentre);
  ASSERT_TRUE(Lifted(f, onRay));
  // Blocked between press and release: the block stops new presses, but an object already held
  // must still go to its cell.
  f.level().BlockTouch();
  f.Release(kCentre);
  EXPECT_EQ(f.CellOf(*onRay), 0);
  EXPECT_EQ(onRay->gameObject()->layer, layers::kFlying);
}

TEST(Pointer, TheMagnetPullsTowardTheCameraAndLeavesAnObjectAtTheCameraInPlace) {
  GameFixture f({.level = 3});
  ParkField(f);
  const eng::Vec3 camera = f.session().Scene().camera.position;
  const auto pears = OfType(f, "Pear");
  SelectableObject* atCamera = pears[0];
  SelectableObject* onField = pears[1];
  // Object and camera coincide, so the direction between them has zero length and cannot be
  // normalized. The object has to stay exactly where it is.
  Pin(*atCamera, camera);
  const eng::Vec3 q{1.0f, 2.0f, 1.5f};
  Pin(*onField, q);
  for (SelectableObject* o : {atCamera, onField}) o->PullTowardCamera(camera);
  EXPECT_TRUE(atCamera->gameObject()->render.outline);
  EXPECT_TRUE(onField->gameObject()->render.outline);
  f.Seconds(0.3f);
  EXPECT_EQ(atCamera->gameObject()->Position(), camera);
  // The pull ends 3 units from the start along the unit vector toward the camera, whatever the
  // distance to the camera.
  EXPECT_NEAR(
      glm::length(onField->gameObject()->Position() - (q + 3.0f * glm::normalize(camera - q))),
      0.0f, 1e-4f);
  EXPECT_TRUE(atCamera->body->IsKinematic());
  EXPECT_TRUE(onField->body->IsKinematic());
  for (SelectableObject* o : {atCamera, onField}) o->EndPull();
  EXPECT_FALSE(atCamera->gameObject()->render.outline);
  EXPECT_FALSE(onField->gameObject()->render.outline);
}

TEST(Pointer, ABarThatRefusesTheObjectRollsTheFirstLevelCounterBack) {
  for (const int level : {0, 3}) {
    SCOPED_TRACE(level);
    GameFixture f({.level = level});
    ParkField(f);
    const Aim aim = AimAt(f, kCentre);
    SelectableObject* o = f.Field().front();
    Pin(*o, aim.At(aim.floorDistance - 2.0f));
    // Two of its type in the bar and two removals under way: a third may not join. Each goes
    // in from just above its cell, so it lands at once.
    std::vector<SelectableObject*> sent = OfType(f, o->objectType);
    // The list follows field order and o is the field's first object, so the entry erased is o
    // itself. The two kept are the others of its type.
    sent.erase(sent.begin());
    sent.resize(2);
    for (const std::string& type : f.FieldTypes()) {
      if (type == o->objectType) continue;
      const std::vector<SelectableObject*> triple = OfType(f, type);
      // Adds whole triples until there are eight objects: 2 + 3 + 3. Each type used must have at
      // least three on the field.
      if (sent.size() < 8) sent.insert(sent.end(), triple.begin(), triple.begin() + 3);
    }
    ASSERT_EQ(sent.size(), 8u);
    for (SelectableObject* other : sent) {
      const eng::Vec3 cell = f.bar().CellPosition(f.LastIndex() + 1);
      Pin(*other, cell + eng::Vec3{0.0f, 1.0f, 0.0f});
      ASSERT_TRUE(f.level().SendToBar(*other));
      ASSERT_TRUE(
          f.RunUntil([&] { return f.HasLanded(*other) || !f.view().OnField(*other); }, 1.0f));
    }
    ASSERT_EQ(f.Removals(), 2);
    ASSERT_EQ(f.Stack(o->objectType).size(), 2u);
    ASSERT_FALSE(f.view().TouchBlocked());

    f.Press(kCentre);
    ASSERT_TRUE(Lifted(f, o));
    ASSERT_EQ(f.pointer().NextInOrder(), 1);
    f.Release(kCentre);
    // The press moved the counter from 0 to 1. On level 0 the refusal takes it back, or the
    // refused object would never be due again; on level 3 it stays at 1.
    EXPECT_EQ(f.pointer().NextInOrder(), level == 0 ? 0 : 1);
    EXPECT_EQ(f.CellOf(*o), -1);
    EXPECT_EQ(o->gameObject()->layer, layers::kField);
    EXPECT_TRUE(f.view().OnField(*o));
    EXPECT_EQ(f.LastIndex(), 4) << "the pair and the triple waiting its turn";
    EXPECT_EQ(f.Stack(o->objectType).size(), 2u);

    // Once the bar has room again the same object can be taken, on the first level too.
    ASSERT_TRUE(f.RunUntil([&] { return f.Removals() < 2; }, 2.0f));
    // Aims at where the object is now, since the first press may have moved it away from kCentre.
    const eng::Vec2 p = f.session().Scene().camera.WorldToScreen(
        o->gameObject()->Position(), f.session().World().input.ScreenSize());
    f.Press(p);
    EXPECT_TRUE(Lifted(f, o));
    f.Release(p);
    // The pair was sent first and stands in cells 0 and 1, so the third of the type joins it in
    // cell 2.
    EXPECT_EQ(f.CellOf(*o), 2);
  }
}

}  // namespace
}  // namespace tripile::testing
