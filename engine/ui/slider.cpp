/*
 * Maps a pointer position on the track to a value from 0 to 1 and shows it through the anchors of
 * the fill and handle. Each change goes through SetValueWithoutNotify, which clamps and calls
 * Place; SetValue adds the handlers.
 */
#include "engine/ui/slider.h"

namespace eng {

Slider::Slider(float value) : value_(glm::clamp(value, 0.0f, 1.0f)) {
  rect.sizeDelta = Vec2{640.0f, 36.0f};
  SetColor(ui_style::kTrackColor);
  cornerRadius = ui_style::kPill;
  fill_ = Add<UiImage>();
  fill_->name = "Fill";
  fill_->SetColor(ui_style::kAccentColor);
  fill_->cornerRadius = ui_style::kPill;
  handle_ = Add<UiImage>();
  handle_->name = "Handle";
  handle_->cornerRadius = ui_style::kPill;
  handle_->shadow.enabled = true;
  handle_->shadow.offset = Vec2{0.0f, 4.0f};
  handle_->shadow.blur = 12.0f;
  handle_->rect.sizeDelta = Vec2{72.0f};
  Place();
}

void Slider::SetValue(float v) {
  const float before = value_;
  SetValueWithoutNotify(v);
  // Compares after clamping, so dragging on past an end does not notify again.
  if (value_ == before) return;
  const auto handlers = onValueChanged;
  for (const auto& handler : handlers) {
    if (handler) handler(value_);
  }
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = glm::clamp(v, 0.0f, 1.0f);
  Place();
}

// Anchors are fractions of the track, so the children follow its size without another call.
void Slider::Place() {
  fill_->rect.anchorMin = Vec2{0.0f};
  fill_->rect.anchorMax = Vec2{value_, 1.0f};
  fill_->rect.sizeDelta = Vec2{0.0f};
  fill_->rect.anchoredPosition = Vec2{0.0f};
  handle_->rect.anchorMin = handle_->rect.anchorMax = Vec2{value_, 0.5f};
  handle_->rect.pivot = Vec2{0.5f};
  handle_->rect.anchoredPosition = Vec2{0.0f};
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e);
}

void Slider::OnPointerDrag(const PointerEvent& e) {
  Selectable::OnPointerDrag(e);
  SetFromPointer(e);
}

void Slider::SetFromPointer(const PointerEvent& e) {
  const float width = e.rectOnCanvas.Size().x;
  if (!interactable || width <= 0.0f) return;
  // On a track from x = 100, 640 wide, a pointer at 420 gives 0.5.
  SetValue((e.point.x - e.rectOnCanvas.min.x) / width);
}

}  // namespace eng
