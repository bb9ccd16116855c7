// The bottom bar in the whole headless scene: where a placed object goes, when a triple leaves
// for its box, the warning, the full bar, the refusals while removals are under way, taking
// objects back out, and the clear-bar rescue.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/collect/bar_presenter.h"
#include "game/collect/box.h"
#include "game/collect/boxes_manager.h"
#include "game/collect/countdown_presenter.h"
#include "game/level/pointer_input.h"
#include "game/level/level_controller.h"
#include "game/play/selectable_object.h"
#include "game/scene/world_layout.h"
#include "game/shell/audio_manager.h"
#include "game/shell/sound_bank.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSlack = 2.0f * kFrame;
// Heights above the bar from which an object is sent: a short hop of a few frames, a hop that
// lands a few frames after it, and a long flight of about 0.4 s, so that a test chooses the
// order in which objects land.
constexpr float kNear = 1.5f;
constexpr float kLater = 6.0f;
constexpr float kFar = 18.0f;
// A routine of several waits ends up to a frame late per wait.
constexpr float kRoutineSlack = 5.0f * kFrame;

template <typename T>
bool Has(const std::vector<T*>& v, const T* x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// Level 4 (index 3) has four types of six or nine objects each; the types are named A to D
// here in the order the level lists them.
class Bar : public ::testing::Test {
 protected:
  GameFixture f{{.level = 3}};
  std::vector<std::string> types = f.FieldTypes();

  void SetUp() override { ASSERT_GE(types.size(), 4u); }

  const std::string& Type(char letter) const {
    return types[static_cast<std::size_t>(letter - 'A')];
  }

  // Sends a free object of the type into the bar from `height` above the next free cell (the
  // release's own call, without the pointer), so that its flight takes a known time.
  SelectableObject& Send(char letter, float height = kNear) {
    auto resting = RestingObjects(f, Type(letter));
    EXPECT_FALSE(resting.empty()) << "no free " << Type(letter);
    SelectableObject& o = *resting.at(0);
    const int next = std::min(f.LastIndex() + 1, BarPresenter::kCellCount - 1);
    const eng::Vec3 cell = f.bar().CellPosition(next);
    o.gameObject()->SetPosition({cell.x, cell.y + height, cell.z});
    f.level().SendToBar(o);
    return o;
  }

  void SendAll(const std::string& letters, float height = kNear) {
    for (char c : letters) Send(c, height);
  }

  bool AllLanded() {
    for (int i = 0; i < BarPresenter::kCellCount; ++i)
      if (SelectableObject* o = f.InCell(i); o && !f.HasLanded(*o)) return false;
    return true;
  }

  bool Land(float maxSeconds = 1.0f) {
    return f.RunUntil([&] { return AllLanded(); }, maxSeconds);
  }

  // The bar as letters, one per occupied cell.
  std::string Cells() {
    std::string out;
    for (int i = 0; i < BarPresenter::kCellCount; ++i) {
      const std::string& type = f.view().Bar().CellType(i);
      if (type.empty()) continue;
      const auto it = std::find(types.begin(), types.end(), type);
      out += it == types.end() ? '?' : static_cast<char>('A' + (it - types.begin()));
    }
    return out;
  }

  float WarningY() { return f.bar().Warning()->Position().y; }

  Box& BoxOf(char letter) {
    Box* box = f.boxes().FindBox(Type(letter));
    EXPECT_NE(box, nullptr);
    return *box;
  }

  bool SoundPlaying(int number) {
    const AudioManager& audio = *f.session().Scene().Get<AudioManager>();
    const std::uint64_t id = audio.soundClips[static_cast<std::size_t>(number)].Id();
    for (const auto& v : audio.soundSources)
      if (v->IsPlaying() && v->Clip().Id() == id) return true;
    return false;
  }
};

// ---- placement ----

struct PlacementCase {
  const char* placed;
  const char* cells;
};

class BarPlacement : public Bar, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(BarPlacement, KeepsEachTypeTogetherBehindItsLastObject) {
  const PlacementCase& c = GetParam();
  std::vector<SelectableObject*> sent;
  for (const char* p = c.placed; *p; ++p) sent.push_back(&Send(*p));
  EXPECT_EQ(Cells(), c.cells);
  EXPECT_EQ(f.LastIndex(), static_cast<int>(std::string(c.cells).size()) - 1);
  for (int i = 0; i <= f.LastIndex(); ++i) EXPECT_EQ(f.CellOf(*f.InCell(i)), i);
  // Of one type, the later placed stands further right.
  for (std::size_t i = 0; i < sent.size(); ++i)
    for (std::size_t j = i + 1; j < sent.size(); ++j)
      if (sent[i]->objectType == sent[j]->objectType) {
        EXPECT_LT(f.CellOf(*sent[i]), f.CellOf(*sent[j]));
      }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, BarPlacement,
    ::testing::Values(PlacementCase{"ABA", "AAB"}, PlacementCase{"AABCA", "AAABC"},
                      PlacementCase{"ABCD", "ABCD"}, PlacementCase{"ABCB", "ABBC"},
                      PlacementCase{"ABCBA", "AABBC"}, PlacementCase{"ABCDC", "ABCCD"}));

TEST_F(Bar, TapsOfABAThroughThePointerGiveAAB) {
  f.Settle();
  SelectableObject* a1 = f.TopmostOfType(Type('A'));
  ASSERT_NE(a1, nullptr);
  f.Tap(*a1);
  SelectableObject* b = f.TopmostOfType(Type('B'));
  ASSERT_NE(b, nullptr);
  f.Tap(*b);
  SelectableObject* a2 = f.TopmostOfType(Type('A'));
  ASSERT_NE(a2, nullptr);
  f.Tap(*a2);
  EXPECT_EQ(Cells(), "AAB");
  EXPECT_EQ(f.CellOf(*a2), 1);
  EXPECT_EQ(f.CellOf(*b), 2);
  ASSERT_TRUE(Land());
  for (SelectableObject* o : {a1, a2, b})
    EXPECT_NEAR(o->gameObject()->Position().x,
                f.bar().CellPosition(static_cast<std::size_t>(f.CellOf(*o))).x, 1e-4f);
}

TEST_F(Bar, AThirdOfATypeFormsATripleAndPushesWhatFollowsOneCellRight) {
  SelectableObject& a1 = Send('A');
  SelectableObject& a2 = Send('A');
  SelectableObject& b = Send('B');
  SelectableObject& c = Send('C');
  ASSERT_TRUE(Land());
  SelectableObject* a3 = f.TopmostOfType(Type('A'));
  ASSERT_NE(a3, nullptr);
  f.Tap(*a3);

  EXPECT_EQ(Cells(), "AAABC");
  EXPECT_EQ(f.LastIndex(), 4);
  EXPECT_EQ(f.CellOf(*a3), 2);
  EXPECT_EQ(f.CellOf(b), 3);
  EXPECT_EQ(f.CellOf(c), 4);
  // The landed objects jump to their new cells at once.
  EXPECT_NEAR(b.gameObject()->Position().x, f.bar().CellPosition(3).x, 1e-4f);
  EXPECT_NEAR(c.gameObject()->Position().x, f.bar().CellPosition(4).x, 1e-4f);
  // The triple waits in the first list, oldest first, and has left its type's stack.
  const std::vector<SelectableObject*> triple{&a1, &a2, a3};
  EXPECT_EQ(f.Triple(1), triple);
  for (SelectableObject* o : triple) EXPECT_EQ(f.TripleOf(*o), 1);
  EXPECT_TRUE(f.Stack(Type('A')).empty());
  EXPECT_EQ(f.Stack(Type('B')).size(), 1u);
}

// ---- removal of a triple ----

TEST_F(Bar, RemovalStartsWhenTheLastOfTheTripleLandsEvenIfItWasTappedFirst) {
  SelectableObject& a1 = Send('A', kFar);
  SelectableObject& a2 = Send('A');
  SelectableObject& a3 = Send('A');
  SelectableObject& b = Send('B');
  ASSERT_TRUE(
      f.RunUntil([&] { return f.HasLanded(a2) && f.HasLanded(a3) && f.HasLanded(b); }, 1.0f));
  ASSERT_FALSE(f.HasLanded(a1));
  // Two of the triple in their cells are not enough.
  EXPECT_EQ(Cells(), "AAAB");
  EXPECT_EQ(f.Removals(), 0);
  EXPECT_TRUE(f.Gone().empty());

  ASSERT_TRUE(f.RunUntil([&] { return f.HasLanded(a1); }, 1.0f));
  // The frame it lands: retired, counted, and the bar compacted.
  EXPECT_EQ(Cells(), "B");
  EXPECT_EQ(f.CellOf(b), 0);
  EXPECT_NEAR(b.gameObject()->Position().x, f.bar().CellPosition(0).x, 1e-4f);
  EXPECT_EQ(f.Removals(), 1);
  EXPECT_TRUE(f.Triple(1).empty());
  EXPECT_EQ(f.Landed(), std::vector<SelectableObject*>{&b});
  EXPECT_EQ(f.Gone().size(), 3u);
  for (SelectableObject* o : {&a1, &a2, &a3}) EXPECT_EQ(f.TripleOf(*o), 0);
}

TEST_F(Bar, TripleReachesItsBoxOldestFirstAtItsStepsWithGrowingDepth) {
  const std::vector<SelectableObject*> triple{&Send('A'), &Send('A'), &Send('A')};
  ASSERT_TRUE(Land());
  const double start = GameTime(f);
  Box& box = BoxOf('A');
  ASSERT_NE(box.flyPoint, nullptr);

  std::vector<double> offered;
  std::vector<float> dropDepth(3, 0.0f);
  std::vector<bool> dropped(3, false);
  bool intoBoxSound = true;
  ASSERT_TRUE(f.RunUntil(
      [&] {
        while (offered.size() < box.list.size()) {
          offered.push_back(GameTime(f) - start);
          intoBoxSound = intoBoxSound && SoundPlaying(sound::kIntoBox);
        }
        for (std::size_t i = 0; i < 3; ++i)
          if (!dropped[i] && triple[i]->gameObject()->Parent() == box.gameObject()) {
            dropped[i] = true;
            dropDepth[i] = box.flyPoint->Position().z - triple[i]->gameObject()->Position().z;
          }
        return std::all_of(dropped.begin(), dropped.end(), [](bool d) { return d; });
      },
      2.0f));
  EXPECT_EQ(box.list, triple);
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_NEAR(offered[0], 0.10, kSlack);
  EXPECT_NEAR(offered[1], 0.22, kSlack);
  EXPECT_NEAR(offered[2], 0.34, kSlack);
  EXPECT_TRUE(intoBoxSound);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(dropDepth[i], static_cast<float>(i), 1e-3f);

  // The routine gives its count back 0.71 s after its start.
  ASSERT_TRUE(f.RunUntil([&] { return f.Removals() == 0; }, 1.0f));
  EXPECT_NEAR(GameTime(f) - start, 0.71, kRoutineSlack);
}

TEST_F(Bar, ATripleFormedWhileTheFirstListHoldsOneWaitsInTheSecondAndGoesAfterIt) {
  const std::vector<SelectableObject*> a{&Send('A'), &Send('A'), &Send('A')};
  const std::vector<SelectableObject*> b{&Send('B', kLater), &Send('B', kLater),
                                         &Send('B', kLater)};
  EXPECT_EQ(f.Triple(1), a);
  EXPECT_EQ(f.Triple(2), b);
  for (SelectableObject* o : b) EXPECT_EQ(f.TripleOf(*o), 2);

  ASSERT_TRUE(f.RunUntil([&] { return f.Removals() > 0; }, 1.0f));
  const double firstStart = GameTime(f);
  ASSERT_TRUE(f.RunUntil([&] { return f.Removals() == 2; }, 1.0f));
  EXPECT_EQ(Cells(), "BBB");
  // The first removal's routine runs 0.71 s; the second starts when it ends.
  ASSERT_TRUE(f.RunUntil([&] { return f.LastIndex() == -1; }, 1.5f));
  const double secondStart = GameTime(f);
  EXPECT_NEAR(secondStart - firstStart, 0.71, kRoutineSlack);
  EXPECT_EQ(BoxOf('A').list, a);
  EXPECT_TRUE(BoxOf('B').list.empty());
  ASSERT_TRUE(f.RunUntil([&] { return !BoxOf('B').list.empty(); }, 1.0f));
  EXPECT_NEAR(GameTime(f) - secondStart, 0.10, kSlack);
  ASSERT_TRUE(f.RunUntil([&] { return f.Removals() == 0; }, 1.5f));
  EXPECT_EQ(BoxOf('B').list, b);
}

// ---- the warning ----

struct WarningCase {
  const char* firstFive;
  char sixth;
  bool raised;
};

class BarWarning : public Bar, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(BarWarning, SixthPlacementRaisesItUnlessItCompletesATriple) {
  const WarningCase& c = GetParam();
  SendAll(c.firstFive);
  ASSERT_TRUE(Land());
  EXPECT_FLOAT_EQ(WarningY(), BarPresenter::kWarningHiddenY);
  // Sent from far, so nothing lands and no removal starts within the raise.
  Send(c.sixth, kFar);
  f.Seconds(0.25f);
  EXPECT_EQ(f.LastIndex(), 5);
  EXPECT_NEAR(WarningY(), c.raised ? BarPresenter::kWarningShownY : BarPresenter::kWarningHiddenY,
              1e-4f);
  EXPECT_FALSE(f.view().TouchBlocked());
}

INSTANTIATE_TEST_SUITE_P(Placements, BarWarning,
                         ::testing::Values(WarningCase{"ABCDA", 'B', true},
                                           WarningCase{"AABBC", 'C', true},
                                           WarningCase{"ABCDD", 'D', false},
                                           WarningCase{"ABBCD", 'B', false}));

TEST_F(Bar, SeventhPlacementBlocksTapsAndKeepsTheWarningUp) {
  SendAll("ABCDAB");
  ASSERT_TRUE(Land());
  Send('C', kFar);
  EXPECT_TRUE(f.view().TouchBlocked());
  SelectableObject* d = f.TopmostOfType(Type('D'));
  ASSERT_NE(d, nullptr);
  f.Tap(*d);
  EXPECT_EQ(f.pointer().Held(), nullptr);
  EXPECT_TRUE(Has(RestingObjects(f), d));
  EXPECT_EQ(f.LastIndex(), 6);
  f.Seconds(0.2f);
  EXPECT_NEAR(WarningY(), BarPresenter::kWarningShownY, 1e-4f);
}

TEST_F(Bar, ResetPutsTheWarningDownAtOnceEvenWhileItRises) {
  SendAll("ABCDA");
  ASSERT_TRUE(Land());
  Send('B', kFar);
  f.Frames(4);
  ASSERT_GT(WarningY(), BarPresenter::kWarningHiddenY);
  f.level().ResetBar();
  EXPECT_FLOAT_EQ(WarningY(), BarPresenter::kWarningHiddenY);
  f.Seconds(0.3f);
  EXPECT_FLOAT_EQ(WarningY(), BarPresenter::kWarningHiddenY);
}

// ---- the full bar ----

TEST_F(Bar, SeventhLandingWithNoTriplePendingFailsWithTheClearBarOffer) {
  SendAll("AABBCCD");
  ASSERT_TRUE(Land());
  EXPECT_TRUE(f.ui().RescueShown());
  EXPECT_EQ(f.ui().RescueOffer(), 1);
  EXPECT_TRUE(f.view().TouchBlocked());
  const auto params = f.Events(eng::AnalyticsCall::Service::Params);
  const auto json = f.Events(eng::AnalyticsCall::Service::Json);
  EXPECT_EQ(std::count(params.begin(), params.end(), "Level_Failed"), 1);
  EXPECT_EQ(std::count(json.begin(), json.end(), "Level_Failed"), 1);
  // The countdown stands still from now on.
  EXPECT_FALSE(f.countdown().IsRunning());
  const std::string shown = f.countdown().Text();
  f.Seconds(2.0f);
  EXPECT_EQ(f.countdown().Text(), shown);
}

TEST_F(Bar, AFullBarWaitsForItsLastFlyingObjectBeforeItFails) {
  SendAll("AABBC");
  ASSERT_TRUE(Land());
  SelectableObject& slow = Send('C', kFar);
  SelectableObject& quick = Send('D');
  ASSERT_TRUE(f.RunUntil([&] { return f.HasLanded(quick); }, 1.0f));
  ASSERT_FALSE(f.HasLanded(slow));
  EXPECT_TRUE(f.log().Contains(eng::log::Level::Info, "Got it"));
  EXPECT_FALSE(f.ui().RescueShown());
  ASSERT_TRUE(f.RunUntil([&] { return f.HasLanded(slow); }, 1.0f));
  EXPECT_TRUE(f.ui().RescueShown());
  EXPECT_EQ(f.ui().RescueOffer(), 1);
}

TEST_F(Bar, ASeventhPlacementThatCompletesATripleBlocksTapsUntilTheRemovalCompacts) {
  SendAll("AABBCC");
  ASSERT_TRUE(Land());
  Send('C');
  EXPECT_TRUE(f.view().TouchBlocked());
  ASSERT_TRUE(Land());
  EXPECT_EQ(Cells(), "AABB");
  EXPECT_FALSE(f.view().TouchBlocked());
  EXPECT_FALSE(f.ui().RescueShown());
  f.Seconds(1.0f);
  const auto params = f.Events(eng::AnalyticsCall::Service::Params);
  EXPECT_EQ(std::count(params.begin(), params.end(), "Level_Failed"), 0);
  EXPECT_EQ(BoxOf('C').list.size(), 3u);
}

// A triple that has landed and waits for the removal before it still clears its cells: the
// bar that it fills is not lost.
TEST_F(Bar, AFullBarWithATripleWaitingForItsTurnDoesNotFail) {
  SendAll("AAA");
  ASSERT_TRUE(Land());
  ASSERT_EQ(f.Removals(), 1);
  SendAll("BBB");
  ASSERT_TRUE(Land());
  ASSERT_EQ(f.Removals(), 2);
  SendAll("CCDD");
  ASSERT_TRUE(Land());
  ASSERT_EQ(Cells(), "BBBCCDD");
  ASSERT_EQ(f.Removals(), 2) << "the test needs the first removal still running";
  EXPECT_FALSE(f.ui().RescueShown());
  ASSERT_TRUE(f.RunUntil([&] { return f.LastIndex() == 3; }, 1.5f));
  EXPECT_EQ(Cells(), "CCDD");
  EXPECT_FALSE(f.view().TouchBlocked());
  EXPECT_FALSE(f.ui().RescueShown());
  const auto params = f.Events(eng::AnalyticsCall::Service::Params);
  EXPECT_EQ(std::count(params.begin(), params.end(), "Level_Failed"), 0);
}

// ---- refusals while removals are under way ----

TEST_F(Bar, TwoRemovalsUnderWayRefuseATypeThatHasAPairAndAcceptOthers) {
  SendAll("CC");
  ASSERT_TRUE(Land());
  SendAll("AAA");
  ASSERT_TRUE(Land());
  SendAll("BBB");
  ASSERT_TRUE(Land());
  ASSERT_EQ(f.Removals(), 2);

  EXPECT_FALSE(f.Accepts(*RestingObjects(f, Type('C')).front()));
  EXPECT_TRUE(f.Accepts(*RestingObjects(f, Type('D')).front()));
  EXPECT_TRUE(f.Accepts(*RestingObjects(f, Type('A')).front()));
  // A tap on the refused type leaves the object on the field and the bar as it was.
  const std::string before = Cells();
  SelectableObject* c = f.TopmostOfType(Type('C'));
  ASSERT_NE(c, nullptr);
  f.Tap(*c);
  EXPECT_EQ(Cells(), before);
  EXPECT_TRUE(Has(RestingObjects(f), c));
  EXPECT_EQ(f.Stack(Type('C')).size(), 2u);

  ASSERT_TRUE(f.RunUntil([&] { return f.Removals() == 0; }, 2.0f));
  EXPECT_TRUE(f.Accepts(*c));
}

// ---- taking one object out ----

struct RemoveCase {
  int index;
  const char* cells;
};

class BarRemoveFromCell : public Bar, public ::testing::WithParamInterface<RemoveCase> {};

// The object of that cell lands last, so the undo takes it back out of the middle of the bar.
TEST_P(BarRemoveFromCell, ClosesTheGapFromTheRight) {
  const RemoveCase& c = GetParam();
  for (int i = 0; i < 3; ++i) Send(static_cast<char>('A' + i), i == c.index ? kLater : kNear);
  ASSERT_TRUE(Land());
  ASSERT_EQ(f.Landed().back(), f.InCell(c.index));
  f.level().ReturnLastObject(false);
  EXPECT_EQ(Cells(), c.cells);
  EXPECT_EQ(f.LastIndex(), 1);
  EXPECT_TRUE(f.view().Bar().CellEmpty(2));
  EXPECT_EQ(f.InCell(2), nullptr);
  for (int i = 0; i < 2; ++i) {
    SelectableObject* o = f.InCell(i);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(f.CellOf(*o), i);
    EXPECT_NEAR(o->gameObject()->Position().x, f.bar().CellPosition(i).x, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, BarRemoveFromCell,
                         ::testing::Values(RemoveCase{0, "BC"}, RemoveCase{1, "AC"},
                                           RemoveCase{2, "AB"}));

// ---- the clear-bar rescue ----

class BarClearRescue : public Bar, public ::testing::WithParamInterface<const char*> {};

TEST_P(BarClearRescue, ReturnsNewestFirstThenUnblocksAndResumesTheCountdown) {
  const std::string letters = GetParam();
  SendAll(letters);
  ASSERT_TRUE(Land());
  // A full bar fails by itself; a shorter one is failed as the bar would.
  if (!f.ui().RescueShown()) f.level().FailLevel(events::FailCause::kBarFull);
  ASSERT_EQ(f.ui().RescueOffer(), 1);
  const int secondsLeft = f.view().SecondsLeft();
  const std::vector<SelectableObject*> history = f.Landed();
  ASSERT_EQ(history.size(), letters.size());

  const double start = GameTime(f);
  ASSERT_TRUE(f.PressControl("RescuePay"));
  std::vector<SelectableObject*> returned;
  std::vector<double> at;
  double unblocked = -1.0;
  auto watch = [&] {
    for (SelectableObject* o : f.Field())
      if (Has(history, o) && !Has(returned, o)) {
        returned.push_back(o);
        at.push_back(GameTime(f) - start);
      }
    if (unblocked < 0.0 && !f.view().TouchBlocked()) unblocked = GameTime(f) - start;
    if (unblocked < 0.0) {
      EXPECT_FALSE(f.countdown().IsRunning());
    }
    return unblocked >= 0.0;
  };
  ASSERT_TRUE(f.RunUntil(watch, 2.0f));

  const std::vector<SelectableObject*> newestFirst(history.rbegin(), history.rend());
  EXPECT_EQ(returned, newestFirst);
  for (std::size_t k = 0; k < at.size(); ++k) EXPECT_NEAR(at[k], 0.15 * k, kSlack) << k;
  EXPECT_NEAR(unblocked, 0.15 * letters.size(), kSlack);
  EXPECT_EQ(f.LastIndex(), -1);
  EXPECT_TRUE(f.Landed().empty());
  for (const auto& [type, stack] : f.view().Bar().Stacks()) EXPECT_TRUE(stack.empty()) << type;

  EXPECT_TRUE(f.countdown().IsRunning());
  EXPECT_EQ(f.countdown().Text(), std::to_string(secondsLeft));
  f.Seconds(1.0f + kFrame);
  EXPECT_EQ(f.countdown().Text(), std::to_string(secondsLeft - 1));
  EXPECT_FLOAT_EQ(WarningY(), BarPresenter::kWarningHiddenY);
}

INSTANTIATE_TEST_SUITE_P(Bars, BarClearRescue, ::testing::Values("ABCD", "AABBCCD"));

// ---- the cases the bar settles itself ----

TEST_F(Bar, TakingBackAnObjectOfAFormedTripleWhoseLastObjectStillFliesDissolvesIt) {
  SelectableObject& a1 = Send('A');
  SelectableObject& a2 = Send('A');
  ASSERT_TRUE(Land());
  SelectableObject& a3 = Send('A', kFar);
  ASSERT_EQ(f.Triple(1).size(), 3u);

  f.level().ReturnLastObject(false);
  EXPECT_TRUE(Has(f.Field(), &a2));
  EXPECT_FALSE(Has(f.Landed(), &a2));
  EXPECT_TRUE(f.Triple(1).empty());
  EXPECT_EQ(f.TripleOf(a1), 0);
  EXPECT_EQ(f.TripleOf(a3), 0);
  EXPECT_EQ(f.Stack(Type('A')), (std::vector<SelectableObject*>{&a1, &a3}));
  EXPECT_EQ(Cells(), "AA");
  EXPECT_EQ(f.CellOf(a3), 1);

  // The flying one lands as an ordinary bar object: nothing is removed.
  ASSERT_TRUE(f.RunUntil([&] { return f.HasLanded(a3); }, 1.0f));
  f.Frames(2);
  EXPECT_EQ(Cells(), "AA");
  EXPECT_EQ(f.Removals(), 0);
  EXPECT_TRUE(f.Gone().empty());
  EXPECT_NEAR(a3.gameObject()->Position().x, f.bar().CellPosition(1).x, 1e-4f);

  // A third A makes a triple of the two that stayed and itself.
  SelectableObject& a4 = Send('A');
  ASSERT_TRUE(Land());
  EXPECT_EQ(f.LastIndex(), -1);
  ASSERT_TRUE(f.RunUntil([&] { return BoxOf('A').list.size() == 3u; }, 1.0f));
  EXPECT_EQ(BoxOf('A').list, (std::vector<SelectableObject*>{&a1, &a3, &a4}));
  EXPECT_FALSE(Has(BoxOf('A').list, &a2));
}

TEST_F(Bar, TakingBackAnObjectOfAFormedTripleWithALaterOneOfItsTypeFormsTheTripleAnew) {
  SelectableObject& a1 = Send('A');
  SelectableObject& a2 = Send('A');
  ASSERT_TRUE(Land());
  SelectableObject& a3 = Send('A', kFar);
  SelectableObject& a4 = Send('A', kFar);
  ASSERT_EQ(f.Stack(Type('A')), std::vector<SelectableObject*>{&a4});

  f.level().ReturnLastObject(false);
  ASSERT_TRUE(Has(f.Field(), &a2));
  const std::vector<SelectableObject*> triple{&a1, &a3, &a4};
  EXPECT_EQ(f.Triple(1), triple);
  for (SelectableObject* o : triple) EXPECT_EQ(f.TripleOf(*o), 1);
  EXPECT_TRUE(f.Stack(Type('A')).empty());
  EXPECT_EQ(Cells(), "AAA");

  ASSERT_TRUE(Land());
  ASSERT_TRUE(f.RunUntil([&] { return BoxOf('A').list.size() == 3u; }, 1.0f));
  EXPECT_EQ(BoxOf('A').list, triple);
  EXPECT_EQ(f.LastIndex(), -1);
}

// A removal whose list has emptied before its turn, and the third triple refused while both
// lists hold one, are the rules' own (tests/game/rules/bar_rules_test.cpp): neither can be
// reached through the scene.

TEST_F(Bar, ALandingThatNamesAQueuedTripleDoesNotQueueItTwice) {
  SendAll("AAA");
  SendAll("BBB", kLater);
  ASSERT_TRUE(Land());
  ASSERT_EQ(f.Removals(), 2);
  // A plain object lands while the second triple waits for the first removal to end.
  SelectableObject& c = Send('C');
  ASSERT_TRUE(Land());
  ASSERT_FALSE(f.Triple(2).empty());
  EXPECT_EQ(f.Removals(), 2);
  EXPECT_EQ(f.Gone().size(), 6u);
  ASSERT_TRUE(f.RunUntil([&] { return f.Removals() == 0; }, 2.0f));
  EXPECT_EQ(BoxOf('B').list.size(), 3u);
  EXPECT_EQ(f.Gone().size(), 6u);
  EXPECT_EQ(Cells(), "C");
  EXPECT_EQ(f.CellOf(c), 0);
}

TEST_F(Bar, ALevelStartEndsARemovalUnderWayAndTheNextTripleIsRemoved) {
  SendAll("AAA");
  ASSERT_TRUE(Land());
  ASSERT_EQ(f.Removals(), 1);
  f.Frames(2);
  f.StartLevel(3);
  EXPECT_EQ(f.Removals(), 0);
  f.Seconds(1.0f);
  EXPECT_EQ(f.Removals(), 0);
  for (Box* box : f.boxes().Boxes()) EXPECT_TRUE(box->list.empty()) << box->type;
  EXPECT_TRUE(f.Gone().empty());

  SendAll("AAA");
  ASSERT_TRUE(Land());
  ASSERT_TRUE(f.RunUntil([&] { return BoxOf('A').list.size() == 3u; }, 1.0f));
  ASSERT_TRUE(f.RunUntil([&] { return f.Removals() == 0; }, 1.0f));
}

}  // namespace
}  // namespace tripile::testing
