#pragma once
// The pause card of a level: resume, or retry the level.
#include <functional>

#include "game/shell/view.h"

namespace tripile {

class PausePopup : public ui::PopupView {
 public:
  struct Handlers {
    std::function<void()> onResume;
    std::function<void()> onRetry;
  };
  PausePopup(eng::Widget& parent, eng::TweenManager& tweens, Handlers handlers);
};

}  // namespace tripile
