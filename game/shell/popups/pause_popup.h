#pragma once
// The pause screen of a level: resume, restart, or go home. Restart and home may cost a life, so
// the flow decides what they lead to (the life warning, or straight on).
#include <functional>
#include <memory>

#include "game/shell/popup_base.h"

namespace eng {
class Button;
class Widget;
}  // namespace eng

namespace tripile {

struct Services;

class PausePopup : public ui::PlainPopup {
 public:
  explicit PausePopup(Services& services);

  void Build(eng::Widget& parent);

  std::shared_ptr<eng::Button> resumeButton;
  std::shared_ptr<eng::Button> restartButton;
  std::shared_ptr<eng::Button> homeButton;

  // Set by the screen flow. Resume closes the pause screen first, then runs onResume (the
  // countdown and the touches come back); restart and home only call their handler.
  std::function<void()> onResume, onRestart, onHome;
};

}  // namespace tripile
