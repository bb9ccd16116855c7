// The UI: anchored layout, the canvas fit to the screen, taps routed to the right widget, UTF-8,
// the font and text layout, text entry, and the quads handed to the renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls_view.h"
#include "engine/ui/font.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/toggle.h"
#include "engine/ui/utf8.h"

namespace eng {
namespace {

// Tolerance for positions and sizes, wide enough for float rounding in the layout sums.
constexpr float kEps = 1e-3f;

// Compares edge by edge, so a failure shows which edge is off and by how much.
void ExpectRect(const Rect& r, Vec2 min, Vec2 max) {
  EXPECT_NEAR(r.min.x, min.x, kEps);
  EXPECT_NEAR(r.min.y, min.y, kEps);
  EXPECT_NEAR(r.max.x, max.x, kEps);
  EXPECT_NEAR(r.max.y, max.y, kEps);
}

RectTransform Make(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 sizeDelta) {
  RectTransform t;
  t.anchorMin = anchorMin;
  t.anchorMax = anchorMax;
  t.pivot = pivot;
  t.anchoredPosition = position;
  t.sizeDelta = sizeDelta;
  return t;
}

// ---- Anchored layout ----------------------------------------------------------------------

struct LayoutCase {
  const char* name;
  RectTransform transform;
  // Expected edges, in the same coordinates as the parent rect.
  Vec2 min;
  Vec2 max;
};

TEST(UiLayout, AnchoredRectsInAParent) {
  const Rect parent{Vec2{100, 200}, Vec2{500, 1000}};  // 400 x 800
  // Size is the anchors' span of the parent plus sizeDelta, and the pivot says which point of the
  // widget sits at the anchored position. Take the row stretched across the top: the anchors span
  // 400, less 40 makes 360 wide; the pivot at half puts its middle at x = 300, so it runs from 120
  // to 480. It starts 40 below the parent's top at 200, so y runs from 240 to 360.
  const std::vector<LayoutCase> cases = {
      {"centred fixed size",
       Make({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}),
       {250, 575},
       {350, 625}},
      {"fills the parent", RectTransform::Stretch(), {100, 200}, {500, 1000}},
      {"stretch with inset", RectTransform::Stretch(10), {110, 210}, {490, 990}},
      {"top-left corner, y down",
       Make({0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}),
       {120, 230},
       {220, 280}},
      {"bottom-right corner",
       Make({1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}),
       {380, 920},
       {480, 970}},
      {"stretched across the top",
       Make({0, 0}, {1, 0}, {.5f, 0}, {0, 40}, {-40, 120}),
       {120, 240},
       {480, 360}},
      {"pivot at top-right",
       Make({.5f, .5f}, {.5f, .5f}, {1, 0}, {0, 0}, {100, 50}),
       {200, 600},
       {300, 650}},
      {"stretch shrunk toward its pivot",
       Make({0, 0}, {1, 1}, {0, 0}, {0, 0}, {-100, -200}),
       {100, 200},
       {400, 800}},
      {"anchors spanning the middle half",
       Make({.25f, .25f}, {.75f, .75f}, {.5f, .5f}, {0, 0}, {0, 0}),
       {200, 400},
       {400, 800}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRect(ComputeRect(c.transform, parent), c.min, c.max);
  }
}

TEST(UiLayout, OffsetsMatchTheEdgesTheyName) {
  // The lopsided pivot is deliberate: offsets name edges, so SetOffsets has to choose a position
  // and size in which the pivot cancels out.
  RectTransform t = Make({0, 0}, {1, 1}, {.3f, .8f}, {0, 0}, {0, 0});
  t.SetOffsets(Vec2{15, 25}, Vec2{-35, -45});
  // The second offset counts from the parent's far corner: 200 - 35 = 165 and 300 - 45 = 255.
  ExpectRect(ComputeRect(t, Rect{Vec2{0}, Vec2{200, 300}}), {15, 25}, {165, 255});
}

TEST(UiLayout, NestedWidgetsAndScaleAboutThePivot) {
  Canvas canvas;
  auto panel = canvas.Add<Panel>();
  // Centred on the 1080 x 1920 canvas, that is at (540, 960), which gives 340 to 740 across and
  // 760 to 1160 down.
  panel->rect = RectTransform::At(Vec2{0.5f}, Vec2{0, 0}, Vec2{400, 400});
  auto inner = panel->Add<Panel>();
  inner->rect = RectTransform::Stretch(50);
  auto corner = inner->Add<Panel>();
  corner->rect = RectTransform::At(Vec2{1, 1}, Vec2{-10, -10}, Vec2{100, 100}, Vec2{1, 1});

  ExpectRect(canvas.WidgetRectOnCanvas(*panel), {340, 760}, {740, 1160});
  ExpectRect(canvas.WidgetRectOnCanvas(*inner), {390, 810}, {690, 1110});
  ExpectRect(canvas.WidgetRectOnCanvas(*corner), {580, 1000}, {680, 1100});

  // Halving the panel about its centre carries its children along.
  panel->SetScale(0.5f);
  ExpectRect(canvas.WidgetRectOnCanvas(*panel), {440, 860}, {640, 1060});
  // Edges move half way to the panel's centre at (540, 960): the corner's left goes from 580 to
  // 560 and its right from 680 to 610.
  ExpectRect(canvas.WidgetRectOnCanvas(*corner), {560, 980}, {610, 1030});

  // A child's own scale is about its own pivot (here its bottom-right corner).
  panel->SetScale(1.0f);
  corner->SetScale(0.5f);
  // The pivot stays at (680, 1100) while the size drops from 100 to 50.
  ExpectRect(canvas.WidgetRectOnCanvas(*corner), {630, 1050}, {680, 1100});
}

TEST(UiLayout, WidgetOutsideTheCanvasHasNoRect) {
  Canvas canvas;
  Panel loose;
  // A widget that was not added to the canvas has no parent rect to be laid out in, so the answer
  // is an empty rect, which callers must be ready for.
  EXPECT_TRUE(canvas.WidgetRectOnCanvas(loose).Empty());
}

// ---- Canvas scaling ---------------------------------------------------------------------

struct ScreenCase {
  Vec2 screen;
  // The smaller of the two ratios of screen to reference size, so the whole reference canvas stays
  // visible.
  float scale;
  // Width of the bar on the left and height of the bar on top, in screen pixels; the spare room is
  // split equally between the two sides.
  Vec2 offset;
};

TEST(UiCanvasScale, FitsTheReferenceCanvasAndCentresIt) {
  // For the square screen the ratios are 1000 / 1080 and 1000 / 1920, and the smaller, about
  // 0.521, wins. The canvas is then 562.5 pixels wide, which leaves 437.5 over, or 218.75 on each
  // side.
  const std::vector<ScreenCase> cases = {
      {{540, 960}, 0.5f, {0, 0}},
      {{1080, 1920}, 1.0f, {0, 0}},
      {{1000, 1000}, 1000.0f / 1920.0f, {(1000.0f - 1080.0f * 1000.0f / 1920.0f) / 2.0f, 0}},
      {{2160, 1920}, 1.0f, {540, 0}},
      {{1080, 2400}, 1.0f, {0, 240}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    Canvas canvas;
    canvas.SetScreenSize(c.screen);
    EXPECT_NEAR(canvas.scale(), c.scale, 1e-5f);
    EXPECT_NEAR(canvas.offset().x, c.offset.x, kEps);
    EXPECT_NEAR(canvas.offset().y, c.offset.y, kEps);
    // The canvas centre is the screen centre, and the two maps undo each other.
    const Vec2 centre = canvas.CanvasToScreen(Canvas::kReferenceSize * 0.5f);
    EXPECT_NEAR(centre.x, c.screen.x * 0.5f, kEps);
    EXPECT_NEAR(centre.y, c.screen.y * 0.5f, kEps);
    // An off-centre point with unequal coordinates, so that a swapped axis or a missing offset
    // would show in the round trip.
    const Vec2 back = canvas.ScreenToCanvas(canvas.CanvasToScreen(Vec2{123, 1456}));
    EXPECT_NEAR(back.x, 123.0f, kEps);
    EXPECT_NEAR(back.y, 1456.0f, kEps);
    UiDrawList list;
    canvas.Build(list);
    // The quads are in canvas units, so the list has to carry the very scale and offset that taps
    // are mapped with; otherwise buttons would be drawn in one place and pressed in another.
    EXPECT_EQ(list.scale, canvas.scale());
    EXPECT_EQ(list.offset, canvas.offset());
  }
}

TEST(UiCanvasScale, WidgetScreenRectFollowsTheLetterbox) {
  Canvas canvas;
  canvas.SetScreenSize(Vec2{1000, 1000});
  auto button = canvas.Add<Button>("OK");
  // As large as the reference canvas, so its screen rect is exactly the area between the bars:
  // 218.75 to 781.25 across and the full height.
  button->rect = RectTransform::At(Vec2{0, 0}, Vec2{0, 0}, Vec2{1080, 1920}, Vec2{0, 0});
  const Rect r = canvas.WidgetRectOnScreen(*button);
  ExpectRect(r, {canvas.offset().x, 0}, {1000 - canvas.offset().x, 1000});
}

TEST(UiCanvasScale, ScreenCoveringWidgetsReachIntoTheBars) {
  // In turn: no bars, bars above and below of 150 pixels, bars at the sides of 90, and bars at the
  // sides of 218.75.
  const std::vector<Vec2> screens = {{540, 960}, {540, 1260}, {720, 960}, {1000, 1000}};
  for (const Vec2 screen : screens) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    Canvas canvas;
    canvas.SetScreenSize(screen);
    // A card in the middle of the canvas holds a screen-wide backdrop with a bar pinned to the
    // screen's top edge.
    auto card = canvas.Add<Panel>();
    // Half the canvas each way, so a backdrop that stretched over its parent instead of the screen
    // would come out plainly too small.
    card->rect = RectTransform::At(Vec2{0.5f}, Vec2{0, 0}, Vec2{540, 960});
    auto backdrop = card->Add<Panel>();
    backdrop->coversScreen = true;
    backdrop->rect = RectTransform::Stretch();
    // Without this a panel lets the pointer through, and the hit test at the screen's corner would
    // not return it.
    backdrop->blocksPointer = true;
    auto top = backdrop->Add<Panel>();
    top->rect = RectTransform::At(Vec2{0.5f, 0.0f}, Vec2{0, 20}, Vec2{200, 100}, Vec2{0.5f, 0});
    // The screen's edges in canvas units, which reach outside the reference canvas when there are
    // bars. At 540 x 1260 the scale is 0.5 and the upper bar 150 pixels, so the top lies at y =
    // -300.
    const Rect onCanvas = canvas.ScreenOnCanvas();
    EXPECT_NEAR(canvas.CanvasToScreen(onCanvas.max).x, screen.x, kEps);
    EXPECT_NEAR(canvas.CanvasToScreen(onCanvas.max).y, screen.y, kEps);
    ExpectRect(canvas.WidgetRectOnScreen(*backdrop), {0, 0}, screen);
    const Rect bar = canvas.WidgetRectOnCanvas(*top);
    // Children of the backdrop are laid out in its widened rect. At 540 x 1260 this bar starts at
    // -280, inside the upper letterbox bar.
    EXPECT_NEAR(bar.min.y, onCanvas.min.y + 20.0f, kEps);
    EXPECT_NEAR(bar.Size().x, 200.0f, kEps);
    // The corner of the screen, in the bars when there are any, is the backdrop's.
    EXPECT_EQ(canvas.HitTest(Vec2{1.0f, 1.0f}), backdrop);
    UiDrawList list;
    canvas.Build(list);
    ASSERT_GE(list.quads.size(), 4u);  // card shadow and body, backdrop shadow and body
    // Index 3 is the backdrop's body. Parents come before their children and a shadow before its
    // body, so the card takes 0 and 1 and the backdrop's shadow 2.
    EXPECT_NEAR(list.quads[3].min.y, onCanvas.min.y, kEps);
    EXPECT_NEAR(list.quads[3].max.x, onCanvas.max.x, kEps);
    // A parent's scale (a card popping in) does not shrink the backdrop off the screen's edges.
    card->SetScale(0.5f);
    ExpectRect(canvas.WidgetRectOnScreen(*backdrop), {0, 0}, screen);
  }
}

TEST(UiCanvasScale, IgnoresAnEmptyScreen) {
  Canvas canvas;
  canvas.SetScreenSize(Vec2{540, 960});
  // A zero size is dropped and the earlier fit of 0.5 stays. Taking it would make the scale zero,
  // and screen points could no longer be mapped back to the canvas.
  canvas.SetScreenSize(Vec2{0, 0});
  EXPECT_EQ(canvas.scale(), 0.5f);
}

// ---- Hit testing ------------------------------------------------------------------------

// Two overlapping buttons on a half-size screen; `b` lies on top where they overlap.
class UiHitTest : public testing::Test {
 protected:
  void SetUp() override {
    canvas.SetScreenSize(Vec2{540, 960});
    a = canvas.Add<Button>("A");
    // Covers x from 340 to 740 and y from 860 to 1060 on the canvas.
    a->rect = RectTransform::At(Vec2{0.5f}, Vec2{0, 0}, Vec2{400, 200});
    b = canvas.Add<Button>("B");
    // Centred 300 further right, so it covers x from 640 to 1040 and shares the strip from 640 to
    // 740 with the first button.
    b->rect = RectTransform::At(Vec2{0.5f}, Vec2{300, 0}, Vec2{400, 200});
    // The handlers capture the fixture, which owns the buttons' canvas and outlives them.
    a->onClick.push_back([this] { ++clicksA; });
    b->onClick.push_back([this] { ++clicksB; });
  }
  Vec2 ScreenAtCanvas(Vec2 p) const { return canvas.CanvasToScreen(p); }
  // The result is that of the press: whether a widget took it. The release is sent in either case,
  // so that no press is left over for the next tap.
  bool Tap(Vec2 canvasPoint) {
    const bool down = canvas.PointerDown(ScreenAtCanvas(canvasPoint));
    canvas.PointerUp(ScreenAtCanvas(canvasPoint));
    return down;
  }

  const Vec2 onlyA{400, 960};
  const Vec2 overlap{700, 960};
  const Vec2 onlyB{900, 960};
  // Well above both buttons, where a press finds nothing unless a test adds something.
  const Vec2 nowhere{540, 300};
  Canvas canvas;
  std::shared_ptr<Button> a, b;
  int clicksA = 0, clicksB = 0;
};

TEST_F(UiHitTest, TopmostWins) {
  EXPECT_TRUE(Tap(overlap));
  // The overlap belongs to the widget added last, and the tap goes to that one alone.
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(clicksA, 0);
  EXPECT_TRUE(Tap(onlyA));
  EXPECT_EQ(clicksA, 1);
}

TEST_F(UiHitTest, ALaterSiblingCoversAnEarlierSiblingsChild) {
  auto child = a->Add<Button>("child");
  // The child fills its parent, including the strip under the other button, yet it ranks with its
  // parent's place in the order. A later sibling of the parent therefore still lies above it.
  child->rect = RectTransform::Stretch();
  int childClicks = 0;
  child->onClick.push_back([&] { ++childClicks; });
  Tap(overlap);
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(childClicks, 0);
  Tap(onlyA);
  EXPECT_EQ(childClicks, 1);
  // The child takes the tap for itself; it is not passed on to the parent button as well.
  EXPECT_EQ(clicksA, 0);
}

TEST_F(UiHitTest, InactiveWidgetsAndTheirChildrenAreIgnored) {
  b->SetActive(false);
  EXPECT_TRUE(Tap(overlap));
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 0);

  auto holder = canvas.Add<Widget>();
  holder->rect = RectTransform::Stretch();
  auto top = holder->Add<Button>("top");
  top->rect = RectTransform::Stretch();
  holder->SetActive(false);
  // The inner button is active itself and fills the canvas, so this press would be taken if the
  // inactive holder did not switch off everything inside it.
  EXPECT_FALSE(Tap(nowhere));
  EXPECT_TRUE(Tap(onlyA));
  EXPECT_EQ(clicksA, 2);
}

TEST_F(UiHitTest, NonInteractableButtonTakesTheTapButDoesNotClick) {
  a->interactable = false;
  EXPECT_TRUE(Tap(onlyA));
  EXPECT_EQ(clicksA, 0);
  // A direct call obeys the flag too, so code that clicks a button without the pointer cannot get
  // past it.
  a->Click();
  EXPECT_EQ(clicksA, 0);
}

TEST_F(UiHitTest, ClickNeedsPressAndReleaseOnTheSameButton) {
  canvas.PointerDown(ScreenAtCanvas(onlyA));
  // True although the pointer is over nothing: the release belongs to the button that took the
  // press, wherever it happens.
  EXPECT_TRUE(canvas.PointerUp(ScreenAtCanvas(nowhere)));
  // The other wrong pairs: pressed on nothing and released on a button, then pressed on one button
  // and released on the other, both ways round.
  canvas.PointerDown(ScreenAtCanvas(nowhere));
  canvas.PointerUp(ScreenAtCanvas(onlyA));
  canvas.PointerDown(ScreenAtCanvas(onlyA));
  canvas.PointerUp(ScreenAtCanvas(onlyB));
  canvas.PointerDown(ScreenAtCanvas(onlyB));
  canvas.PointerUp(ScreenAtCanvas(onlyA));
  EXPECT_EQ(clicksA, 0);
  EXPECT_EQ(clicksB, 0);

  // Dragging off and back on before the release still clicks.
  canvas.PointerDown(ScreenAtCanvas(onlyA));
  canvas.PointerMove(ScreenAtCanvas(nowhere));
  // The button keeps the press while the pointer is away, but does not count as held until the
  // pointer comes back.
  EXPECT_FALSE(a->IsHeld());
  canvas.PointerMove(ScreenAtCanvas(onlyA));
  EXPECT_TRUE(a->IsHeld());
  canvas.PointerUp(ScreenAtCanvas(onlyA));
  EXPECT_EQ(clicksA, 1);
}

TEST_F(UiHitTest, ASecondPressCancelsAnUnreleasedOne) {
  canvas.PointerDown(ScreenAtCanvas(onlyA));
  // The new press takes over from the first. The release then lands on the first button while the
  // second owns the press, so neither of them clicks.
  canvas.PointerDown(ScreenAtCanvas(onlyB));
  EXPECT_FALSE(a->IsHeld());
  canvas.PointerUp(ScreenAtCanvas(onlyA));
  EXPECT_EQ(clicksA, 0);
  EXPECT_EQ(clicksB, 0);
}

TEST_F(UiHitTest, AButtonHiddenWhilePressedDoesNotClick) {
  canvas.PointerDown(ScreenAtCanvas(onlyA));
  // The active flag is looked at again on release, so a popup closed under the finger does not
  // fire its button.
  a->SetActive(false);
  canvas.PointerUp(ScreenAtCanvas(onlyA));
  EXPECT_EQ(clicksA, 0);
}

TEST_F(UiHitTest, BlockingPanelStopsTapsFromFallingThrough) {
  auto shade = canvas.Add<Panel>();
  shade->rect = RectTransform::Stretch();
  // False tells the caller that the interface has no use for the press, so the game may handle it.
  EXPECT_FALSE(Tap(nowhere)) << "a plain panel lets taps reach the field";
  EXPECT_TRUE(Tap(onlyA)) << "and the buttons under it";
  EXPECT_EQ(clicksA, 1);

  shade->blocksPointer = true;
  // The same spot as before, but the press is now taken although nothing happens on it.
  EXPECT_TRUE(Tap(nowhere));
  EXPECT_TRUE(Tap(onlyA));
  EXPECT_EQ(clicksA, 1);

  // Keeps its default rect, which has to include the canvas centre for the tap below to land on
  // it. That point is also on the first button, so the blocking panel must let its own children be
  // hit before it blocks.
  auto popupButton = shade->Add<Button>("Close");
  int closes = 0;
  popupButton->onClick.push_back([&] { ++closes; });
  Tap(Canvas::kReferenceSize * 0.5f);
  EXPECT_EQ(closes, 1);
}

TEST_F(UiHitTest, PressShrinksAndDarkensTheButtonUntilRelease) {
  // Taken before the press, because the widget's rect already includes the shrinking while it is
  // held.
  const Rect before = canvas.WidgetRectOnCanvas(*a);
  canvas.PointerDown(ScreenAtCanvas(onlyA));
  const Rect held = canvas.WidgetRectOnCanvas(*a);
  EXPECT_NEAR(held.Size().x, before.Size().x * ui_style::kPressedScale, kEps);
  // The button's pivot is its middle, so it shrinks in place and the centre does not move.
  EXPECT_NEAR(held.Center().x, before.Center().x, kEps);
  EXPECT_LT(a->FeedbackTint().r, 1.0f);
  canvas.PointerUp(ScreenAtCanvas(onlyA));
  EXPECT_NEAR(canvas.WidgetRectOnCanvas(*a).Size().x, before.Size().x, kEps);
  // Back to white with full alpha, a tint that leaves the colours as they are.
  EXPECT_EQ(a->FeedbackTint(), Color{1.0f});
}

TEST_F(UiHitTest, HandlerMayRemoveItsOwnButton) {
  // Runs after the counting handler from SetUp. It drops both the canvas's reference and the
  // fixture's while the click is still under way, so the click itself has to keep the button, and
  // with it this running handler, alive until it is done.
  a->onClick.push_back([this] {
    canvas.root()->RemoveChild(*a);
    a.reset();
  });
  Tap(onlyA);
  EXPECT_EQ(clicksA, 1);
  // The other button is what remains.
  EXPECT_EQ(canvas.root()->children().size(), 1u);
  EXPECT_FALSE(Tap(onlyA));
}

TEST_F(UiHitTest, ClippedChildrenAreOnlyHitInsideTheirClip) {
  auto frame = canvas.Add<Widget>();
  frame->rect = RectTransform::At(Vec2{0, 0}, Vec2{0, 0}, Vec2{200, 200}, Vec2{0, 0});
  frame->clipChildren = true;
  auto wide = frame->Add<Button>("wide");
  // Five times as wide as the frame that clips it, so part of it lies outside.
  wide->rect = RectTransform::At(Vec2{0, 0}, Vec2{0, 0}, Vec2{1000, 200}, Vec2{0, 0});
  EXPECT_EQ(canvas.HitTest(ScreenAtCanvas(Vec2{100, 100})), wide);
  // Inside the button's own rect but beyond the frame's 200 units, so nothing is hit: what is
  // clipped from view cannot be pressed either.
  EXPECT_EQ(canvas.HitTest(ScreenAtCanvas(Vec2{600, 100})), nullptr);
}

// ---- UTF-8 ------------------------------------------------------------------------------

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::u32string codepoints;
};

TEST(UiUtf8, DecodesTextAndReplacesEachBadByte) {
  constexpr char32_t R = kReplacementChar;
  // Some literals are split in two because a hex escape takes in as many hex digits as follow:
  // "\xFFb" would be read as one escape, not as a byte and a letter. The expected values show the
  // rule for bad input: one replacement for each bad byte, then decoding goes on at the next one.
  // In the broken sequence two bytes are replaced and the letter after them survives.
  const std::vector<Utf8Case> cases = {
      {"ascii", "Level 7", U"Level 7"},
      {"cyrillic", "Привет, мир", U"Привет, мир"},
      {"infinity", "\xE2\x88\x9E", U"\u221E"},
      {"four bytes", "\xF0\x9F\x98\x80!", U"\U0001F600!"},
      {"stray byte",
       "a\xFF"
       "b",
       {U'a', R, U'b'}},
      {"lone continuation",
       "\x80"
       "a",
       {R, U'a'}},
      {"truncated at the end", "ok\xD0", {U'o', U'k', R}},
      {"broken sequence",
       "\xE2\x88"
       "a",
       {R, R, U'a'}},
      {"overlong slash", "\xC0\xAF", {R, R}},
      {"surrogate", "\xED\xA0\x80", {R, R, R}},
      {"beyond Unicode", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"empty", "", U""},
  };
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeUtf8(c.bytes), c.codepoints);
  }
}

TEST(UiUtf8, EncodesWhatItDecodes) {
  // Covers the four encoded lengths: one byte for the Latin letter, two for the Cyrillic, three
  // for infinity and four for the emoji.
  const std::u32string text = U"aЖ∞\U0001F600\u00E9";
  std::string bytes;
  for (const char32_t c : text) AppendUtf8(bytes, c);
  EXPECT_EQ(bytes, "aЖ∞\xF0\x9F\x98\x80\xC3\xA9");
  EXPECT_EQ(DecodeUtf8(bytes), text);
  std::string bad;
  // A surrogate and a value past U+10FFFF have no valid encoding. One replacement is expected for
  // each; a surrogate written out as raw bytes would decode to three.
  AppendUtf8(bad, 0xD800);
  AppendUtf8(bad, 0x110000);
  EXPECT_EQ(DecodeUtf8(bad), (std::u32string{kReplacementChar, kReplacementChar}));
}

TEST(UiUtf8, BackspaceRemovesOneWholeCharacter) {
  // Malformed tails lose one byte at a time, which matches the decoder showing a replacement for
  // each bad byte. Of four stray continuation bytes three remain, and a lead byte cut off from the
  // rest goes without taking the letter before it.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ab", "a"},    {"aж", "a"},
      {"a∞", "a"},    {"a\xF0\x9F\x98\x80", "a"},
      {"a\x80", "a"}, {"a\x80\x80\x80\x80", "a\x80\x80\x80"},
      {"ж\xD0", "ж"}, {"", ""},
  };
  for (const auto& [before, after] : cases) {
    SCOPED_TRACE(before);
    std::string text = before;
    PopBackUtf8(text);
    EXPECT_EQ(text, after);
  }
}

// ---- Font and text layout ---------------------------------------------------------------

TEST(UiFont, BakesTheGameAlphabetsInBothStyles) {
  const Font& font = Font::Shared();
  std::u32string wanted = U"AZaz09?!ÄÖÜßéñ×•✓★∞♥⚙ЁёЇїЄєІіЎў";
  // The range holds 64 letters in a row. Ё, Ї, Є, І and Ў lie outside it, which is why both cases
  // of them are in the string above.
  for (char32_t c = U'А'; c <= U'я'; ++c) wanted.push_back(c);
  for (const FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
    for (const char32_t c : wanted) {
      EXPECT_TRUE(font.Has(c, style)) << "U+" << std::hex << static_cast<unsigned>(c);
    }
  }
  // A character outside the baked set shows as the replacement glyph.
  const FontGlyph* missing = font.Find(U'\u4E2D', FontStyle::Regular);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->codepoint, kReplacementChar);
}

TEST(UiFont, GlyphsPointAtTheirCoverageInTheAtlas) {
  const Font& font = Font::Shared();
  // Coverage holds one byte per texel, stored row by row.
  const auto texels = static_cast<std::size_t>(font.AtlasWidth() * font.AtlasHeight());
  ASSERT_EQ(font.Coverage().size(), texels);
  for (const char32_t c : std::u32string(U"AgЖ∞")) {
    const FontGlyph* g = font.Find(c, FontStyle::Bold);
    ASSERT_NE(g, nullptr);
    EXPECT_GE(g->uvMin.x, 0.0f);
    EXPECT_GE(g->uvMin.y, 0.0f);
    EXPECT_LE(g->uvMax.x, 1.0f);
    EXPECT_LE(g->uvMax.y, 1.0f);
    // The glyph's texels are inked; its uv box matches its size in texels.
    EXPECT_NEAR((g->uvMax.x - g->uvMin.x) * static_cast<float>(font.AtlasWidth()), g->size.x, kEps);
    // Texture coordinates times the atlas size give the glyph's first texel.
    const int x0 = static_cast<int>(g->uvMin.x * static_cast<float>(font.AtlasWidth()));
    const int y0 = static_cast<int>(g->uvMin.y * static_cast<float>(font.AtlasHeight()));
    int inked = 0;
    for (int y = y0; y < y0 + static_cast<int>(g->size.y); ++y) {
      for (int x = x0; x < x0 + static_cast<int>(g->size.x); ++x) {
        // Counts texels that are more than half covered. An empty or wrongly placed box would fall
        // short of the count asked for below.
        inked += font.Coverage()[static_cast<std::size_t>(y * font.AtlasWidth() + x)] > 128;
      }
    }
    EXPECT_GT(inked, 50) << "U+" << std::hex << static_cast<unsigned>(c);
  }
}

// Every letter of a Russian and a Ukrainian pangram (і, ї, є and ґ among them) and the sign of
// unlimited lives has its own inked glyph in both styles, not the replacement glyph.
TEST(UiFont, RussianAndUkrainianTextIsDrawnInBothStyles) {
  const Font& font = Font::Shared();
  const std::u32string text =
      U"Съешь же ещё этих мягких французских булок, да выпей чаю! "
      U"Чуєш їх, доцю, га? Кумедна ж ти, прощайся без ґольфів! ЁЇЄІҐ ∞";
  for (const FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
    for (const char32_t c : text) {
      // A space has no ink to count.
      if (c == U' ') continue;
      SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(c));
      ASSERT_TRUE(font.Has(c, style));
      const FontGlyph* g = font.Find(c, style);
      // Find would also return a glyph for a missing letter, so the codepoint shows whether it is
      // the right one.
      ASSERT_EQ(g->codepoint, c);
      // Rounded, since the product can come out just below a whole number and a plain cast would
      // then start one texel too early.
      const int x0 =
          static_cast<int>(std::lround(g->uvMin.x * static_cast<float>(font.AtlasWidth())));
      const int y0 =
          static_cast<int>(std::lround(g->uvMin.y * static_cast<float>(font.AtlasHeight())));
      int inked = 0;
      for (int y = y0; y < y0 + static_cast<int>(g->size.y); ++y)
        for (int x = x0; x < x0 + static_cast<int>(g->size.x); ++x)
          inked += font.Coverage()[static_cast<std::size_t>(y * font.AtlasWidth() + x)] > 128;
      // A low bar, because the commas and full-height letters share it and a comma has little ink.
      EXPECT_GT(inked, 10);
    }
  }
}

// The atlas is packed once for both styles: no two glyphs may share a texel.
TEST(UiFont, NoTwoGlyphsShareTexels) {
  const Font& font = Font::Shared();
  struct Box {
    // Edges in texels rather than texture coordinates, so that the slack used below is a fraction
    // of a texel.
    float x0, y0, x1, y1;
    char32_t c;
  };
  std::vector<Box> boxes;
  for (const FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
    // ASCII, Latin and Cyrillic up to U+04FF. Symbols further up, such as infinity at U+221E, are
    // not compared.
    for (char32_t c = 0x20; c <= 0x4FF; ++c) {
      if (!font.Has(c, style)) continue;
      const FontGlyph* g = font.Find(c, style);
      // Glyphs without a width, as a space may be, take no room in the atlas and cannot overlap.
      if (g->size.x <= 0.0f) continue;
      boxes.push_back({g->uvMin.x * static_cast<float>(font.AtlasWidth()),
                       g->uvMin.y * static_cast<float>(font.AtlasHeight()),
                       g->uvMax.x * static_cast<float>(font.AtlasWidth()),
                       g->uvMax.y * static_cast<float>(font.AtlasHeight()), c});
    }
  }
  // Makes sure that there is something to compare: with few or no boxes the overlap count would be
  // zero for the wrong reason.
  ASSERT_GT(boxes.size(), 800u);
  int overlaps = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      // Two boxes overlap when their spans cross on both axes. The half texel of slack keeps
      // neighbours that merely touch from counting when rounding pushes their edges together. The
      // result is a bool and adds 0 or 1.
      overlaps +=
          a.x0 < b.x1 - 0.5f && b.x0 < a.x1 - 0.5f && a.y0 < b.y1 - 0.5f && b.y0 < a.y1 - 0.5f;
    }
  EXPECT_EQ(overlaps, 0);
}

TEST(UiText, MeasureScalesWithSizeKernsAndCountsLines) {
  const Font& font = Font::Shared();
  const Vec2 small = font.Measure("Hello", 48);
  const Vec2 large = font.Measure("Hello", 96);
  EXPECT_GT(small.x, 48.0f);
  EXPECT_NEAR(large.x, small.x * 2.0f, 0.01f);
  EXPECT_NEAR(large.y, small.y * 2.0f, 0.01f);
  EXPECT_GT(font.Measure("Hello", 48, FontStyle::Bold).x, small.x);
  // Kerning pulls this pair together, so it is narrower than its letters measured apart.
  EXPECT_LT(font.Measure("AV", 48).x, font.Measure("A", 48).x + font.Measure("V", 48).x);
  EXPECT_NEAR(font.Measure("a\nb\nc", 48).y, small.y * 3.0f, kEps);
  // A line break at the end opens a second, empty line that still counts in the height.
  EXPECT_NEAR(font.Measure("a\n", 48).y, small.y * 2.0f, kEps);
  EXPECT_EQ(font.Measure("", 48).x, 0.0f);
  // The space goes with the second part because trailing spaces have no width and it would be lost
  // from the first. The tolerance of 1 leaves room for kerning across the cut.
  EXPECT_NEAR(font.Measure("Привет ∞", 48).x,
              font.Measure("Привет", 48).x + font.Measure(" ∞", 48).x, 1.0f);
  EXPECT_EQ(font.Measure("Привет   ", 48).x, font.Measure("Привет", 48).x)
      << "trailing spaces take no width";
}

// The letters in layout order with spaces left out, because wrapping may treat the space at a line
// break differently from the others.
std::u32string NonSpaces(const TextLayout& layout) {
  std::u32string out;
  for (const PlacedGlyph& g : layout.glyphs) {
    if (g.glyph->codepoint != U' ') out.push_back(g.glyph->codepoint);
  }
  return out;
}

TEST(UiText, WrapsAtSpacesWithinTheWidth) {
  const Font& font = Font::Shared();
  const std::string text = "Tap three of a kind to clear them from the bar before it fills up";
  TextLayoutOptions options;
  options.size = 48;
  const TextLayout layout = LayoutText(font, text, options, Rect{Vec2{0}, Vec2{400, 1000}});
  EXPECT_GE(layout.lines.size(), 3u);
  for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 400.0f);
  std::u32string expected;
  for (const char32_t c : DecodeUtf8(text)) {
    if (c != U' ') expected.push_back(c);
  }
  EXPECT_EQ(NonSpaces(layout), expected) << "every letter is kept, in order";
  // Lines start with a word, not with the space it broke at.
  for (const TextLine& line : layout.lines) {
    // firstGlyph is an index into the layout's single glyph list, which the lines share.
    EXPECT_NE(layout.glyphs[line.firstGlyph].glyph->codepoint, U' ');
  }
  // Measure with a maximum width must wrap as the layout does, or a box sized from one would not
  // fit the other.
  EXPECT_NEAR(Font::Shared().Measure(text, 48, FontStyle::Regular, 400).y, layout.size.y, kEps);
}

TEST(UiText, BreaksAWordWiderThanTheBox) {
  TextLayoutOptions options;
  options.size = 48;
  const std::string word = "Достопримечательность";
  // The word has no space to break at, so it is cut between letters. The box has no height, which
  // does not limit the number of lines.
  const TextLayout layout = LayoutText(Font::Shared(), word, options, Rect{Vec2{0}, Vec2{200, 0}});
  EXPECT_GE(layout.lines.size(), 3u);
  for (const TextLine& line : layout.lines) {
    EXPECT_LE(line.width, 200.0f);
    // Lines without a glyph would mean that the cutting made no progress.
    EXPECT_GT(line.glyphCount, 0u);
  }
  EXPECT_EQ(NonSpaces(layout), DecodeUtf8(word));
}

struct AlignCase {
  HAlign h;
  VAlign v;
  float x;  // the block's left, centre or right, matching h
  float y;  // the block's top, middle or bottom, matching v
};

TEST(UiText, AlignsTheBlockInTheBox) {
  // 1000 x 500 with its centre at (600, 300), which the expected values refer to.
  const Rect box{Vec2{100, 50}, Vec2{1100, 550}};
  const std::vector<AlignCase> cases = {
      {HAlign::Left, VAlign::Top, 100, 50},       {HAlign::Center, VAlign::Middle, 600, 300},
      {HAlign::Right, VAlign::Bottom, 1100, 550}, {HAlign::Center, VAlign::Top, 600, 50},
      {HAlign::Right, VAlign::Middle, 1100, 300},
  };
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.h) << "/" << static_cast<int>(c.v));
    TextLayoutOptions options;
    options.hAlign = c.h;
    options.vAlign = c.v;
    // The two lines differ in width, so aligning just the block would leave the shorter line out
    // of place when centred or on the right.
    const TextLayout layout = LayoutText(Font::Shared(), "Well done!\nLevel 12", options, box);
    const Rect b = layout.bounds;
    // Picks the edge or the middle of the block that this alignment pins to the box.
    const float x = c.h == HAlign::Left ? b.min.x : c.h == HAlign::Center ? b.Center().x : b.max.x;
    const float y = c.v == VAlign::Top ? b.min.y : c.v == VAlign::Middle ? b.Center().y : b.max.y;
    EXPECT_NEAR(x, c.x, 0.01f);
    EXPECT_NEAR(y, c.y, 0.01f);
    // Each line is aligned on its own.
    for (const TextLine& line : layout.lines) {
      const float lx = c.h == HAlign::Left     ? line.origin.x
                       : c.h == HAlign::Center ? line.origin.x + line.width * 0.5f
                                               : line.origin.x + line.width;
      EXPECT_NEAR(lx, c.x, 0.01f);
    }
  }
}

TEST(UiText, InvalidBytesShowAsReplacementGlyphs) {
  const TextLayout layout = LayoutText(Font::Shared(),
                                       "a\xFF"
                                       "b",
                                       {}, Rect{});
  // Asserted first because the next line indexes the list. The box is empty, yet the three glyphs
  // are still laid out.
  ASSERT_EQ(layout.glyphs.size(), 3u);
  EXPECT_EQ(layout.glyphs[1].glyph->codepoint, kReplacementChar);
}

TEST(UiText, AutoShrinkFitsTheBoxAndKeepsTextsThatFit) {
  Text label("Collect every star");
  label.fontSize = 80;
  // With wrapping on, the text could break into lines instead of shrinking.
  label.wrap = false;
  label.autoShrink = true;
  label.minFontSize = 20;
  const Vec2 box{300, 120};
  const TextLayout& shrunk = label.Layout(box);
  EXPECT_LT(shrunk.fontSize, 80.0f);
  EXPECT_GE(shrunk.fontSize, 20.0f);
  EXPECT_LE(shrunk.size.x, box.x + 0.5f);
  // The lower bound catches a search that stops too early or drops straight to the minimum size.
  EXPECT_GT(shrunk.size.x, box.x * 0.9f) << "as large as still fits";

  label.SetText("Go");
  // Shrinking starts again from the label's own font size for the new text, so one long text does
  // not leave later ones small.
  EXPECT_EQ(label.Layout(box).fontSize, 80.0f);
}

// ---- Text entry -------------------------------------------------------------------------

class UiInputField : public testing::Test {
 protected:
  void SetUp() override {
    canvas.SetScreenSize(Vec2{540, 960});
    field = canvas.Add<InputField>("Level");
    // Records each finished edit with its text, so the tests can check both how often and with
    // what it was reported.
    field->onEndEdit.push_back([this](const std::string& t) { ended.push_back(t); });
    other = canvas.Add<Button>("Other");
    // Moved 400 units down, clear of the field, so that pressing it counts as a tap elsewhere.
    other->rect.anchoredPosition = Vec2{0, 400};
  }
  void TapOn(const Widget& w) {
    // Goes through the widget's rect on screen, so the tap takes the same path as a real one:
    // layout, scaling, then hit test.
    const Vec2 p = canvas.WidgetRectOnScreen(w).Center();
    canvas.PointerDown(p);
    canvas.PointerUp(p);
  }
  Canvas canvas;
  std::shared_ptr<InputField> field;
  std::shared_ptr<Button> other;
  std::vector<std::string> ended;
};

TEST_F(UiInputField, TypesOnlyWhileFocused) {
  // False means that no widget took the text.
  EXPECT_FALSE(canvas.TextInput("x"));
  EXPECT_EQ(field->text(), "");
  TapOn(*field);
  EXPECT_TRUE(field->IsFocused());
  EXPECT_TRUE(canvas.WantsTextInput());
  EXPECT_TRUE(canvas.TextInput("12"));
  canvas.TextInput("ж∞");
  EXPECT_EQ(field->text(), "12ж∞");
  // The hint is switched off as soon as there is text, and the visible label follows the field's
  // content.
  EXPECT_FALSE(field->placeholder()->active);
  EXPECT_EQ(field->textComponent()->text(), "12ж∞");
}

TEST_F(UiInputField, BackspaceRemovesWholeCharactersAndStopsAtEmpty) {
  TapOn(*field);
  canvas.TextInput("aЖ");
  canvas.KeyDown(UiKey::Backspace);
  EXPECT_EQ(field->text(), "a");
  // One letter is left, so the second and third presses find an empty field. They must change
  // nothing, and the focus stays.
  for (int i = 0; i < 3; ++i) canvas.KeyDown(UiKey::Backspace);
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(field->placeholder()->active);
  EXPECT_TRUE(field->IsFocused());
}

TEST_F(UiInputField, EnterOrATapElsewhereEndsTheEditOnce) {
  TapOn(*field);
  canvas.TextInput("42");
  canvas.KeyDown(UiKey::Enter);
  EXPECT_EQ(ended, std::vector<std::string>{"42"});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(canvas.TextInput("7"));
  // Without a focused field the key is not taken, so the edit is not reported a second time.
  EXPECT_FALSE(canvas.KeyDown(UiKey::Enter));
  EXPECT_EQ(ended.size(), 1u);

  TapOn(*field);
  canvas.TextInput("3");
  TapOn(*other);
  // Focusing the field again keeps its text and typing adds to the end, so the second report is
  // the whole "423" and not just the new digit.
  EXPECT_EQ(ended, (std::vector<std::string>{"42", "423"}));
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(UiInputField, IntegerFieldKeepsDigitsAndALeadingMinus) {
  field->content = InputContent::Integer;
  field->characterLimit = 4;
  TapOn(*field);
  // The first minus is kept since it leads, the letter and the second minus are dropped, and 3
  // fills the fourth place. The minus counts towards the limit, so 4 and 5 no longer fit.
  canvas.TextInput("-1a2-3\n45");
  EXPECT_EQ(field->text(), "-123");
}

TEST_F(UiInputField, NonInteractableFieldDoesNotFocus) {
  field->interactable = false;
  // The tap lands on the field, but one that is not interactable does not take the focus, so the
  // text after it is refused.
  TapOn(*field);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(canvas.TextInput("1"));
}

// ---- Toggle and slider ------------------------------------------------------------------

TEST(UiControls, ToggleFlipsOnTapAndReportsChangesOnly) {
  Canvas canvas;
  auto toggle = canvas.Add<Toggle>(true);
  std::vector<bool> heard;
  toggle->onValueChanged.push_back([&](bool on) { heard.push_back(on); });
  const Vec2 p = canvas.WidgetRectOnScreen(*toggle).Center();
  canvas.PointerDown(p);
  canvas.PointerUp(p);
  EXPECT_FALSE(toggle->isOn());
  // The tap has already turned it off, so this changes nothing and is not reported. The next call
  // is, and the silent one after it is not, which leaves two entries.
  toggle->SetIsOn(false);
  toggle->SetIsOn(true);
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  // The knob sits at the side of the state.
  const Rect track{Vec2{0}, Vec2{200, 100}};
  // The track is 200 wide, so its middle is at x = 100: the knob lies left of it when off and
  // right of it when on.
  EXPECT_LT(toggle->KnobRect(track).Center().x, 100.0f);
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_GT(toggle->KnobRect(track).Center().x, 100.0f);
}

TEST(UiControls, SliderFollowsThePressAndDrag) {
  Canvas canvas;
  canvas.SetScreenSize(Vec2{540, 960});
  auto slider = canvas.Add<Slider>(0.5f);
  std::vector<float> heard;
  slider->onValueChanged.push_back([&](float v) { heard.push_back(v); });
  const Rect r = canvas.WidgetRectOnScreen(*slider);
  // Turns a fraction of the slider's width into a screen point at mid height; fractions above 1
  // lie past its right end.
  const auto at = [&](float t) { return Vec2{r.min.x + r.Size().x * t, r.Center().y}; };
  canvas.PointerDown(at(0.25f));
  EXPECT_NEAR(slider->value(), 0.25f, kEps);
  // Past the end and 200 pixels below the slider. The drag still counts because the slider owns
  // the press, and the value is held at 1.
  canvas.PointerMove(at(1.5f) + Vec2{0, 200});
  EXPECT_EQ(slider->value(), 1.0f);
  canvas.PointerUp(at(1.5f));
  // One report for the press and one for the drag. The release leaves the value at 1 and adds
  // none.
  EXPECT_EQ(heard.size(), 2u);
  // At full value the fill covers the whole slider.
  ExpectRect(canvas.WidgetRectOnCanvas(*slider->fill()), canvas.WidgetRectOnCanvas(*slider).min,
             canvas.WidgetRectOnCanvas(*slider).max);

  slider->interactable = false;
  canvas.PointerDown(at(0.1f));
  canvas.PointerUp(at(0.1f));
  EXPECT_EQ(slider->value(), 1.0f);
  // The flag stops the pointer but not code: the value still changes, clamped to the range from 0.
  slider->SetValue(-3.0f);
  EXPECT_EQ(slider->value(), 0.0f);
}

// ---- The quads --------------------------------------------------------------------------

class UiBuild : public testing::Test {
 protected:
  void SetUp() override {
    panel = canvas.Add<Panel>();
    panel->name = "Popup";
    // Covers (140, 660) to (940, 1260) on the canvas.
    panel->rect = RectTransform::At(Vec2{0.5f}, Vec2{0, 0}, Vec2{800, 600});
    title = panel->Add<Text>("Level 3");
    title->name = "Title";
  }
  std::vector<UiQuad> Build() {
    UiDrawList list;
    canvas.Build(list);
    return list.quads;
  }
  static std::size_t Glyphs(const std::vector<UiQuad>& quads) {
    // Glyph quads carry a texture that holds coverage only; plain shapes have -1 in its place.
    std::size_t n = 0;
    for (const UiQuad& q : quads) n += q.texture >= 0 && q.alphaTexture;
    return n;
  }
  Canvas canvas;
  std::shared_ptr<Panel> panel;
  std::shared_ptr<Text> title;
};

TEST_F(UiBuild, HeadlessDrawsPanelsButNoGlyphs) {
  const std::vector<UiQuad> quads = Build();
  // Without an upload function there is no atlas texture to draw from, so the text adds no quads.
  ASSERT_EQ(quads.size(), 2u);  // shadow, body
  for (const UiQuad& q : quads) EXPECT_EQ(q.texture, -1);
  EXPECT_GT(title->Layout(Vec2{800, 600}).glyphs.size(), 0u) << "text still lays out";
}

TEST_F(UiBuild, UploadsTheAtlasOnceAndDrawsGlyphQuads) {
  int uploads = 0;
  canvas.uploadTexture = [&](int w, int h, const std::uint8_t* pixels) {
    ++uploads;
    EXPECT_EQ(w, Font::Shared().AtlasWidth());
    EXPECT_EQ(h, Font::Shared().AtlasHeight());
    EXPECT_EQ(pixels, Font::Shared().Coverage().data());
    return 7;
  };
  // The first build uploads the atlas; the second has to reuse the id it was given.
  Build();
  const std::vector<UiQuad> quads = Build();
  EXPECT_EQ(uploads, 1);
  EXPECT_EQ(Glyphs(quads), 6u);  // "Level 3" without its space
  const Rect panelRect = canvas.WidgetRectOnCanvas(*panel);
  for (const UiQuad& q : quads) {
    if (q.texture < 0) continue;
    EXPECT_EQ(q.texture, 7);
    // Glyph quads are in canvas units, like the widget rects, so they can be compared directly.
    EXPECT_TRUE(panelRect.Contains(q.min) && panelRect.Contains(q.max));
    EXPECT_LT(q.uvMin.x, q.uvMax.x);
  }

  // For a renderer that has lost its textures: the old id is dropped and the next build uploads
  // the atlas again.
  canvas.ForgetTextures();
  Build();
  EXPECT_EQ(uploads, 2);
}

TEST_F(UiBuild, ShadowLiesUnderAndBelowTheBody) {
  const std::vector<UiQuad> quads = Build();
  ASSERT_EQ(quads.size(), 2u);
  const UiQuad& shadow = quads[0];
  const UiQuad& body = quads[1];
  EXPECT_GT(shadow.softness, body.softness);
  // The sum of both edges is twice the centre, so this compares the centres.
  EXPECT_GT(shadow.min.y + shadow.max.y, body.min.y + body.max.y) << "offset downward";
  EXPECT_LT(shadow.color.a, 1.0f);
  ExpectRect(Rect{body.min, body.max}, canvas.WidgetRectOnCanvas(*panel).min,
             canvas.WidgetRectOnCanvas(*panel).max);
  EXPECT_EQ(body.cornerRadius, ui_style::kCornerRadius);
  // A soft body fades over the asked width, scaled with the widget like every length.
  panel->softness = 300.0f;
  panel->SetScale(0.5f);
  EXPECT_NEAR(Build()[1].softness, 150.0f, kEps);
}

TEST_F(UiBuild, AlphaScaleAndActivityReachTheChildren) {
  canvas.uploadTexture = [](int, int, const std::uint8_t*) { return 1; };
  panel->SetAlpha(0.5f);
  panel->SetScale(0.5f);
  for (const UiQuad& q : Build()) {
    if (q.texture >= 0) {
      // Alpha multiplies down the tree: the panel's 0.5 times the label's own.
      EXPECT_NEAR(q.color.a, 0.5f * title->color().a, kEps);
    }
  }
  const std::vector<UiQuad> quads = Build();
  // Half of the panel's 800 units; the corner radius shrinks by the same factor.
  EXPECT_NEAR(quads[1].max.x - quads[1].min.x, 400.0f, kEps);
  EXPECT_NEAR(quads[1].cornerRadius, ui_style::kCornerRadius * 0.5f, kEps);

  title->SetActive(false);
  EXPECT_EQ(Glyphs(Build()), 0u);
  panel->SetAlpha(0.0f);
  // A fully transparent widget produces no quads at all, not even a shadow.
  EXPECT_TRUE(Build().empty());
}

TEST_F(UiBuild, PartialFillAndClipReachTheQuads) {
  // The fill method is left at its default, which is the radial one.
  panel->SetFillAmount(0.25f);
  std::vector<UiQuad> quads = Build();
  ASSERT_EQ(quads.size(), 1u) << "a radial sweep casts no rectangular shadow";
  EXPECT_EQ(quads[0].radialFill, 0.25f);

  panel->fillMethod = FillMethod::Horizontal;
  quads = Build();
  ASSERT_EQ(quads.size(), 2u);
  // A quarter of 800. A horizontal fill narrows the quad itself, so the radial amount stays at 1
  // and the shadow is back.
  EXPECT_NEAR(quads[1].max.x - quads[1].min.x, 200.0f, kEps);
  EXPECT_EQ(quads[1].radialFill, 1.0f);

  panel->SetFillAmount(1.0f);
  panel->clipChildren = true;
  auto inner = panel->Add<UiImage>();
  quads = Build();
  // The panel's shadow and body, then the plain image, which casts no shadow.
  ASSERT_EQ(quads.size(), 3u);
  const Rect r = canvas.WidgetRectOnCanvas(*panel);
  // The child carries its parent's rect as its clip, in canvas units.
  EXPECT_EQ(quads[2].clipMin, r.min);
  EXPECT_EQ(quads[2].clipMax, r.max);
}

// The gap between the strongest and the weakest channel: 0 for a grey, 0.5 for the green button
// below.
float Colourfulness(const UiQuad& q) {
  return glm::max(q.color.r, glm::max(q.color.g, q.color.b)) -
         glm::min(q.color.r, glm::min(q.color.g, q.color.b));
}

TEST_F(UiBuild, DisabledButtonIsGreyedOutWithItsLabel) {
  // 0 is a valid texture id, since it is the negative ones that mean no texture.
  canvas.uploadTexture = [](int, int, const std::uint8_t*) { return 0; };
  auto button = panel->Add<Button>("Buy");
  button->SetColor(Color{0.1f, 0.6f, 0.1f, 1.0f});
  button->label()->SetColor(Color{1.0f, 0.8f, 0.2f, 1.0f});
  button->SetActive(false);
  // Counted with the button switched off. As the last child it is drawn after the panel and the
  // title, so quads from this index on are its own.
  const std::size_t first = Build().size();  // the button's quads come after these
  button->SetActive(true);
  const std::vector<UiQuad> enabled = Build();
  button->interactable = false;
  const std::vector<UiQuad> disabled = Build();
  ASSERT_EQ(disabled.size(), enabled.size());
  // More than three beyond the rest means that at least one label glyph was drawn too.
  ASSERT_GT(disabled.size(), first + 3) << "shadow, bevel, body and label";
  for (std::size_t i = first; i < disabled.size(); ++i) {
    // Greying leaves at most a quarter of the colour. The small extra term covers quads that are
    // grey to begin with, where both sides are about 0.
    EXPECT_LE(Colourfulness(disabled[i]), Colourfulness(enabled[i]) * 0.25f + 1e-4f);
    EXPECT_LT(disabled[i].color.a, enabled[i].color.a);
  }
}

TEST_F(UiBuild, FindsWidgetsByNameAndType) {
  // Lookups do not depend on the active flag, so a popup can be found while it is hidden.
  panel->SetActive(false);
  EXPECT_EQ(canvas.FindByName("Popup"), panel);
  EXPECT_EQ(canvas.Find<Text>("Title"), title);
  // The name exists but the widget is of another type, so the result is null, as for an unknown
  // name.
  EXPECT_EQ(canvas.Find<Button>("Title"), nullptr);
  EXPECT_EQ(canvas.FindByName("Nothing"), nullptr);
}

// ---- Controls on screen -----------------------------------------------------------------

TEST(UiControlsOnScreen, ListsReachableNamedControlsOnly) {
  Canvas canvas;
  canvas.SetScreenSize({540.0f, 960.0f});
  auto play = canvas.Add<Button>("Play");
  play->name = "PlayButton";
  play->rect = RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 150.0f});
  auto music = canvas.Add<Toggle>(true);
  music->name = "Music";
  music->rect = RectTransform::At({0.5f, 0.0f}, {0.0f, 100.0f}, {200.0f, 100.0f});
  auto unnamed = canvas.Add<Button>("x");
  unnamed->rect = RectTransform::At({0.0f, 1.0f}, {100.0f, -100.0f}, {100.0f, 100.0f});
  auto hidden = canvas.Add<Button>("Hidden");
  hidden->name = "HiddenButton";
  hidden->SetActive(false);
  // Switched off but still visible, so it stays in the list and is marked as not enabled.
  play->interactable = false;

  auto views = ControlsOnScreen(canvas);
  // The button without a name and the hidden one are left out; the others come in the order they
  // were added.
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0].id, "PlayButton");
  EXPECT_EQ(views[0].text, "Play");
  EXPECT_FALSE(views[0].enabled);
  EXPECT_EQ(views[1].id, "Music");
  EXPECT_TRUE(views[1].toggle);
  EXPECT_TRUE(views[1].isOn);
  // A press at the listed point reaches the control.
  EXPECT_EQ(canvas.HitTest(views[1].centreOnScreen), music);

  // A modal dimmer over everything hides what lies under it, but not what it holds.
  auto dimmer = canvas.Add<Panel>();
  dimmer->rect = RectTransform::Stretch();
  dimmer->blocksPointer = true;
  auto ok = dimmer->Add<Button>("OK");
  ok->name = "PopupOk";
  ok->rect = RectTransform::At({0.5f, 0.5f}, {0.0f, 300.0f}, {300.0f, 120.0f});
  views = ControlsOnScreen(canvas);
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0].id, "PopupOk");
  EXPECT_TRUE(FindControlOnScreen(canvas, "PopupOk").has_value());
  // The button is still active, but the blocking panel covers it and a tap could not reach it, so
  // the search by name finds nothing.
  EXPECT_FALSE(FindControlOnScreen(canvas, "PlayButton").has_value());
}

}  // namespace
}  // namespace eng
