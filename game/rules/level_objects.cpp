/*
 * Keeps the level's objects in one growing list, where an object's position is its id, and counts
 * a type by scanning that list.
 */
#include "game/rules/level_objects.h"

#include <algorithm>
#include <utility>

namespace tripile::rules {

ObjectId LevelObjects::Add(std::string type) {
  states_.push_back(ObjectState{.type = std::move(type)});
  return Count() - 1;
}

int LevelObjects::CountOf(const std::string& type) const {
  return static_cast<int>(std::count_if(states_.begin(), states_.end(),
                                        [&](const ObjectState& s) { return s.type == type; }));
}

}  // namespace tripile::rules
