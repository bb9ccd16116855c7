#pragma once
// The rescue offer of a lost level: clear the bar (offer 1, the bar is full) or 60 more seconds
// (offer 0, the time is up), or retry the level.
#include <functional>
#include <memory>

#include "game/shell/view.h"

namespace eng {
class Button;
}

namespace tripile {

class RescuePopup : public ui::PopupView {
 public:
  struct Handlers {
    std::function<void()> onRescue;
    std::function<void()> onRetry;
  };
  RescuePopup(eng::Widget& parent, eng::TweenManager& tweens, Handlers handlers);

  // Shows the offer's texts; the offer stays readable until the popup is hidden.
  void ShowOffer(int offer);
  void Hide() override;
  int offer() const { return offer_; }  // -1 while hidden

  const std::shared_ptr<eng::Button>& rescueButton() const { return rescue_; }
  const std::shared_ptr<eng::Button>& retryButton() const { return retry_; }

 private:
  std::shared_ptr<eng::Button> rescue_;
  std::shared_ptr<eng::Button> retry_;
  int offer_ = -1;
};

}  // namespace tripile
