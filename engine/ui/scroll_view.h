#pragma once
// A vertical list that scrolls: a viewport that cuts its children to its rectangle, and one
// `content` child as wide as the viewport, anchored at its top, whose height the owner sets. A
// finger dragged over the list (also from a button in it: the canvas hands a drag that has moved
// far enough to the list, and the button's press is cancelled) moves the content with it and,
// let go, glides on and slows down; the mouse wheel moves it by steps. The scroll position is
// how far the content's top lies above the viewport's top: 0 at the top, at most the content's
// height less the viewport's.
//
// The owner calls Tick every frame (the glide) and Fit when the viewport may have changed size
// (the canvas has no layout pass of its own).
#include <memory>

#include "engine/ui/widget.h"

namespace eng {

class Canvas;

class ScrollView : public Widget {
 public:
  static constexpr float kWheelStep = 160.0f;   // canvas pixels per wheel notch
  static constexpr float kDeceleration = 4.0f;  // the glide's speed falls by e every 1/4 s
  static constexpr float kStopSpeed = 20.0f;    // canvas pixels per second: the glide ends

  ScrollView();

  const std::shared_ptr<Widget>& content() const { return content_; }
  float ContentHeight() const { return content_->rect.sizeDelta.y; }
  void SetContentHeight(float height);
  float ViewportHeight() const { return viewport_; }
  void SetViewportHeight(float height);
  // Reads the viewport's height from where the canvas lays it out.
  void Fit(const Canvas& canvas);

  float Scroll() const { return scroll_; }
  float MaxScroll() const;
  // Clamped to 0..MaxScroll; ends a glide.
  void SetScroll(float y);
  bool Dragging() const { return dragging_; }
  float Speed() const { return speed_; }

  void Tick(float dt);

  bool TakesPointer() const override { return true; }
  bool TakesDrag() const override { return true; }

 protected:
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  bool OnWheel(float notches) override;

 private:
  void Place();

  std::shared_ptr<Widget> content_;
  float viewport_ = 0.0f;
  float scroll_ = 0.0f;
  float speed_ = 0.0f;  // canvas pixels per second, positive towards the end of the list
  bool dragging_ = false;
  float grabY_ = 0.0f;       // where the finger went down
  float grabScroll_ = 0.0f;  // the scroll position then
  float lastScroll_ = 0.0f;  // at the last Tick while dragging
};

}  // namespace eng
