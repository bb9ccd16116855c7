#pragma once
// The quests the panel lists: one of each kind, since the store keeps one count and one target
// index per kind. Each ladder is a list of thresholds of the running count; the last one repeats
// once it is reached.
#include <span>
#include <string_view>
#include <vector>

#include "game/rewards/quest_type.h"

namespace tripile {

struct QuestDef {
  QuestType type;
  std::string_view nameKey;  // the text of the title's prefix
  std::vector<int> ladder;
};

std::span<const QuestDef> QuestList();

}  // namespace tripile
