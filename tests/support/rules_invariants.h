#pragma once
// What the level's rules keep between any two actions, for randomised tests: the first rule
// the state breaks, or "" when it keeps them all.
#include <string>

#include "game/rules/level_rules.h"

namespace tripile::testing {

// The bar's cells, stacks and triple lists, and where every object is.
std::string RulesViolation(const rules::LevelRules& level);
// What one action made happen, against the state it left: a triple queued or leaving only with
// all three landed, a full-bar loss only over a full bar.
std::string EventsViolation(const rules::LevelRules& level, const rules::RuleEvents& events);

}  // namespace tripile::testing
