#pragma once
// The sheet that confirms a purchase with money: the offer's name, its price as the store shows
// it, Confirm and Cancel. While the store answers, Confirm is not usable and the sheet says so;
// a purchase that did not go through says that too and may be confirmed again.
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

class PurchaseSheet : public ui::PopupBase {
 public:
  explicit PurchaseSheet(Services& services);

  void Build(eng::Widget& parent);
  void Show(const std::string& title, const std::string& price);
  // The store is answering: Confirm waits.
  void SetWaiting(bool waiting);
  void ShowFailed();

  std::shared_ptr<eng::Text> title, price, status;
  std::shared_ptr<eng::Button> confirmButton, cancelButton;

  std::function<void()> onConfirm, onCancel;
};

}  // namespace tripile
