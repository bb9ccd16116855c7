/*
 * Grants boosters, either for coins or as the free reward. Both paths set amountPerBooster and
 * then call GrantBoosters, which adds that amount to the stock of each booster, so the amount has
 * to be set first. The managers come from Inject, and a null one only skips its notice, cooldown
 * or sound.
 */
#include "game/rewards/shop_manager.h"

#include "engine/app/container.h"
#include "engine/ui/widget.h"
#include "game/collect/booster_manager.h"
#include "game/rewards/packs_manager.h"
#include "game/state/booster_stock.h"
#include "game/state/wallet.h"
#include "game/scene/services.h"
#include "game/shell/ads_manager.h"
#include "game/shell/audio_manager.h"
#include "game/shell/ui_manager.h"

namespace tripile {

ShopManager::ShopManager(Services& services) : services_(services) {}

void ShopManager::Inject(const eng::Container& c) {
  audioManager = c.Resolve<AudioManager>();
  adsManager = c.Resolve<AdsManager>();
  packsManager = c.Resolve<PacksManager>();
  boosterManager = c.Resolve<BoosterManager>();
}

void ShopManager::GrantBoosters() {
  for (std::size_t i = 0; i < boosterKeys.size(); ++i)
    services_.boosters.Add(BoosterAt(static_cast<int>(i)), amountPerBooster);
}

void ShopManager::PurchasePack(int price) {
  // A balance equal to the price is enough: with 100 coins a price of 100 goes through, while 101
  // returns before any state changes.
  if (services_.wallet.Balance() < price) {
    if (adsManager) adsManager->ShowNotice(AdsManager::kNoticeNotEnoughCoins);
    return;
  }
  amountPerBooster = kCoinPackPerBooster;
  pendingPrice = price;
  if (packsManager) packsManager->StartPackCooldown(1);
  // Through the one way coins are spent, so the quests count them.
  services_.wallet.Spend(pendingPrice);
  GrantBoosters();
  if (audioManager) audioManager->PlaySound(kConfirmSound);
  pendingPrice = 0;
}

void ShopManager::GrantFreeReward() {
  amountPerBooster = kFreeRewardPerBooster;
  GrantBoosters();
  if (freeCoins) freeCoins->SetActive(false);
}

}  // namespace tripile
