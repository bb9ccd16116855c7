#pragma once
// What a reward can hold, and one award: a kind and an amount. The quests, the daily reward and
// the level chest hand awards to the award popup and credit them through GrantAward
// (game/rewards/grant.h).
#include <string_view>

namespace tripile {

enum class RewardType {
  None = 0,
  Coins = 1,
  Magnets = 2,
  Undos = 3,
  Mixes = 4,
  Freezes = 5,
  Immortality = 6
};

struct Award {
  RewardType type = RewardType::None;
  int amount = 0;
};

// "Coins", "Magnets", ... for log lines and tools.
std::string_view RewardName(RewardType type);

// The booster a reward kind fills, 0 to 3 in the order Magnet, Undo, Mix, Freeze; -1 for a kind
// that is not a booster.
int BoosterIndexOf(RewardType type);

}  // namespace tripile
