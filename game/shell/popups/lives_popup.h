#pragma once
// The popups that sell lives for coins: one life, or a refill to the most a player can hold. The
// same card serves two moments, each its own instance with its own control ids:
//   NoLives  (noLivesPopup): a level cannot start, no lives are left;
//   AddLives (AddLives):     a replay is refused, too few lives are left.
// Both show the countdown to the next life, which the screen flow feeds every frame.
#include <functional>
#include <memory>
#include <string>

#include "game/shell/popup_base.h"

namespace eng {
class Button;
class Text;
class Widget;
}  // namespace eng

namespace tripile {

struct Services;

class LivesPopup : public ui::PlainPopup {
 public:
  enum class Mode { NoLives, AddLives };

  LivesPopup(Services& services, Mode mode);

  void Build(eng::Widget& parent);
  // The lives display's countdown ("09:41"); shown as "Next life in 09:41".
  void SetCountdown(const std::string& timerText);

  const Mode mode;
  // "NoLives" or "AddLives": the first part of every control id of this instance.
  const std::string idPrefix;

  std::shared_ptr<eng::Button> buyOneButton;
  std::shared_ptr<eng::Button> refillButton;
  std::shared_ptr<eng::Button> closeButton;
  std::shared_ptr<eng::Text> countdown;

  // Set by the screen flow: one life for 100 coins, a refill for 400 (each opens the shop when
  // coins lack). Close hides the popup, then runs onClose if set.
  std::function<void()> onBuyOne, onRefill, onClose;

 private:
  // One offer's tile: its hearts, its label and its price button.
  void Offer(float x, const std::string& name, int hearts, const std::string& label);
};

}  // namespace tripile
