#pragma once
// The level's objects as the rules see them: a type and where the bar has put them. The scene's
// objects (their flights, bodies and boxes) stay with the presenters, which name them by id.
#include <string>
#include <vector>

#include "game/rules/rule_events.h"

namespace tripile::rules {

struct ObjectState {
  std::string type;
  // The cell it was last given. An object that left the bar keeps the number: the cell itself
  // says whether it still holds this object.
  int cell = -1;
  TripleList triple = TripleList::kNone;  // the list of the triple it belongs to
  bool landed = false;                    // standing in its cell (not flying in)
};

class LevelObjects {
 public:
  // A new object of the type; ids count from 0 in the order objects are added.
  ObjectId Add(std::string type);
  bool Has(ObjectId id) const { return id >= 0 && id < Count(); }
  int Count() const { return static_cast<int>(states_.size()); }
  ObjectState& operator[](ObjectId id) { return states_[static_cast<std::size_t>(id)]; }
  const ObjectState& operator[](ObjectId id) const { return states_[static_cast<std::size_t>(id)]; }
  // How many of the level's objects are of the type.
  int CountOf(const std::string& type) const;
  void Clear() { states_.clear(); }

 private:
  std::vector<ObjectState> states_;
};

}  // namespace tripile::rules
