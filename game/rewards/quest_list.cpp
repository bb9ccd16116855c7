#include "game/rewards/quest_list.h"

namespace tripile {

std::span<const QuestDef> QuestList() {
  // Wins come often, so their ladder climbs in widening steps; three-star wins are rarer, losses
  // rarer still (a consolation), and coins spent run in hundreds: a rescue or a life costs 100.
  static const std::vector<QuestDef> kList{
      {QuestType::CompleteLevels, "quest.levels", {5, 10, 20, 35, 50, 75, 100}},
      {QuestType::CompleteThreeStarLevels, "quest.stars", {3, 6, 10, 15, 25, 40}},
      {QuestType::LoseLevels, "quest.lose", {3, 6, 10, 20, 30}},
      {QuestType::SpendCoins, "quest.spend", {200, 500, 1000, 2000, 4000}},
  };
  return kList;
}

}  // namespace tripile
