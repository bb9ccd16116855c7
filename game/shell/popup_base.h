#pragma once
// What every popup built on the UI kit's card shares: the dimmer (`root`) and its card, made
// hidden by Build through MakeCard, shown with the card's pop-in and hidden as a whole, and taken
// out of the widget tree when the popup goes. A popup keeps only what is its own: its widgets,
// its handlers and what it does on show.
//
//   class PausePopup : public ui::PlainPopup {
//    public:
//     explicit PausePopup(Services& services) : PlainPopup(services) {}
//     void Build(eng::Widget& parent) {
//       MakeCard(parent, "PauseScene", {860.0f, 1010.0f}, Tr("pause.card.title"), "");
//       resumeButton = ui::MakeButton(*card, "PauseResume", ui::FromTop(0.0f, 470.0f, size), ...);
//     }
//   };
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "game/shell/ui_kit.h"

namespace eng {
class Widget;
}

namespace tripile {
struct Services;
}

namespace tripile::ui {

class PopupBase {
 public:
  virtual ~PopupBase();
  PopupBase(const PopupBase&) = delete;
  PopupBase& operator=(const PopupBase&) = delete;

  // Virtual for a popup that tidies up as it closes (ends its routines, lets go of the keyboard).
  virtual void Hide();
  bool IsShown() const;

  std::shared_ptr<eng::Widget> root;  // the dimmer
  std::shared_ptr<eng::Widget> card;

 protected:
  explicit PopupBase(Services& services);
  // Makes the dimmer and its card under `parent`, hidden, and sets `root` and `card`.
  void MakeCard(eng::Widget& parent, const std::string& name, eng::Vec2 cardSize,
                const std::string& title, const std::string& message);
  // Shows the dimmer and pops the card in; false (and nothing shown) before the popup is built.
  bool Open();

  Services& services_;
  Popup popup_;
};

// A popup shown as it was built: Show only opens it. Virtual for a popup that does more on show.
class PlainPopup : public PopupBase {
 public:
  virtual void Show();

 protected:
  using PopupBase::PopupBase;
};

}  // namespace tripile::ui
