#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/ui/canvas.h"

namespace eng {

ScrollView::ScrollView() {
  clipChildren = true;
  content_ = Add<Widget>();
  content_->name = "Content";
  content_->rect.anchorMin = {0.0f, 0.0f};
  content_->rect.anchorMax = {1.0f, 0.0f};
  content_->rect.pivot = {0.5f, 0.0f};
  content_->rect.sizeDelta = {0.0f, 0.0f};
  content_->rect.anchoredPosition = {0.0f, 0.0f};
}

void ScrollView::SetContentHeight(float height) {
  content_->rect.sizeDelta.y = std::max(height, 0.0f);
  SetScroll(scroll_);
}

void ScrollView::SetViewportHeight(float height) {
  viewport_ = std::max(height, 0.0f);
  if (scroll_ > MaxScroll()) {
    scroll_ = MaxScroll();
    Place();
  }
}

void ScrollView::Fit(const Canvas& canvas) {
  SetViewportHeight(canvas.WidgetLayoutRect(*this).Size().y);
}

float ScrollView::MaxScroll() const { return std::max(ContentHeight() - viewport_, 0.0f); }

void ScrollView::SetScroll(float y) {
  scroll_ = glm::clamp(y, 0.0f, MaxScroll());
  speed_ = 0.0f;
  Place();
}

void ScrollView::Place() { content_->rect.anchoredPosition.y = -scroll_; }

void ScrollView::Tick(float dt) {
  if (dt <= 0.0f) return;
  if (dragging_) {
    // The glide's speed is the finger's, smoothed over the last few frames.
    const float now = (scroll_ - lastScroll_) / dt;
    speed_ = speed_ * 0.5f + now * 0.5f;
    lastScroll_ = scroll_;
    return;
  }
  if (speed_ == 0.0f) return;
  const float before = scroll_;
  scroll_ = glm::clamp(scroll_ + speed_ * dt, 0.0f, MaxScroll());
  Place();
  speed_ *= std::exp(-kDeceleration * dt);
  // At an end, or slow enough to read: the glide stops.
  if (scroll_ == before || std::abs(speed_) < kStopSpeed) speed_ = 0.0f;
}

void ScrollView::OnPointerDown(const PointerEvent& e) {
  dragging_ = true;
  grabY_ = e.point.y;
  grabScroll_ = scroll_;
  lastScroll_ = scroll_;
  speed_ = 0.0f;
}

void ScrollView::OnPointerDrag(const PointerEvent& e) {
  if (!dragging_) return;
  // The content follows the finger: a finger moving up shows what lies further down.
  scroll_ = glm::clamp(grabScroll_ + (grabY_ - e.point.y), 0.0f, MaxScroll());
  Place();
}

void ScrollView::OnPointerUp(const PointerEvent& e) {
  if (dragging_) OnPointerDrag(e);
  dragging_ = false;
}

bool ScrollView::OnWheel(float notches) {
  // A notch away from the player (positive) goes back towards the top, as in every list.
  const float before = scroll_;
  SetScroll(scroll_ - notches * kWheelStep);
  return scroll_ != before || MaxScroll() > 0.0f;
}

}  // namespace eng
