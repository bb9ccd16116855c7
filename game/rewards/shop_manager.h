#pragma once
// The coin shop's own offers: the booster deal, paid in coins (2 of each booster, then 6 hours
// of rest, the cooldown "Soft_Pack"), and the free pack's reward after its rewarded ad (1 of each
// booster; the ad and the cooldown "Rewarded_Pack" belong to the screen flow). Stocks are added
// within the 32-bit range.
#include <array>
#include <memory>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "game/data/store_keys.h"

namespace eng {
class Container;
class Widget;
}  // namespace eng

namespace tripile {

struct Services;
class AudioManager;
class AdsManager;
class PacksManager;
class BoosterManager;

class ShopManager : public eng::Behaviour {
 public:
  static constexpr int kCoinPackPerBooster = 2;
  static constexpr int kFreeRewardPerBooster = 1;
  static constexpr int kConfirmSound = 3;

  explicit ShopManager(Services& services);
  void Inject(const eng::Container& c);

  AudioManager* audioManager = nullptr;
  AdsManager* adsManager = nullptr;
  PacksManager* packsManager = nullptr;
  BoosterManager* boosterManager = nullptr;
  const std::array<std::string_view, keys::kBoosterCount> boosterKeys = keys::kBoosterNames;
  // The free pack's badge; hidden once its reward is granted.
  std::shared_ptr<eng::Widget> freeCoins;
  int amountPerBooster = 0;
  int pendingPrice = 0;

  // The booster deal's button: pays `price` coins, or shows the notice that coins are lacking.
  void PurchasePack(int price);
  // The free pack's rewarded ad paid out.
  void GrantFreeReward();

 private:
  void GrantBoosters();
  Services& services_;
};

}  // namespace tripile
