#pragma once
// The thank-you panel after a pack is granted: a gift, a word of thanks and a button that closes
// it. What the pack held is already in the balance and the stocks behind it.
#include <functional>
#include <memory>

#include "game/shell/popup_base.h"

namespace eng {
class Button;
class Widget;
}  // namespace eng

namespace tripile {

struct Services;

class PackGrantedPopup : public ui::PlainPopup {
 public:
  explicit PackGrantedPopup(Services& services);

  void Build(eng::Widget& parent);

  std::shared_ptr<eng::Button> okButton;
};

}  // namespace tripile
