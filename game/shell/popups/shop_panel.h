#pragma once
// The coin shop panel, opened when the player lacks coins for something: the balance, and a
// content area below it for what the shop sells (its packs join in a later step and size the
// area through SetContentHeight).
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

class ShopPanel : public ui::PlainPopup {
 public:
  explicit ShopPanel(Services& services);

  void Build(eng::Widget& parent);
  // The balance line, "Your balance: 120 coins"; the screen flow feeds it every frame.
  void SetBalance(int coins);
  // Makes room for the shop's offers: the content area becomes this tall and the card grows.
  void SetContentHeight(float height);

  std::shared_ptr<eng::Widget> content;  // the area for the shop's offers, full card width
  std::shared_ptr<eng::Text> yourBalance;
  std::shared_ptr<eng::Button> closeButton;

  // Close hides the panel, then runs onClose if set.
  std::function<void()> onClose;

 private:
  ui::CoinAmount balance_;
  int shownBalance_ = -1;
};

}  // namespace tripile
