/*
 * Shows and hides a popup by switching its dimmer, which carries the card with it. Until MakeCard
 * has set `root`, Open returns false, Hide does nothing and IsShown is false.
 */
#include "game/shell/popup_base.h"

#include "engine/app/world.h"
#include "engine/ui/widget.h"
#include "game/scene/services.h"

namespace tripile::ui {

PopupBase::PopupBase(Services& services) : services_(services) {}

PopupBase::~PopupBase() {
  // Dropping the pointer alone would leave the dimmer among its parent's children.
  if (root && root->parent()) root->parent()->RemoveChild(*root);
}

void PopupBase::MakeCard(eng::Widget& parent, const std::string& name, eng::Vec2 cardSize,
                         const std::string& title, const std::string& message) {
  popup_ = MakePopup(parent, name, cardSize, title, message);
  root = popup_.root;
  card = popup_.card;
}

bool PopupBase::Open() {
  if (!root) return false;
  root->SetActive(true);
  PopIn(services_.world.tweens, card);
  return true;
}

void PopupBase::Hide() {
  if (root) root->SetActive(false);
}

bool PopupBase::IsShown() const { return root && root->active; }

void PlainPopup::Show() { Open(); }

}  // namespace tripile::ui
