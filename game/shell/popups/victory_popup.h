#pragma once
// The victory popup of a won level: "You won", the level that was completed, and the button to
// the next level.
#include <functional>
#include <memory>

#include "game/shell/view.h"

namespace eng {
class Button;
}

namespace tripile {

class VictoryPopup : public ui::PopupView {
 public:
  struct Handlers {
    std::function<void()> onNext;
  };
  VictoryPopup(eng::Widget& parent, eng::TweenManager& tweens, Handlers handlers);

  // Shows the popup for the level with this index (the text shows it plus one).
  void ShowFor(int levelIndex);
  const std::shared_ptr<eng::Button>& nextButton() const { return next_; }

 private:
  std::shared_ptr<eng::Button> next_;
};

}  // namespace tripile
