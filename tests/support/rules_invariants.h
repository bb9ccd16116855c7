#pragma once
// What the level's rules keep between any two actions, for randomised tests: the first rule
// the state breaks, or "" when it keeps them all.
#include <string>
#include <vector>

#include "game/rules/level_rules.h"

namespace tripile::testing {

// The bar's cells, stacks and triple lists, and where every object is: each of `counted` (every
// object of the level when null) in exactly one place, and the lists hold nothing else.
std::string RulesViolation(const rules::LevelRules& level,
                           const std::vector<rules::ObjectId>* counted = nullptr);
// What one action made happen, against the state it left: a triple queued or leaving only with
// all three landed, a full-bar loss only over a full bar.
std::string EventsViolation(const rules::LevelRules& level, const rules::RuleEvents& events);

}  // namespace tripile::testing
