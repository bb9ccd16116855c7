#include "support/bar_invariants.h"

#include <algorithm>
#include <sstream>

#include "engine/scene/scene_object.h"
#include "game/collect/bottom_cells.h"
#include "game/play/layers.h"
#include "game/play/main_game_manager.h"
#include "game/play/selectable_object.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

int CountOf(const Objects& v, const SelectableObject* o) {
  return static_cast<int>(std::count(v.begin(), v.end(), o));
}
bool In(const Objects& v, const SelectableObject* o) { return CountOf(v, o) > 0; }

}  // namespace

std::string BarViolation(GameFixture& f, const Objects& level) {
  const BottomCells& bar = f.bar();
  const MainGameManager& gm = f.game();
  std::ostringstream why;

  // Cells: occupied from 0 to lastIndex, each object where its currentCell says, once.
  Objects inBar;
  for (int i = 0; i < BottomCells::kCellCount; ++i) {
    const ObjectCell& c = bar.cells[static_cast<std::size_t>(i)];
    if (c.IsEmpty() != (c.currentObject == nullptr))
      return "cell " + std::to_string(i) + ": type and object disagree";
    if ((i <= bar.lastIndex) == c.IsEmpty()) {
      why << "cell " << i << " is " << (c.IsEmpty() ? "empty" : "taken") << " with lastIndex "
          << bar.lastIndex;
      return why.str();
    }
    if (!c.currentObject) continue;
    if (c.currentObject->objectType != c.CellType)
      return "cell " + std::to_string(i) + " holds another type than it says";
    if (c.currentObject->currentCell != i) {
      why << "the object in cell " << i << " says cell " << c.currentObject->currentCell;
      return why.str();
    }
    if (In(inBar, c.currentObject)) return "an object stands in two cells";
    inBar.push_back(c.currentObject);
  }
  // One type's objects stand next to each other.
  for (std::size_t i = 1; i < inBar.size(); ++i) {
    if (inBar[i]->objectType == inBar[i - 1]->objectType) continue;
    for (std::size_t j = 0; j + 1 < i; ++j)
      if (inBar[j]->objectType == inBar[i]->objectType)
        return inBar[i]->objectType + " stands apart in cells " + std::to_string(j) + " and " +
               std::to_string(i);
  }

  // Stacks: at most two, of their type, unmarked, in the bar.
  for (const auto& [type, stack] : bar.typeStacks) {
    if (stack.size() > 2) return "the stack of " + type + " holds " + std::to_string(stack.size());
    for (const SelectableObject* o : stack) {
      if (o->objectType != type) return "the stack of " + type + " holds another type";
      if (o->removeList != 0) return "a stacked " + type + " carries a removal mark";
      if (!In(inBar, o)) return "a stacked " + type + " is not in the bar";
      if (std::count(stack.begin(), stack.end(), o) > 1) return "an object is stacked twice";
    }
  }
  // Removal lists: a whole triple of one type, marked for its list, left to right.
  for (int mark = 1; mark <= 2; ++mark) {
    const Objects& list = mark == 1 ? bar.firstRemovalList : bar.secondRemovalList;
    const std::string name = mark == 1 ? "first list" : "second list";
    if (!list.empty() && list.size() != 3) return name + " holds " + std::to_string(list.size());
    for (std::size_t k = 0; k < list.size(); ++k) {
      if (list[k]->removeList != mark) return "an object of the " + name + " is marked otherwise";
      if (list[k]->objectType != list[0]->objectType) return name + " mixes types";
      if (!In(inBar, list[k])) return "an object of the " + name + " is not in the bar";
      if (k > 0 && list[k]->currentCell <= list[k - 1]->currentCell)
        return name + " is not in cell order";
    }
  }
  for (const SelectableObject* o : level) {
    if (o->removeList == 1 && !In(bar.firstRemovalList, o)) return "a mark 1 outside its list";
    if (o->removeList == 2 && !In(bar.secondRemovalList, o)) return "a mark 2 outside its list";
  }
  for (const SelectableObject* o : inBar) {
    if (o->removeList != 0) continue;
    const auto it = bar.typeStacks.find(o->objectType);
    if (it == bar.typeStacks.end() || !In(it->second, o))
      return "an unmarked " + o->objectType + " in cell " + std::to_string(o->currentCell) +
             " is in no stack";
  }
  if (bar.currentCoroutine < 0 || bar.currentCoroutine > 2)
    return "currentCoroutine is " + std::to_string(bar.currentCoroutine);

  // Every object of the level is in exactly one of the field, the history and the matched.
  for (const Objects* list : {&gm.allObjects, &gm.moveHistory, &gm.matchedObjects})
    for (const SelectableObject* o : *list) {
      if (!In(level, o)) return "a list holds an object of no level";
      if (CountOf(*list, o) > 1) return "an object is twice in one list";
    }
  for (const SelectableObject* o : level) {
    const int places =
        CountOf(gm.allObjects, o) + CountOf(gm.moveHistory, o) + CountOf(gm.matchedObjects, o);
    if (places != 1) {
      why << "an object of " << o->objectType << " is in " << places << " of the three lists";
      return why.str();
    }
  }
  // The bar holds landed history, objects flying in, and triples waiting for their removal.
  auto pending = [&](const SelectableObject* o) {
    return In(bar.firstRemovalList, o) || In(bar.secondRemovalList, o);
  };
  for (const SelectableObject* o : inBar) {
    if (In(gm.moveHistory, o) && !o->isInCell) return "a history object in the bar has not landed";
    if (In(gm.allObjects, o) && (o->isInCell || o->gameObject()->layer != layers::kFlying))
      return "a field object in the bar is not flying in";
    if (In(gm.matchedObjects, o) && !pending(o)) return "a matched object still stands in the bar";
  }
  for (const SelectableObject* o : gm.moveHistory)
    if (!In(inBar, o)) return "a history object has no cell";
  for (const SelectableObject* o : gm.allObjects)
    if (!In(inBar, o) && (o->isInCell || o->gameObject()->layer != layers::kField))
      return "a field object outside the bar is neither on the field nor on its way back";

  // The clear-bar offer stands only over a full bar.
  if (f.ui().RescueShown() && f.ui().RescueOffer() == 1 && bar.lastIndex != 6)
    return "the clear-bar offer is open over a bar with lastIndex " + std::to_string(bar.lastIndex);
  return "";
}

}  // namespace tripile::testing
