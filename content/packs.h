#pragma once
// The offers of the packs screen and of the shop panel during a level, in list order (a grant by
// index counts in this order), and what the store sells them for. Coins and boosters a player
// buys with money; the free pack (a rewarded ad) and the booster deal (coins) are the shop's own
// and are not in this list.
#include <span>
#include <string_view>
#include <vector>

#include "engine/purchase/local_purchase_service.h"

namespace tripile::content {

// Where an offer stands: the three parts of the packs screen opened from the menu, or the list
// in the shop panel.
enum class PackPlace { kShop, kStarter, kInLevel };

struct PackOffer {
  // The offer's object name: its card's widget name and the item of "Item_Purchased".
  std::string_view name;
  std::string_view title;  // text key
  std::string_view productId;
  PackPlace place = PackPlace::kShop;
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
};

std::span<const PackOffer> PackOffers();

// The products of the local store with their prices in US dollars.
std::vector<eng::Product> PackProducts();

// The booster deal of the shop: its price in coins.
inline constexpr int kCoinPackPrice = 200;

// The starter items shown beside the starter pack: the level each names (counted from 1).
inline constexpr int kCollectorOpenAtLevel = 12;
inline constexpr int kTimerOpenAtLevel = 25;

}  // namespace tripile::content
