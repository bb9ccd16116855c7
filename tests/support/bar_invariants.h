#pragma once
// The rules the bar and the level's lists keep between any two frames of a whole scene, for
// randomised tests: the level's rules (tests/support/rules_invariants.h) and how the scene's
// objects stand for them. The first rule the state breaks, or "" when it keeps them all.
#include <string>
#include <vector>

namespace tripile {
class SelectableObject;
}

namespace tripile::testing {

class GameFixture;

using Objects = std::vector<SelectableObject*>;

// `level` is every object the level on the field was built with.
std::string BarViolation(GameFixture& f, const Objects& level);

}  // namespace tripile::testing
