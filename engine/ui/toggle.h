#pragma once
// An on/off switch: a pill track, green when on, with a round knob at the side of its state.
// A tap flips it; onValueChanged hears every change of isOn made by a tap or by SetIsOn.
#include <functional>
#include <vector>

#include "engine/ui/selectable.h"

namespace eng {

class Toggle : public Selectable {
 public:
  explicit Toggle(bool isOn = false);

  Color onColor = ui_style::kOnColor;
  Color offColor = ui_style::kTrackColor;
  Color knobColor{1.0f};
  DropShadow knobShadow;
  std::vector<std::function<void(bool)>> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  // The knob's circle in layout space, for a track drawn in `track`.
  Rect KnobRect(const Rect& track) const;

  void Draw(DrawContext& ctx) const override;

 protected:
  void OnClick() override { SetIsOn(!isOn_); }

 private:
  bool isOn_ = false;
};

}  // namespace eng
