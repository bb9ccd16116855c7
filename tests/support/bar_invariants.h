#pragma once
// The rules the bar and the level controller's object lists keep between any two frames, for
// randomised tests: the first rule the state breaks, or "" when it keeps them all.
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
