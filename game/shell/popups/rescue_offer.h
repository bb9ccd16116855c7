#pragma once
// The rescue offered when a level is lost, paid in coins: clear the full bar (offer 1) or 60 more
// seconds when time ran out (offer 0). One card serves both offers; "Give up" closes it and leads
// on to the lose popup.
#include <functional>
#include <memory>

#include "game/shell/popup_base.h"

namespace eng {
class Button;
class Text;
class Widget;
}  // namespace eng

namespace tripile {

struct Services;

class RescueOffer : public ui::PopupBase {
 public:
  static constexpr int kAddTimeOffer = 0;
  static constexpr int kClearBarOffer = 1;

  explicit RescueOffer(Services& services);

  // Builds the card under `parent`, hidden.
  void Build(eng::Widget& parent);
  // Shows the offer: 1 clears the bar, anything else adds time.
  void Show(int offer);
  // The offer on show (or last shown).
  int Offer() const { return offer_; }

  std::shared_ptr<eng::Button> payButton;
  std::shared_ptr<eng::Button> giveUpButton;
  std::shared_ptr<eng::Text> price;

  // Set by the screen flow: the two paid rescues (each checks the coins, opening the shop when
  // they lack, and closes the offer when paid), and what follows giving up (the lose popup).
  std::function<void()> onClearBar, onAddTime, onGiveUp;

 private:
  void Pay();
  void GiveUp();

  ui::CoinAmount price_;
  std::shared_ptr<eng::Widget> barPicture_;
  std::shared_ptr<eng::Widget> clockPicture_;
  int offer_ = kClearBarOffer;
};

}  // namespace tripile
