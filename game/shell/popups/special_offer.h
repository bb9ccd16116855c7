#pragma once
// The special offer, shown once in a run when the player comes back to the menu early on: a
// friendly card with a bundle of coins and a button to get it.
#include <functional>
#include <memory>

#include "game/shell/ui_kit.h"

namespace eng {
class Button;
class Widget;
}  // namespace eng

namespace tripile {

struct Services;

class SpecialOffer {
 public:
  explicit SpecialOffer(Services& services);
  ~SpecialOffer();

  void Build(eng::Widget& parent);
  void Show();
  void Hide();
  bool IsShown() const;

  std::shared_ptr<eng::Widget> root;  // the dimmer
  std::shared_ptr<eng::Widget> card;
  std::shared_ptr<eng::Button> getButton;
  std::shared_ptr<eng::Button> closeButton;

  // Set by the screen flow: "Get it" leads to the packs. Until a handler is set the button
  // closes the card. Close hides the card, then runs onClose if set.
  std::function<void()> onGet, onClose;

 private:
  Services& services_;
  ui::Popup popup_;
};

}  // namespace tripile
