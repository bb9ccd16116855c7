#pragma once
// The kinds of progress a quest counts. The names are the store keys of their progress (and,
// with "_TargetIndex", of the index of their current target).
#include <string_view>

#include "game/data/store_keys.h"

namespace tripile {

enum class QuestType {
  CompleteLevels = 0,
  CompleteThreeStarLevels = 1,
  LoseLevels = 2,
  SpendCoins = 3
};

inline std::size_t QuestKeyIndex(QuestType t) { return static_cast<std::size_t>(t); }
inline std::string_view QuestTypeName(QuestType t) { return keys::kQuestNames[QuestKeyIndex(t)]; }

}  // namespace tripile
