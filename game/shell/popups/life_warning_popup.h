#pragma once
// The warning over the pause screen that leaving the level now costs a life: restart or go home
// anyway, or keep playing.
#include <functional>
#include <memory>

#include "game/shell/popup_base.h"

namespace eng {
class Button;
class Widget;
}  // namespace eng

namespace tripile {

struct Services;

class LifeWarningPopup : public ui::PlainPopup {
 public:
  explicit LifeWarningPopup(Services& services);

  void Build(eng::Widget& parent);

  std::shared_ptr<eng::Button> restartButton;
  std::shared_ptr<eng::Button> homeButton;
  std::shared_ptr<eng::Button> cancelButton;

  // Set by the screen flow: the confirmed restart and home (the flow closes this warning and
  // the pause screen when it goes ahead). Cancel closes the warning, then runs onCancel if set;
  // the pause screen stays.
  std::function<void()> onRestart, onHome, onCancel;
};

}  // namespace tripile
