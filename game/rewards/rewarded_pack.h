#pragma once
// One pack offer of the lists: what it holds, the labels that show it, and the grant. Granting
// reports the purchase, then either removes ads (and nothing else) or adds its coins, its
// boosters and a period of infinite lives; the starter pack is sold once and leaves the lists
// for good. Every amount is added within the 32-bit range, never wrapping round.
//
// The values are the scene's (content/packs.cpp); the labels and objects are its card's.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/packs.h"
#include "game/data/store_keys.h"

namespace eng {
class Text;
class Widget;
}  // namespace eng

namespace tripile {

struct Services;
class UIManager;
class LivesManager;
class BoosterManager;
class PacksManager;

class RewardedPack {
 public:
  // The height a starter offer takes in its list, its spacing included.
  static constexpr int kStarterListHeight = 490;

  RewardedPack(Services& services, const content::PackOffer& offer);

  // The offer's values, set in the scene.
  std::string name;  // the offer's object name: the item of "Item_Purchased"
  bool removeAds = false;
  bool onlyMoney = false;
  bool isSterterPack = false;
  bool isSterterPackInMenu = false;
  int magnets = 0;
  int undos = 0;
  int mixes = 0;
  int freezes = 0;
  int money = 0;
  int minutesOfInfinite = 0;
  const std::array<std::string_view, keys::kBoosterCount> boosterKeys = keys::kBoosterNames;

  // The card: the offer's own object, the labels of its contents and the look of a removed-ads
  // offer. Any may be null.
  std::shared_ptr<eng::Widget> gameObject;
  std::shared_ptr<eng::Text> amountOfMagnets, amountOfUndo, amountOfMix, amountOfFreeze,
      amountOfMoney;
  std::shared_ptr<eng::Widget> doneLook;

  // Supplied when the scene is wired; any may be null.
  UIManager* uiManager = nullptr;
  LivesManager* _livesManager = nullptr;
  BoosterManager* boosterManager = nullptr;  // the level screen's stocks follow a grant
  PacksManager* packsManager = nullptr;      // the lists shrink when a starter pack goes
  // Runs when this starter offer leaves its list (the other list's offer goes too).
  std::function<void()> onStarterGone;

  // The offer's start: the removed-ads look, or the contents (and a starter pack already
  // granted leaves its list).
  void Start();
  void ShowContents();
  void GrantContents();
  // The starter offer has left its list for good.
  bool Gone() const { return gone_; }
  // Takes this starter offer off its list, once: the list shrinks and the offer hides.
  void LeaveList();

 private:
  void ShowDoneLook();
  void SendPurchased();

  Services& services_;
  bool gone_ = false;
};

}  // namespace tripile
