/*
 * Shows what a pack offer holds and hands it over once bought. Start picks the card's look from
 * the flags in the store, and GrantContents writes those flags, so a purchase still shows on the
 * next start. Both lead a sold starter pack to LeaveList, which acts once.
 */
#include "game/rewards/rewarded_pack.h"

#include <chrono>
#include <cmath>
#include <string>

#include "engine/analytics/json_analytics.h"
#include "engine/analytics/param_analytics.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/text.h"
#include "game/collect/booster_manager.h"
#include "game/data/analytics_payloads.h"
#include "game/data/time_forms.h"
#include "game/rewards/packs_manager.h"
#include "game/events/event_channel.h"
#include "game/events/game_events.h"
#include "game/state/booster_stock.h"
#include "game/state/wallet.h"
#include "game/scene/services.h"
#include "game/shell/lives_manager.h"
#include "game/shell/ui_manager.h"

namespace tripile {
namespace {

void SetText(const std::shared_ptr<eng::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

RewardedPack::RewardedPack(Services& services, const content::PackOffer& offer)
    : name(offer.name),
      removeAds(offer.removeAds),
      onlyMoney(offer.onlyMoney),
      isSterterPack(offer.isSterterPack),
      isSterterPackInMenu(offer.isSterterPackInMenu),
      magnets(offer.magnets),
      undos(offer.undos),
      mixes(offer.mixes),
      freezes(offer.freezes),
      money(offer.money),
      minutesOfInfinite(offer.minutesOfInfinite),
      services_(services) {}

// A remove-ads offer returns before ShowContents, so its amount labels are left untouched.
void RewardedPack::Start() {
  if (removeAds) {
    if (keys::Get(services_.store, keys::kNoAds) == 1) {
      ShowDoneLook();
      if (uiManager) uiManager->RefreshNoAdsOffer();
    }
    return;
  }
  ShowContents();
  if (isSterterPack && keys::Get(services_.store, keys::kStarterPack) == 1) {
    if (uiManager) uiManager->RefreshStarterPackOffer();
    LeaveList();
  }
}

void RewardedPack::ShowContents() {
  if (onlyMoney) {
    SetText(amountOfMoney, std::to_string(money));
    return;
  }
  SetText(amountOfMagnets, "x" + std::to_string(magnets));
  SetText(amountOfUndo, "x" + std::to_string(undos));
  SetText(amountOfMix, "x" + std::to_string(mixes));
  SetText(amountOfFreeze, "x" + std::to_string(freezes));
  if (!amountOfMoney) return;
  // The label's parent is hidden with it, so a pack without coins shows no empty frame. It is
  // switched back on below in case the amount is no longer zero.
  eng::Widget* chip = amountOfMoney->parent();
  if (money == 0) {
    if (chip) chip->SetActive(false);
    return;
  }
  if (chip) chip->SetActive(true);
  amountOfMoney->SetText(std::to_string(money));
}

void RewardedPack::ShowDoneLook() {
  if (doneLook) doneLook->SetActive(true);
}

void RewardedPack::SendPurchased() { services_.events.Raise(events::ItemPurchased{name}); }

void RewardedPack::GrantContents() {
  SendPurchased();
  if (removeAds) {
    keys::Set(services_.store, keys::kNoAds, 1);
    ShowDoneLook();
    if (uiManager) uiManager->RefreshNoAdsOffer();
    return;
  }
  services_.wallet.Credit(money);
  // A coins-only pack ends here: boosters, infinite lives and the starter flag are passed over
  // even if the offer sets them.
  if (onlyMoney) return;

  // The order must match the indices BoosterAt takes: Magnet, Undo, Mix, Freeze.
  const int amounts[keys::kBoosterCount] = {magnets, undos, mixes, freezes};
  for (std::size_t i = 0; i < boosterKeys.size(); ++i)
    services_.boosters.Add(BoosterAt(static_cast<int>(i)), amounts[i]);

  if (minutesOfInfinite != 0) {
    // minutes / 60 hours in single precision, to the nearest millisecond.
    const float hours = static_cast<float>(minutesOfInfinite) / 60.0f;
    // Rounding absorbs the float error: 20 minutes is about 0.33333334 hours, or 1,200,000.04 ms,
    // and gives 1,200,000.
    const auto ms = std::llround(static_cast<double>(hours) * 3'600'000.0);
    const forms::Ticks length =
        std::chrono::duration_cast<forms::Ticks>(std::chrono::milliseconds(ms));
    // The length is stored even when there is no lives manager to start the period.
    keys::Set(services_.store, keys::kInfiniteTime, forms::WriteDuration(length));
    if (_livesManager) _livesManager->StartInfiniteLives(length);
  }

  if (isSterterPack) {
    // Start reads this flag, which keeps the pack off the list in later runs.
    keys::Set(services_.store, keys::kStarterPack, 1);
    LeaveList();
  }
}

// The mark is set before any call goes out. If onStarterGone takes the other offer away and that
// leads back here, the second call returns at once and the list shrinks only once.
void RewardedPack::LeaveList() {
  if (gone_) return;
  gone_ = true;
  if (packsManager) packsManager->ShrinkPackList(isSterterPackInMenu, kStarterListHeight);
  if (uiManager) uiManager->RefreshStarterPackOffer();
  if (gameObject) gameObject->SetActive(false);
  if (onStarterGone) onStarterGone();
}

}  // namespace tripile
