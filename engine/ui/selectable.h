#pragma once
// The part all controls share: an image that takes the pointer, an `interactable` flag that greys
// the control out and ignores it when off, and the press state. A press becomes a click only when
// it is released over the same control.
#include "engine/ui/ui_image.h"

namespace eng {

class Selectable : public UiImage {
 public:
  bool interactable = true;

  // Pressed and the pointer still over the control.
  bool IsHeld() const { return pressed_ && over_; }

  bool TakesPointer() const override { return true; }
  Color FeedbackTint() const override;
  float FeedbackSaturation() const override;

 protected:
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  virtual void OnClick() {}

 private:
  bool pressed_ = false;
  bool over_ = false;
};

}  // namespace eng
