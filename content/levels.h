#pragma once
// The built-in levels, 0 to 49: a designed difficulty curve from the three-by-three tutorial to
// twelve types and 180 objects, with a breather after each harder stretch and a new object type
// every level or two until all of them have been met.
#include <vector>

#include "content/level.h"

namespace tripile::content {

const std::vector<tripile::Level>& BuiltInLevels();

}  // namespace tripile::content
