#pragma once
// The common shape of every screen and popup: one class in its own file (screens under
// game/shell/screens/, popups under game/shell/popups/), built from the UI kit, with
//   - a root widget that is shown and hidden as a whole (Show, Hide, IsShown),
//   - a name (the root's widget name: "LevelScreen", "Victory", ...),
//   - its controls registered by a stable id, which is the widget's `name` ("NextButton"): ids
//     are unique across the game's UI, so a tool can list what is on screen and press a control
//     by id (Controls, Control),
//   - handlers passed in by the screen flow, which keeps the flow itself.
//
//   class LevelScreen : public ui::View { ... };
//
// Popups share their own base, ui::PopupBase (game/shell/popup_base.h): the UI kit's dimmer and
// card, built later by Build, with the card's pop-in on show.
//
// The screen flow owns each view (std::unique_ptr), calls Show and Hide, and asks IsShown.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/widget.h"
#include "game/shell/ui_kit.h"

namespace tripile::ui {

class View {
 public:
  virtual ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  const std::string& name() const { return root_->name; }
  eng::Widget& root() const { return *root_; }
  virtual void Show();
  virtual void Hide();
  bool IsShown() const { return root_->active; }

  // Every control the player can press or read, in the order built, by its id (its name).
  const std::vector<std::shared_ptr<eng::Widget>>& Controls() const { return controls_; }
  eng::Widget* Control(std::string_view id) const;
  template <typename T>
  T* ControlAs(std::string_view id) const {
    return dynamic_cast<T*>(Control(id));
  }

 protected:
  // The root is made by the derived class (a screen's full-screen widget, a popup's dimmer).
  explicit View(std::shared_ptr<eng::Widget> root);
  template <typename W>
  std::shared_ptr<W> AddControl(std::shared_ptr<W> control) {
    controls_.push_back(control);
    return control;
  }

 private:
  std::shared_ptr<eng::Widget> root_;
  std::vector<std::shared_ptr<eng::Widget>> controls_;
};

}  // namespace tripile::ui
