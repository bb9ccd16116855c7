/*
 * Sets up a labelled button's default look and runs its handlers when clicked. The pressed look is
 * not stored: the feedback methods derive it from IsHeld whenever the canvas asks.
 */
#include "engine/ui/button.h"

namespace eng {

Button::Button(std::string label) {
  rect.sizeDelta = Vec2{420.0f, 140.0f};
  SetColor(ui_style::kAccentColor);
  cornerRadius = ui_style::kCornerRadius * 1.5f;
  shadow.enabled = true;
  shadow.offset = Vec2{0.0f, 12.0f};
  shadow.blur = 24.0f;
  bevel = 10.0f;
  label_ = Add<Text>(std::move(label));
  label_->name = "Label";
  label_->rect = RectTransform::Stretch(16.0f);
  label_->fontSize = ui_style::kButtonTextSize;
  label_->bold = true;
  label_->wrap = false;
  label_->autoShrink = true;
  label_->SetColor(ui_style::kLabelColor);
  label_->shadow.enabled = true;
  label_->shadow.offset = Vec2{0.0f, 3.0f};
  label_->shadow.color = Color{0.0f, 0.0f, 0.0f, 0.22f};
}

void Button::Click() {
  if (!interactable) return;
  // A handler may clear or refill the list (a popup closing itself): run the list as it was.
  const auto handlers = onClick;
  for (const auto& handler : handlers) {
    // Calling an empty std::function would throw, so empty entries are skipped.
    if (handler) handler();
  }
}

// The canvas uses this scale for hit tests as well as drawing, so the touch area shrinks with the
// button.
Vec2 Button::FeedbackScale() const { return IsHeld() ? Vec2{ui_style::kPressedScale} : Vec2{1.0f}; }

Color Button::FeedbackTint() const {
  return IsHeld() ? ui_style::kPressedTint : Selectable::FeedbackTint();
}

}  // namespace eng
