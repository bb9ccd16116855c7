// The scrolling list: a finger that drags, also from a button in the list, moves the content
// with it (and the button does not click), a tap still clicks, the content glides on after a
// flick and stops at its ends, the wheel moves it by steps, and the list's window is read from
// the layout whatever scale a parent is shown at.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace eng {
namespace {

class ScrollTest : public ::testing::Test {
 protected:
  ScrollTest() {
    canvas.SetScreenSize(Canvas::kReferenceSize);  // one canvas pixel to one screen pixel
    list = canvas.Add<ScrollView>();
    list->name = "List";
    list->rect = RectTransform::At({0.5f, 0.0f}, {0.0f, 200.0f}, {1080.0f, 1000.0f}, {0.5f, 0.0f});
    list->SetContentHeight(3000.0f);
    list->Fit(canvas);
    button = list->content()->Add<Button>("Buy");
    button->name = "Buy";
    button->rect = RectTransform::At({0.5f, 0.0f}, {0.0f, 300.0f}, {400.0f, 200.0f}, {0.5f, 0.0f});
    button->onClick.push_back([this] { ++clicks; });
  }
  Vec2 ButtonCentre() const { return canvas.WidgetRectOnScreen(*button).Center(); }
  // A finger pressed at `from`, moved in `steps` frames to `to`, each frame 1/60 s, let go.
  void Drag(Vec2 from, Vec2 to, int steps) {
    canvas.PointerDown(from);
    for (int i = 1; i <= steps; ++i) {
      canvas.PointerMove(from + (to - from) * (float(i) / float(steps)));
      list->Tick(1.0f / 60.0f);
    }
    canvas.PointerUp(to);
  }

  Canvas canvas;
  std::shared_ptr<ScrollView> list;
  std::shared_ptr<Button> button;
  int clicks = 0;
};

TEST_F(ScrollTest, ATapOnAButtonInTheListClicksAndAShortWobbleToo) {
  EXPECT_FLOAT_EQ(list->ViewportHeight(), 1000.0f);
  EXPECT_FLOAT_EQ(list->MaxScroll(), 2000.0f);
  const Vec2 at = ButtonCentre();
  canvas.PointerDown(at);
  canvas.PointerUp(at);
  EXPECT_EQ(clicks, 1);
  // Within the slop the press stays the button's.
  Drag(at, at + Vec2{0.0f, -Canvas::kDragSlop * 0.8f}, 4);
  EXPECT_EQ(clicks, 2);
  EXPECT_FLOAT_EQ(list->Scroll(), 0.0f);
}

TEST_F(ScrollTest, ADragFromAButtonMovesTheListWithTheFingerAndDoesNotClick) {
  const Vec2 at = ButtonCentre();
  canvas.PointerDown(at);
  canvas.PointerMove(at + Vec2{0.0f, -100.0f});
  // The content followed the whole way from the press, the slop included.
  EXPECT_FLOAT_EQ(list->Scroll(), 100.0f);
  EXPECT_TRUE(list->Dragging());
  EXPECT_FALSE(button->IsHeld());
  canvas.PointerMove(at + Vec2{0.0f, -300.0f});
  EXPECT_FLOAT_EQ(list->Scroll(), 300.0f);
  canvas.PointerMove(at + Vec2{0.0f, -250.0f});  // back a little
  EXPECT_FLOAT_EQ(list->Scroll(), 250.0f);
  canvas.PointerUp(at + Vec2{0.0f, -250.0f});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(list->Dragging());
  // The button moved up with the content.
  EXPECT_NEAR(ButtonCentre().y, at.y - 250.0f, 1e-3f);
}

TEST_F(ScrollTest, AFlickGlidesOnSlowsDownAndStopsAtTheEnd) {
  const Vec2 at{540.0f, 1000.0f};
  Drag(at, at + Vec2{0.0f, -400.0f}, 8);  // 400 px in 8 frames: 3000 px a second
  const float released = list->Scroll();
  EXPECT_NEAR(released, 400.0f, 1e-3f);
  EXPECT_GT(list->Speed(), 1000.0f);
  float last = released;
  float lastSpeed = list->Speed();
  for (int i = 0; i < 30; ++i) {
    list->Tick(1.0f / 60.0f);
    EXPECT_GE(list->Scroll(), last);
    EXPECT_LE(list->Speed(), lastSpeed);
    last = list->Scroll();
    lastSpeed = list->Speed();
  }
  EXPECT_GT(last, released + 200.0f) << "it glided on";
  for (int i = 0; i < 600 && list->Speed() != 0.0f; ++i) list->Tick(1.0f / 60.0f);
  EXPECT_EQ(list->Speed(), 0.0f) << "and came to rest";
  // A hard flick towards the end stops at the end, never past it.
  for (int i = 0; i < 3; ++i) Drag(at, at + Vec2{0.0f, -900.0f}, 3);
  for (int i = 0; i < 600; ++i) list->Tick(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(list->Scroll(), list->MaxScroll());
  EXPECT_EQ(list->Speed(), 0.0f);
}

TEST_F(ScrollTest, TheWheelMovesByStepsWithinTheEnds) {
  const Vec2 over{540.0f, 800.0f};
  EXPECT_TRUE(canvas.Wheel(over, -2.0f));  // towards the player: further down the list
  EXPECT_FLOAT_EQ(list->Scroll(), 2.0f * ScrollView::kWheelStep);
  EXPECT_TRUE(canvas.Wheel(ButtonCentre(), 1.0f)) << "a wheel over a button reaches its list";
  EXPECT_FLOAT_EQ(list->Scroll(), ScrollView::kWheelStep);
  canvas.Wheel(over, 50.0f);
  EXPECT_FLOAT_EQ(list->Scroll(), 0.0f);
  canvas.Wheel(over, -50.0f);
  EXPECT_FLOAT_EQ(list->Scroll(), list->MaxScroll());
  EXPECT_FALSE(canvas.Wheel({540.0f, 100.0f}, -1.0f)) << "nothing to scroll above the list";
}

TEST_F(ScrollTest, AShorterContentOrATallerWindowPullsTheScrollBackInside) {
  list->SetScroll(5000.0f);
  EXPECT_FLOAT_EQ(list->Scroll(), 2000.0f);
  list->SetContentHeight(2510.0f);  // a card left the list
  EXPECT_FLOAT_EQ(list->Scroll(), 1510.0f);
  list->SetViewportHeight(2600.0f);
  EXPECT_FLOAT_EQ(list->MaxScroll(), 0.0f);
  EXPECT_FLOAT_EQ(list->Scroll(), 0.0f);
  EXPECT_FLOAT_EQ(list->content()->anchoredPosition().y, 0.0f);
}

TEST_F(ScrollTest, TheWindowIsItsLaidOutHeightWhateverScaleAParentIsShownAt) {
  auto holder = canvas.Add<Widget>();
  holder->rect = RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 900.0f});
  holder->SetScale(0.6f);  // a card popping in
  auto inner = holder->Add<ScrollView>();
  inner->rect = RectTransform::Stretch(50.0f);
  inner->Fit(canvas);
  EXPECT_FLOAT_EQ(inner->ViewportHeight(), 800.0f);
  EXPECT_NEAR(canvas.WidgetRectOnCanvas(*inner).Size().y, 480.0f, 1e-3f);
}

}  // namespace
}  // namespace eng
