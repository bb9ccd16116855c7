#pragma once
// The packs: the list of offers on the packs screen (opened from the menu) and in the shop panel
// (during a level), the grant of an offer by its place in the list, the two cooldowns (the free
// pack after its rewarded ad, the booster deal after it is paid) and the jumps to the list's
// parts. Offers that cost money are confirmed on a sheet with their price and bought through the
// store of purchases (eng::PurchaseService); the grant follows the store's answer.
//
// The screen flow builds the views in its stacking order (BuildScreen over the menu,
// BuildInLevelList into the shop panel, BuildPopups over the popups), shows and hides the screen,
// starts the free pack's cooldown when its ad is presented and calls OnResume when the app comes
// back from the background.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/rewards/pack_timer.h"
#include "game/rewards/rewarded_pack.h"
#include "game/rewards/starter_item.h"

namespace eng {
class Container;
class ScrollView;
class Widget;
enum class PurchaseOutcome;
}  // namespace eng

namespace tripile {

struct Services;
class UIManager;
class LivesManager;
class ShopManager;
class BoosterManager;
class PacksScreen;
class ShopPanel;
class PurchaseSheet;
class PackGrantedPopup;

class PacksManager : public eng::Behaviour {
 public:
  static constexpr float kCooldownSeconds = PackTimer::kCooldownSeconds;
  // The in-level list's window in the shop panel, and the width of its cards.
  static constexpr float kInLevelHeight = 860.0f;
  static constexpr float kInLevelCardWidth = 820.0f;

  // The one packs manager of the scene; a second one stays idle.

  explicit PacksManager(Services& services);
  ~PacksManager() override;
  void Inject(const eng::Container& c);

  UIManager* uiManager = nullptr;
  LivesManager* _livesManager = nullptr;
  ShopManager* shopManager = nullptr;
  BoosterManager* boosterManager = nullptr;

  // In list order: the menu's list, then the shop panel's (content/packs.cpp).
  std::vector<std::unique_ptr<RewardedPack>> allPacks;
  std::shared_ptr<eng::Widget> Content;            // the menu's list
  std::shared_ptr<eng::Widget> ContentShopInGame;  // the shop panel's list
  PackTimer rewTimer;                              // "Rewarded_Pack": the free pack
  PackTimer softTimer;                             // "Soft_Pack": the booster deal
  std::array<StarterItem, 2> starterItems;

  // The offers' start checks and the cooldowns read from the store.
  void Start() override;
  void Update(float dt) override;
  // Back from the background: the cooldowns count the time away.
  void OnResume();

  // The views, made hidden, in the screen flow's stacking order.
  void BuildScreen(eng::Widget& parent);
  void BuildInLevelList(ShopPanel& shop);
  void BuildPopups(eng::Widget& layer);
  void ShowScreen();
  void HideScreen();
  bool ScreenShown() const;
  bool PurchaseShown() const;
  bool ConfirmationShown() const;

  // Shows the thank-you panel from the stored level index 2 on, then grants the offer at that
  // place of `allPacks`; a place outside the list grants nothing.
  void GrantPack(int index);
  // 0: the free pack ("Rewarded_Pack"); any other: the booster deal ("Soft_Pack"). Stores now
  // (UTC) as the cooldown's start and counts 6 hours down.
  void StartPackCooldown(int which);
  // The jumps: to the coins and boosters (the top), the special offers, the free rewards.
  void OpenShop();
  void OpenStarter();
  void OpenRearded();
  // Takes `amount` off the height of a list (a starter offer left it).
  void ShrinkPackList(bool inMenu, int amount);
  // An offer's button: the confirmation sheet with its price.
  void BuyPack(int index);

  eng::ScrollView* MenuList() const;
  eng::ScrollView* InLevelList() const { return inLevelList_.get(); }
  PacksScreen* Screen() const { return screen_.get(); }
  PurchaseSheet* Sheet() const { return sheet_.get(); }
  // Where a part of the menu's list begins (the scroll position its jump goes to, unclamped).
  float SectionTop(int section) const;

 private:
  void ConfirmPurchase();
  void OnPurchaseAnswer(int index, eng::PurchaseOutcome outcome);
  void BuildOffer(eng::Widget& content, std::size_t index, float width);
  void WireStarterOffers();
  void EnsureLayout();
  void ScrollTo(float y);

  Services& services_;
  // The scene's values of each offer in `allPacks`, by the same index.
  std::vector<content::PackOffer> offers_;
  bool layoutDirty_ = true;
  int pendingIndex_ = -1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::unique_ptr<PacksScreen> screen_;
  std::shared_ptr<eng::ScrollView> inLevelList_;
  std::unique_ptr<PurchaseSheet> sheet_;
  std::unique_ptr<PackGrantedPopup> confirmationPanel_;
  std::array<std::shared_ptr<eng::Widget>, 3> sections_;
  std::shared_ptr<eng::Widget> freeBadge_;
};

}  // namespace tripile
