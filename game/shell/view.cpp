#include "game/shell/view.h"

#include "engine/tween/tween.h"

namespace tripile::ui {

View::View(std::shared_ptr<eng::Widget> root) : root_(std::move(root)) {}

View::~View() {
  if (root_ && root_->parent()) root_->parent()->RemoveChild(*root_);
}

void View::Show() { root_->SetActive(true); }
void View::Hide() { root_->SetActive(false); }

eng::Widget* View::Control(std::string_view id) const {
  for (const auto& c : controls_)
    if (c->name == id) return c.get();
  return nullptr;
}

PopupView::PopupView(eng::Widget& parent, eng::TweenManager& tweens, const std::string& name,
                     eng::Vec2 cardSize, const std::string& title, const std::string& message)
    : PopupView(tweens, MakePopup(parent, name, cardSize, title, message)) {}

PopupView::PopupView(eng::TweenManager& tweens, Popup parts)
    : View(parts.root), tweens_(tweens), parts_(std::move(parts)) {}

void PopupView::Show() {
  View::Show();
  // The card grows in with a small overshoot; the tween dies with the card.
  eng::Panel* c = parts_.card.get();
  c->SetScale(0.6f);
  std::weak_ptr<const void> life = parts_.card;
  tweens_
      .Float(
          life, [c] { return c->scale().x; }, [c](float s) { c->SetScale(s); }, 1.0f, 0.3f)
      .SetEase(eng::Ease::OutBack);
}

}  // namespace tripile::ui
