#pragma once
// A value from 0 to 1 shown as a pill track with a fill from the left and a round handle.
// Pressing or dragging along an interactable slider sets the value; a non-interactable one
// with the handle hidden is a progress bar.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/selectable.h"

namespace eng {

class Slider : public Selectable {
 public:
  explicit Slider(float value = 0.0f);

  std::vector<std::function<void(float)>> onValueChanged;

  float value() const { return value_; }
  // Clamps to 0..1; handlers run when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  const std::shared_ptr<UiImage>& fill() const { return fill_; }
  const std::shared_ptr<UiImage>& handle() const { return handle_; }

  // A slider that is not interactable is a progress bar, and keeps its colours.
  Color FeedbackTint() const override { return Color{1.0f}; }
  float FeedbackSaturation() const override { return 1.0f; }

 protected:
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;

 private:
  void SetFromPointer(const PointerEvent& e);
  void Place();

  float value_ = 0.0f;
  std::shared_ptr<UiImage> fill_;
  std::shared_ptr<UiImage> handle_;
};

}  // namespace eng
