/*
 * Shows and hides a whole screen through its one root widget, which leaves its parent when the
 * view is destroyed.
 */
#include "game/shell/view.h"

namespace tripile::ui {

View::View(std::shared_ptr<eng::Widget> root) : root_(std::move(root)) {}

View::~View() {
  if (root_ && root_->parent()) root_->parent()->RemoveChild(*root_);
}

void View::Show() { root_->SetActive(true); }
void View::Hide() { root_->SetActive(false); }

eng::Widget* View::Control(std::string_view id) const {
  // With duplicate ids, the first one registered wins.
  for (const auto& c : controls_)
    if (c->name == id) return c.get();
  return nullptr;
}

}  // namespace tripile::ui
