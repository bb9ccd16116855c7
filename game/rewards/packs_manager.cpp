/*
 * Ties the pack offers to their cards, their purchase and their grant, and keeps the two cooldowns
 * running. An offer's index is the link: offers_ and allPacks share it, cards pass it to BuyPack,
 * and the store's answer brings it back to GrantPack. Inject should come before BuildScreen, which
 * hands the shop manager its badge. Changes to a list only mark layoutDirty_; EnsureLayout stacks
 * the cards again before positions are read or the lists are ticked.
 */
#include "game/rewards/packs_manager.h"

#include <algorithm>

#include "engine/app/container.h"
#include "engine/core/log.h"
#include "engine/purchase/purchase_service.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/collect/booster_manager.h"
#include "game/data/time_forms.h"
#include "game/rewards/shop_manager.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"
#include "game/state/wallet.h"
#include "game/shell/lives_manager.h"
#include "game/shell/pack_cards.h"
#include "game/shell/popups/pack_granted_popup.h"
#include "game/shell/popups/purchase_sheet.h"
#include "game/shell/popups/shop_panel.h"
#include "game/shell/screens/packs_screen.h"
#include "game/shell/texts.h"
#include "game/shell/ui_manager.h"

namespace tripile {

namespace {

constexpr float kListPadding = 40.0f;  // above the first card and below the last
constexpr int kShopSection = 0;
constexpr int kStarterSection = 1;
constexpr int kFreeSection = 2;

// While a cooldown runs its countdown covers the button; what the button shows otherwise (its
// label, a coin) steps aside, so it does not show through the greyed countdown.
void ShowButtonFace(const PackTimer& timer) {
  // A timer has no button or label until BuildScreen has made the timed cards. The label's parent
  // is left out of the loop because PackTimer shows and hides it itself.
  if (!timer.buyButton || !timer.timerText) return;
  const eng::Widget* pill = timer.timerText->parent();
  for (const auto& child : timer.buyButton->children())
    if (child.get() != pill) child->SetActive(!timer.counting);
}

}  // namespace

PacksManager::PacksManager(Services& services)
    : rewTimer(services.store, services.deviceClock, keys::kRewardedPack),
      softTimer(services.store, services.deviceClock, keys::kSoftPack),
      services_(services) {
  // Both vectors grow in the same pass, which keeps one index valid for both. Adding to or
  // reordering only one of them would make a card sell one offer and grant another.
  for (const content::PackOffer& o : content::PackOffers()) {
    offers_.push_back(o);
    allPacks.push_back(std::make_unique<RewardedPack>(services_, o));
  }
  starterItems[0]._starterName = StarterType::Collector;
  starterItems[0].openAtLevel = content::kCollectorOpenAtLevel;
  starterItems[0].imageSprite = palette::kButtonOrange;
  starterItems[1]._starterName = StarterType::Timer;
  starterItems[1].openAtLevel = content::kTimerOpenAtLevel;
  starterItems[1].imageSprite = palette::kButtonBlue;
}

PacksManager::~PacksManager() { *alive_ = false; }

void PacksManager::Inject(const eng::Container& c) {
  uiManager = c.Resolve<UIManager>();
  _livesManager = c.Resolve<LivesManager>();
  shopManager = c.Resolve<ShopManager>();
  boosterManager = c.Resolve<BoosterManager>();
  // The packs receive their managers from here, so a pack has no links to them before Inject has
  // run.
  for (auto& p : allPacks) {
    p->uiManager = uiManager;
    p->_livesManager = _livesManager;
    p->boosterManager = boosterManager;
    p->packsManager = this;
  }
  WireStarterOffers();
}

void PacksManager::WireStarterOffers() {
  // A starter pack is sold once: the one granted leaves its list, and the other list's goes too.
  for (auto& p : allPacks) {
    if (!p->isSterterPack) continue;
    p->onStarterGone = [this] {
      // The stored starter flag decides, not the call itself: unless it is 1, the other starter
      // packs stay on offer. Packs that already report themselves gone are passed over, so
      // LeaveList is not called on them again.
      if (keys::Get(services_.store, keys::kStarterPack) != 1) return;
      for (auto& other : allPacks)
        if (other->isSterterPack && !other->Gone()) other->LeaveList();
    };
  }
}

void PacksManager::Start() {
  for (auto& p : allPacks) p->Start();
  for (StarterItem& item : starterItems) item.Start(services_.store);
  rewTimer.RestoreFromStore();
  softTimer.RestoreFromStore();
  // Last, so that a list shortened while the packs started is stacked at once and not first on the
  // next frame.
  EnsureLayout();
}

void PacksManager::OnResume() {
  // Update subtracts only frame time, so the seconds left are worked out again from the stored
  // start. A countdown with 5 hours left that was away for 2 hours goes on from 3.
  rewTimer.RestoreFromStore();
  softTimer.RestoreFromStore();
}

void PacksManager::Update(float dt) {
  // The timers go first because the button faces and the badge below read their counting flag.
  // Likewise the layout is brought up to date before the lists are fitted and ticked.
  rewTimer.Update(dt);
  softTimer.Update(dt);
  ShowButtonFace(rewTimer);
  ShowButtonFace(softTimer);
  // The free pack's badge says the pack is ready.
  if (freeBadge_) freeBadge_->SetActive(!rewTimer.counting);
  EnsureLayout();
  if (ScreenShown()) {
    screen_->SetCoins(services_.wallet.Balance());
    screen_->list->Fit(services_.canvas);
    screen_->list->Tick(dt);
  }
  if (inLevelList_ && inLevelList_->ActiveInHierarchy()) {
    inLevelList_->Fit(services_.canvas);
    inLevelList_->Tick(dt);
  }
}

// ---- The views --------------------------------------------------------------------------

void PacksManager::BuildOffer(eng::Widget& content, std::size_t index, float width) {
  const content::PackOffer& offer = offers_[index];
  RewardedPack& pack = *allPacks[index];
  const int i = static_cast<int>(index);
  // The button captures the place in the list, not the offer or its price. BuyPack checks the
  // range and asks for the price again at the tap, so a price that was missing when the card was
  // built does not block a later purchase.
  ui::PackCard card =
      ui::MakeOfferCard(content, offer, width, services_.purchases.PriceText(offer.productId),
                        [this, i] { BuyPack(i); });
  pack.gameObject = card.card;
  // The amounts are matched by position: magnets, undo, mix, freeze. The order has to agree with
  // the one MakeOfferCard fills in.
  pack.amountOfMagnets = card.boosterAmounts[0];
  pack.amountOfUndo = card.boosterAmounts[1];
  pack.amountOfMix = card.boosterAmounts[2];
  pack.amountOfFreeze = card.boosterAmounts[3];
  pack.amountOfMoney = card.coinAmount;
  pack.doneLook = card.doneLook;
  // Shown now, so a card reads right before the packs start.
  pack.ShowContents();
}

void PacksManager::BuildScreen(eng::Widget& parent) {
  screen_ = std::make_unique<PacksScreen>();
  screen_->Build(parent);
  screen_->onBack = [this] { HideScreen(); };
  screen_->onShopTab = [this] { OpenShop(); };
  screen_->onStarterTab = [this] { OpenStarter(); };
  screen_->onFreeTab = [this] { OpenRearded(); };
  Content = screen_->list->content();
  eng::Widget& content = *Content;
  const float width = PacksScreen::kCardWidth;

  const std::pair<content::PackPlace, const char*> parts[] = {
      {content::PackPlace::kShop, "packs.section.shop"},
      {content::PackPlace::kStarter, "packs.section.starter"}};
  const char* headers[] = {"PacksSectionShop", "PacksSectionStarter", "PacksSectionFree"};
  // Cards stack in the order they are added, so each header is made just before its offers. The
  // loop index is also the section number, 0 for the shop and 1 for the starters; the free section
  // is added by hand further down because its two cards are not offers.
  for (int s = 0; s < 2; ++s) {
    sections_[static_cast<std::size_t>(s)] =
        ui::MakeSectionHeader(content, headers[s], Tr(parts[s].second), width);
    for (std::size_t i = 0; i < offers_.size(); ++i)
      if (offers_[i].place == parts[s].first) BuildOffer(content, i, width);
  }
  std::array<ui::StarterItemCard, 2> items;
  ui::MakeStarterItemsRow(content, width, items);
  for (std::size_t i = 0; i < items.size(); ++i) {
    starterItems[i]._amountOfStarters = items[i].amount;
    starterItems[i]._openAtLevel = items[i].openAtLevel;
    starterItems[i].locked = items[i].locked;
    starterItems[i].unlocked = items[i].unlocked;
    starterItems[i].mainImage = items[i].mainImage;
  }

  sections_[kFreeSection] =
      ui::MakeSectionHeader(content, headers[kFreeSection], Tr("packs.section.free"), width);
  ui::PackCard free = ui::MakeTimedCard(content, "FreePack", width, Tr("pack.free"),
                                        ShopManager::kFreeRewardPerBooster, -1, [this] {
                                          if (uiManager) uiManager->FreePack();
                                        });
  // From here on the timer controls this card. Until then its button and label are null, which
  // PackTimer allows.
  rewTimer.buyButton = free.button;
  rewTimer.timerText = free.timerText;
  freeBadge_ = free.badge;
  if (shopManager) shopManager->freeCoins = free.badge;
  // The price on the card and the price handed to PurchasePack come from the same constant, so the
  // two cannot drift apart.
  ui::PackCard deal =
      ui::MakeTimedCard(content, "BoosterDeal", width, Tr("pack.deal"),
                        ShopManager::kCoinPackPerBooster, content::kCoinPackPrice, [this] {
                          if (shopManager) shopManager->PurchasePack(content::kCoinPackPrice);
                        });
  softTimer.buyButton = deal.button;
  softTimer.timerText = deal.timerText;

  // One card spacing is taken off the stacked height and the list padding put in its place, which
  // leaves 40 below the last card, as above the first.
  screen_->list->SetContentHeight(ui::StackCards(content, kListPadding, ui::kCardSpacing) -
                                  ui::kCardSpacing + kListPadding);
  layoutDirty_ = false;
}

void PacksManager::BuildInLevelList(ShopPanel& shop) {
  // Without the shop panel's content there is no place for the list; inLevelList_ then stays null,
  // which Update and ShrinkPackList check for.
  if (!shop.content) return;
  shop.SetContentHeight(kInLevelHeight);
  inLevelList_ = shop.content->Add<eng::ScrollView>();
  inLevelList_->name = "ShopList";
  inLevelList_->rect = eng::RectTransform::Stretch();
  ContentShopInGame = inLevelList_->content();
  for (std::size_t i = 0; i < offers_.size(); ++i)
    if (offers_[i].place == content::PackPlace::kInLevel)
      BuildOffer(*ContentShopInGame, i, kInLevelCardWidth);
  // The window is a fixed 860 high, while the content height follows from the cards, with 24 above
  // and below them.
  inLevelList_->SetViewportHeight(kInLevelHeight);
  inLevelList_->SetContentHeight(ui::StackCards(*ContentShopInGame, 24.0f, ui::kCardSpacing) -
                                 ui::kCardSpacing + 24.0f);
}

void PacksManager::BuildPopups(eng::Widget& layer) {
  sheet_ = std::make_unique<PurchaseSheet>(services_);
  sheet_->Build(layer);
  sheet_->onConfirm = [this] { ConfirmPurchase(); };
  // Cancelling only forgets the offer waiting on the sheet. A purchase already sent to the store
  // carries its own index and is still granted if it completes.
  sheet_->onCancel = [this] { pendingIndex_ = -1; };
  confirmationPanel_ = std::make_unique<PackGrantedPopup>(services_);
  confirmationPanel_->Build(layer);
}

void PacksManager::ShowScreen() {
  if (!screen_) return;
  screen_->Show();
  screen_->SetCoins(services_.wallet.Balance());
  screen_->list->Fit(services_.canvas);
}

void PacksManager::HideScreen() {
  if (screen_) screen_->Hide();
}

bool PacksManager::ScreenShown() const { return screen_ && screen_->IsShown(); }
bool PacksManager::PurchaseShown() const { return sheet_ && sheet_->IsShown(); }
bool PacksManager::ConfirmationShown() const {
  return confirmationPanel_ && confirmationPanel_->IsShown();
}

eng::ScrollView* PacksManager::MenuList() const { return screen_ ? screen_->list.get() : nullptr; }

// ---- The list's parts -------------------------------------------------------------------

void PacksManager::EnsureLayout() {
  // Does nothing while the lists are up to date, so it can be called every frame and before any
  // jump. One flag covers both lists, and both are stacked when it is set.
  if (!layoutDirty_) return;
  layoutDirty_ = false;
  // Hidden offers take no room: what follows them moves up. The heights are the lists' own.
  if (Content) ui::StackCards(*Content, kListPadding, ui::kCardSpacing);
  if (ContentShopInGame) ui::StackCards(*ContentShopInGame, 24.0f, ui::kCardSpacing);
}

float PacksManager::SectionTop(int section) const {
  // Section 0 and below is the top of the list, and numbers above 2 read as the free section. The
  // others start one card spacing before their header, so the jump leaves a gap above it. A
  // section whose header is not built yet also gives 0.
  if (section <= kShopSection) return 0.0f;
  const auto& header = sections_[static_cast<std::size_t>(std::min(section, kFreeSection))];
  return header ? header->rect.anchoredPosition.y - ui::kCardSpacing : 0.0f;
}

void PacksManager::ScrollTo(float y) {
  EnsureLayout();
  if (eng::ScrollView* list = MenuList()) {
    list->Fit(services_.canvas);
    list->SetScroll(y);
  }
}

void PacksManager::OpenShop() { ScrollTo(0.0f); }

void PacksManager::OpenStarter() {
  // ScrollTo also refreshes the layout, but only after its argument has been worked out. Without
  // this call SectionTop could read a header position from before an offer left the list.
  EnsureLayout();
  ScrollTo(SectionTop(kStarterSection));
}

void PacksManager::OpenRearded() {
  EnsureLayout();
  ScrollTo(SectionTop(kFreeSection));
}

void PacksManager::ShrinkPackList(bool inMenu, int amount) {
  eng::ScrollView* list = inMenu ? MenuList() : inLevelList_.get();
  // Only the height changes here: 2000 less an amount of 300 becomes 1700. The cards move up at
  // the next EnsureLayout, which leaves the height alone, so each removal has to be reported here
  // exactly once.
  if (list) list->SetContentHeight(list->ContentHeight() - static_cast<float>(amount));
  layoutDirty_ = true;
}

// ---- Granting and buying ----------------------------------------------------------------

void PacksManager::GrantPack(int index) {
  if (index < 0 || index >= static_cast<int>(allPacks.size())) {
    eng::log::Warning("No pack at place {} of the list ({} packs); nothing is granted", index,
                      allPacks.size());
    return;
  }
  if (keys::Get(services_.store, keys::kCurrentLevel) > 1 && confirmationPanel_)
    confirmationPanel_->Show();
  // Granted whether or not the thank-you panel exists or was shown. The layout is refreshed right
  // after, since a granted starter offer can leave its list.
  allPacks[static_cast<std::size_t>(index)]->GrantContents();
  EnsureLayout();
}

void PacksManager::StartPackCooldown(int which) {
  PackTimer& timer = which != 0 ? softTimer : rewTimer;
  // The stamp and the countdown have to start together. RestoreFromStore replaces the running
  // seconds with those worked out from the stamp, so an older stamp would cut the new cooldown
  // short at the next resume.
  keys::Set(services_.store, timer.namePack, forms::WriteUtcStamp(services_.deviceClock.NowUtc()));
  timer.StartCountdown(kCooldownSeconds);
}

void PacksManager::BuyPack(int index) {
  if (index < 0 || index >= static_cast<int>(offers_.size()) || !sheet_) return;
  const content::PackOffer& offer = offers_[static_cast<std::size_t>(index)];
  const std::string price = services_.purchases.PriceText(offer.productId);
  // An empty price means the store does not offer the product, so the sheet is not opened and no
  // offer is left pending.
  if (price.empty()) {
    eng::log::Warning("The store does not sell {}; the offer cannot be bought",
                      std::string(offer.productId));
    return;
  }
  pendingIndex_ = index;
  sheet_->Show(Tr(offer.title), price);
}

void PacksManager::ConfirmPurchase() {
  // Nothing happens without a pending offer or while the store is busy, so a second tap on confirm
  // does not send a second purchase.
  if (pendingIndex_ < 0 || services_.purchases.Busy()) return;
  const int index = pendingIndex_;
  sheet_->SetWaiting(true);
  // The answer can arrive after this manager is gone. The weak pointer expires together with
  // alive_, and the expiry check then keeps the callback from using a dead this.
  std::weak_ptr<bool> alive = alive_;
  services_.purchases.Buy(offers_[static_cast<std::size_t>(index)].productId,
                          [this, alive, index](eng::PurchaseOutcome outcome) {
                            if (!alive.expired()) OnPurchaseAnswer(index, outcome);
                          });
}

void PacksManager::OnPurchaseAnswer(int index, eng::PurchaseOutcome outcome) {
  // The index comes from the request, not from pendingIndex_, which may have been cleared or set
  // to another offer while the store was working.
  const std::string product(offers_[static_cast<std::size_t>(index)].productId);
  switch (outcome) {
    case eng::PurchaseOutcome::Completed:
      // Paid: granted, also when the sheet was closed meanwhile.
      if (pendingIndex_ == index) pendingIndex_ = -1;
      sheet_->Hide();
      GrantPack(index);
      break;
    case eng::PurchaseOutcome::Cancelled:
      eng::log::Info("The purchase of {} was cancelled in the store", product);
      // Cleared only if it still names this offer, so a late answer does not wipe out another
      // offer the player has opened since.
      if (pendingIndex_ == index) pendingIndex_ = -1;
      sheet_->Hide();
      break;
    case eng::PurchaseOutcome::Failed:
      eng::log::Warning("The purchase of {} did not go through; nothing is granted", product);
      // The pending offer is kept, so confirming again on the open sheet tries the same one. A
      // sheet that was closed meanwhile is not brought back just to report the failure.
      if (sheet_->IsShown()) sheet_->ShowFailed();
      break;
  }
}

}  // namespace tripile
