/*
 * Credits a single award or a list of them, one after another. Coins go to the wallet; other kinds
 * are looked up as a booster, added to its stock and then shown on the buttons. A refused award is
 * logged and does not stop those after it.
 */
#include "game/rewards/grant.h"

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "game/collect/booster_manager.h"
#include "game/data/store_keys.h"
#include "game/state/booster_stock.h"
#include "game/state/wallet.h"
#include "game/scene/services.h"

namespace tripile {

void GrantAward(Services& services, BoosterManager* boosters, Award award) {
  if (award.amount < 0) {
    eng::log::Warning("An award of {} {} was refused", award.amount, RewardName(award.type));
    return;
  }
  if (award.type == RewardType::Coins) {
    services.wallet.Credit(award.amount);
    return;
  }
  // A negative index marks a kind without a booster stock, so it must be caught before BoosterAt.
  const int booster = BoosterIndexOf(award.type);
  if (booster < 0) {
    eng::log::Warning("An award of {} {} cannot be credited; nothing is given", award.amount,
                      RewardName(award.type));
    return;
  }
  services.boosters.Add(BoosterAt(booster), award.amount);
  if (boosters) boosters->RefreshBoosters();
}

void GrantAwards(Services& services, BoosterManager* boosters, std::span<const Award> awards) {
  for (const Award& a : awards) GrantAward(services, boosters, a);
}

}  // namespace tripile
