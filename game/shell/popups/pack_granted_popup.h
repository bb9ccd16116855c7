#pragma once
// The thank-you panel after a pack is granted: a gift, a word of thanks and a button that closes
// it. What the pack held is already in the balance and the stocks behind it.
#include <functional>
#include <memory>

#include "game/shell/ui_kit.h"

namespace eng {
class Button;
class Widget;
}  // namespace eng

namespace tripile {

struct Services;

class PackGrantedPopup {
 public:
  explicit PackGrantedPopup(Services& services);
  ~PackGrantedPopup();

  void Build(eng::Widget& parent);
  void Show();
  void Hide();
  bool IsShown() const;

  std::shared_ptr<eng::Widget> root;  // the dimmer
  std::shared_ptr<eng::Widget> card;
  std::shared_ptr<eng::Button> okButton;

 private:
  Services& services_;
  ui::Popup popup_;
};

}  // namespace tripile
