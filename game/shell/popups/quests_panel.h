#pragma once
// The quests panel, opened from the menu: a card per quest with its title ("Win levels: 10"), a
// progress bar with the count over the target, and on the right the chest it is counting towards
// or, once the target is reached, the claim button. The cards' logic is their QuestItem
// (game/rewards/quest_item.h); this view makes the widgets and hands them over.
#include <functional>
#include <memory>

#include "game/shell/popup_base.h"

namespace eng {
class Button;
class Widget;
}  // namespace eng

namespace tripile {

class QuestItem;
struct Services;

class QuestsPanel : public ui::PlainPopup {
 public:
  static constexpr float kCardHeight = 230.0f;
  static constexpr float kCardSpacing = 260.0f;

  explicit QuestsPanel(Services& services);

  void Build(eng::Widget& parent);
  // Makes the next card for `quest` and gives it its parts; the card grows the panel.
  void AddCard(QuestItem& quest);

  // The dimmer (`root`) is named "Quests".
  std::shared_ptr<eng::Button> closeButton;
  // Close hides the panel, then runs onClose if set.
  std::function<void()> onClose;

 private:
  void Fit();
  int cards_ = 0;
};

}  // namespace tripile
