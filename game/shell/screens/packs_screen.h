#pragma once
// The packs screen, over the menu: the sky, a bar along the top (back to the menu, the title,
// the coin balance), three tabs that jump to the list's parts (coins and boosters, the special
// offers, the free rewards), and the list itself, which scrolls under a finger or the mouse
// wheel. The list's cards are the packs' own (PacksManager fills `list->content()`); the screen
// flow shows and hides the screen.
#include <functional>
#include <memory>

#include "engine/ui/scroll_view.h"

namespace eng {
class Button;
class Text;
class Widget;
}  // namespace eng

namespace tripile {

class PacksScreen {
 public:
  // The list is as wide as the reference canvas; the cards stand in it this wide.
  static constexpr float kCardWidth = 1000.0f;
  static constexpr float kListTop = 330.0f;  // below the bar and the tabs

  PacksScreen() = default;
  ~PacksScreen();

  // Creates the screen under `parent`, hidden.
  void Build(eng::Widget& parent);
  void Show();
  void Hide();
  bool IsShown() const;
  // The balance in the top bar; unchanged values are not written again.
  void SetCoins(int coins);

  // Set by the owner.
  std::function<void()> onBack;
  std::function<void()> onShopTab, onStarterTab, onFreeTab;

  std::shared_ptr<eng::Widget> root;
  std::shared_ptr<eng::ScrollView> list;
  std::shared_ptr<eng::Button> backButton;
  std::shared_ptr<eng::Button> shopTab, starterTab, freeTab;
  std::shared_ptr<eng::Text> coinsText;

 private:
  static void Run(const std::function<void()>& handler);
  int shownCoins_ = -1;
};

}  // namespace tripile
