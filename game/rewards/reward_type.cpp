/*
 * Maps a reward kind to its log name and to its booster slot. The slot comes from a switch, not
 * from the enum's number: Magnets is 2 but fills slot 0.
 */
#include "game/rewards/reward_type.h"

namespace tripile {

std::string_view RewardName(RewardType type) {
  switch (type) {
    case RewardType::None:
      return "None";
    case RewardType::Coins:
      return "Coins";
    case RewardType::Magnets:
      return "Magnets";
    case RewardType::Undos:
      return "Undos";
    case RewardType::Mixes:
      return "Mixes";
    case RewardType::Freezes:
      return "Freezes";
    case RewardType::Immortality:
      return "Immortality";
  }
  // Reached only by a value outside the enum, since every enumerator returns above.
  return "None";
}

int BoosterIndexOf(RewardType type) {
  switch (type) {
    case RewardType::Magnets:
      return 0;
    case RewardType::Undos:
      return 1;
    case RewardType::Mixes:
      return 2;
    case RewardType::Freezes:
      return 3;
    default:
      return -1;
  }
}

}  // namespace tripile
