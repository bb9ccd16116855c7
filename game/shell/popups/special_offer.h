#pragma once
// The special offer, shown once in a run when the player comes back to the menu early on: a
// friendly card with a bundle of coins and a button to get it.
#include <functional>
#include <memory>

#include "game/shell/popup_base.h"

namespace eng {
class Button;
class Widget;
}  // namespace eng

namespace tripile {

struct Services;

class SpecialOffer : public ui::PlainPopup {
 public:
  explicit SpecialOffer(Services& services);

  void Build(eng::Widget& parent);

  std::shared_ptr<eng::Button> getButton;
  std::shared_ptr<eng::Button> closeButton;

  // Set by the screen flow: "Get it" leads to the packs. Until a handler is set the button
  // closes the card. Close hides the card, then runs onClose if set.
  std::function<void()> onGet, onClose;
};

}  // namespace tripile
