/*
 * Tracks a press from pointer down to up and calls OnClick if it ends inside while still
 * interactable.
 */
#include "engine/ui/selectable.h"

namespace eng {

Color Selectable::FeedbackTint() const {
  return interactable ? Color{1.0f} : ui_style::kDisabledTint;
}

float Selectable::FeedbackSaturation() const {
  return interactable ? 1.0f : ui_style::kDisabledSaturation;
}

void Selectable::OnPointerDown(const PointerEvent& e) {
  pressed_ = interactable;
  over_ = e.inside;
}

void Selectable::OnPointerDrag(const PointerEvent& e) { over_ = e.inside; }

void Selectable::OnPointerUp(const PointerEvent& e) {
  const bool click = pressed_ && e.inside && interactable;
  // Cleared before OnClick, so that IsHeld is already false inside it.
  pressed_ = false;
  over_ = false;
  if (click) OnClick();
}

}  // namespace eng
