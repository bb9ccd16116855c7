#pragma once
// An invisible widget that takes every press over its rectangle and reports it the moment the
// pointer goes down: a scene that reacts to a tap anywhere (the level chest) stretches one over
// the screen and names it, so tools and tests press it by id like any control.
#include <functional>

#include "engine/ui/widget.h"

namespace tripile::ui {

class TapArea : public eng::Widget {
 public:
  std::function<void()> onPress;
  // A control, not a dimmer: it takes the pointer without blocksPointer, so the list of what is
  // on screen names it.
  bool TakesPointer() const override { return true; }

 protected:
  void OnPointerDown(const eng::PointerEvent& /*e*/) override {
    if (onPress) onPress();
  }
};

}  // namespace tripile::ui
