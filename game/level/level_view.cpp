/*
 * Translates between the rules' integer ids and the scene objects, an id being an index into the
 * level's object list. The view keeps references, not copies: its answers follow the level as it
 * changes, and it must not outlive the rules and the list.
 */
#include "game/level/level_view.h"

#include <algorithm>

namespace tripile {

SelectableObject* LevelView::Object(rules::ObjectId id) const {
  if (id < 0 || id >= static_cast<int>(objects_.size())) return nullptr;
  return objects_[static_cast<std::size_t>(id)];
}

// Compares addresses along the whole list, so the cost grows with the level's objects.
rules::ObjectId LevelView::IdOf(const SelectableObject& object) const {
  auto it = std::find(objects_.begin(), objects_.end(), &object);
  return it == objects_.end() ? rules::kNoObject
                              : static_cast<rules::ObjectId>(it - objects_.begin());
}

std::vector<SelectableObject*> LevelView::Objects(const std::vector<rules::ObjectId>& ids) const {
  std::vector<SelectableObject*> out;
  out.reserve(ids.size());
  for (rules::ObjectId id : ids) out.push_back(Object(id));
  return out;
}

bool LevelView::InCell(const SelectableObject& o) const {
  const rules::ObjectId id = IdOf(o);
  return id != rules::kNoObject && rules_.Object(id).landed;
}

int LevelView::CellOf(const SelectableObject& o) const {
  const rules::ObjectId id = IdOf(o);
  return id == rules::kNoObject ? -1 : rules_.Object(id).cell;
}

int LevelView::TripleOf(const SelectableObject& o) const {
  const rules::ObjectId id = IdOf(o);
  return id == rules::kNoObject ? 0 : static_cast<int>(rules_.Object(id).triple);
}

// A negative box number means the type has no box.
int LevelView::BoxFill(const std::string& type) const {
  const int box = rules_.BoxOf(type);
  return box < 0 ? 0 : rules_.BoxFill(box);
}

}  // namespace tripile
