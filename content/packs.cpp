/*
 * Holds the table of offers and the price list of the products behind them. An offer says what a
 * purchase contains and where its card stands, a product says what it costs, and only the product
 * id string ties the two together. Offers may share a product: the starter pack and the three coin
 * packs appear again for the level under names of their own, with the same id and the same
 * contents. Fields that a row leaves out keep the defaults of PackOffer.
 */
#include "content/packs.h"

namespace tripile::content {
namespace {

using P = PackPlace;

// Coins come cheaper by the chest; a bundle of boosters is worth more than its coins would buy.
// The starter pack is the best value of all and is sold once, in the menu's list and in the
// shop panel alike.
constexpr PackOffer kOffers[] = {
    {.name = "CoinsHandful",
     .title = "pack.coins.handful",
     .productId = "coins_500",
     .place = P::kShop,
     .onlyMoney = true,
     .money = 500},
    {.name = "CoinsBag",
     .title = "pack.coins.bag",
     .productId = "coins_1500",
     .place = P::kShop,
     .onlyMoney = true,
     .money = 1500},
    {.name = "CoinsChest",
     .title = "pack.coins.chest",
     .productId = "coins_4000",
     .place = P::kShop,
     .onlyMoney = true,
     .money = 4000},
    {.name = "BoosterBundle",
     .title = "pack.bundle.boosters",
     .productId = "bundle_boosters",
     .place = P::kShop,
     .magnets = 3,
     .undos = 3,
     .mixes = 3,
     .freezes = 3},
    {.name = "MegaBundle",
     .title = "pack.bundle.mega",
     .productId = "bundle_mega",
     .place = P::kShop,
     .magnets = 5,
     .undos = 5,
     .mixes = 5,
     .freezes = 5,
     .money = 1500,
     .minutesOfInfinite = 60},
    {.name = "StarterPack",
     .title = "pack.starter",
     .productId = "starter_pack",
     .place = P::kStarter,
     .isSterterPack = true,
     .isSterterPackInMenu = true,
     .magnets = 2,
     .undos = 2,
     .mixes = 2,
     .freezes = 2,
     .money = 600,
     .minutesOfInfinite = 30},
    {.name = "NoAdsPack",
     .title = "pack.noads",
     .productId = "no_ads",
     .place = P::kStarter,
     .removeAds = true},
    {.name = "StarterPackInLevel",
     .title = "pack.starter",
     .productId = "starter_pack",
     .place = P::kInLevel,
     .isSterterPack = true,
     .magnets = 2,
     .undos = 2,
     .mixes = 2,
     .freezes = 2,
     .money = 600,
     .minutesOfInfinite = 30},
    {.name = "CoinsHandfulInLevel",
     .title = "pack.coins.handful",
     .productId = "coins_500",
     .place = P::kInLevel,
     .onlyMoney = true,
     .money = 500},
    {.name = "CoinsBagInLevel",
     .title = "pack.coins.bag",
     .productId = "coins_1500",
     .place = P::kInLevel,
     .onlyMoney = true,
     .money = 1500},
    {.name = "CoinsChestInLevel",
     .title = "pack.coins.chest",
     .productId = "coins_4000",
     .place = P::kInLevel,
     .onlyMoney = true,
     .money = 4000},
};

}  // namespace

// The span views a constant table that lives as long as the program, so a caller may keep it.
std::span<const PackOffer> PackOffers() { return kOffers; }

// Seven products serve the eleven offers, and each id must match the table above letter for
// letter. A hundred coins cost about $0.40 in the smallest pack (500 for $1.99) and $0.25 in the
// largest (4000 for $9.99).
std::vector<eng::Product> PackProducts() {
  return {{"coins_500", "$1.99"},       {"coins_1500", "$4.99"},  {"coins_4000", "$9.99"},
          {"bundle_boosters", "$2.99"}, {"bundle_mega", "$9.99"}, {"starter_pack", "$1.99"},
          {"no_ads", "$3.99"}};
}

}  // namespace tripile::content
