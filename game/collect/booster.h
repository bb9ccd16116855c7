#pragma once
// One booster button of the level screen: its picture, the stock badge, and while the player has
// not reached its level, a half transparent look with the level it opens at. A press spends one
// booster when the button holds some and may be used now; BoosterManager carries out the use.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/rect_transform.h"

namespace eng {
class Button;
class Text;
class Widget;
}  // namespace eng

namespace tripile {

struct Services;

// The names of the values are the store keys of the stocks.
enum class BoosterType { None = 0, Magnet = 1, Undo = 2, Mix = 3, Freeze = 4 };

// 0 to 3 in the order Magnet, Undo, Mix, Freeze; -1 for None.
inline int BoosterIndex(BoosterType t) { return static_cast<int>(t) - 1; }

class Booster {
 public:
  // Reads the stock; a booster whose first stock was never given gets it now, once: 4.
  Booster(Services& services, BoosterType name, int levelToOpen);
  static constexpr int kFirstStock = 4;

  // Creates the button (control id "Booster" + name) in `parent` at `rect`; a tap runs
  // `onPress`, which is the manager's use of this booster.
  void Build(eng::Widget& parent, const eng::RectTransform& rect, std::function<void()> onPress);

  BoosterType _boosterName;
  int levelToOpen;  // counted from 1, as the player reads levels
  int stock = 0;
  bool usable = false;
  // Whether the last press spent a booster; one value for all buttons.
  static bool UseBooseter;
  static void ResetShared() { UseBooseter = false; }

  std::shared_ptr<eng::Button> button;
  std::shared_ptr<eng::Widget> badge;
  std::shared_ptr<eng::Text> _amountText;
  std::shared_ptr<eng::Widget> _boosterImage;
  std::shared_ptr<eng::Text> _unlockAtLvl;

  // Locked or open by the stored level; open shows the stored stock.
  void RefreshView();
  // The stock read again from the store (a grant outside the level screen changed it); the
  // lock and whether the button may be used stay as they are.
  void RefreshStock();
  // The button's own part of a press: spends one when it can.
  void UseBooster();
  bool Locked() const;
  std::string ControlId() const;

 private:
  Services& services_;
};

}  // namespace tripile
