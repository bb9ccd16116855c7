#pragma once
// One booster button of the level screen: its picture, the stock badge, and while the player has
// not reached its level, a half transparent look with the level it opens at. A press spends one
// booster when the button holds some and may be used now; BoosterManager carries out the use.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/rect_transform.h"
#include "game/data/booster_type.h"

namespace eng {
class Button;
class Text;
class Widget;
}  // namespace eng

namespace tripile {

struct Services;

class Booster {
 public:
  // Reads the stock; a booster whose first stock was never given gets it now, once
  // (BoosterStock::kFirstStock).
  Booster(Services& services, BoosterType name, int levelToOpen);

  // Creates the button (control id "Booster" + name) in `parent` at `rect`; a tap runs
  // `onPress`, which is the manager's use of this booster.
  void Build(eng::Widget& parent, const eng::RectTransform& rect, std::function<void()> onPress);

  BoosterType _boosterName;
  int levelToOpen;  // counted from 1, as the player reads levels
  int stock = 0;
  bool usable = false;

  std::shared_ptr<eng::Button> button;
  std::shared_ptr<eng::Widget> badge;
  std::shared_ptr<eng::Text> _amountText;
  std::shared_ptr<eng::Widget> _boosterImage;
  std::shared_ptr<eng::Text> _unlockAtLvl;

  // Locked or open by the stored level; open shows the stored stock.
  void RefreshView();
  // An open button's badge follows the stored stock: a grant made anywhere (the shop, a pack, a
  // reward, the testers' panel) shows as soon as it is stored. Cheap when nothing changed.
  void ShowStoredStock();
  // The button's own part of a press: spends one of the stored stock when it can, so a grant
  // stored since the badge was drawn is spent from, never written over. Returns whether one
  // was spent.
  bool SpendOne();
  bool Locked() const;
  std::string ControlId() const;

 private:
  int StoredStock() const;
  Services& services_;
};

}  // namespace tripile
