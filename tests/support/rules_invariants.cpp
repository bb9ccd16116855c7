/*
 * Checks that the level rules' separate records of the same objects agree: cells, stacks, triple
 * lists, the field, landed and gone lists, and the flags. RulesViolation inspects the state and
 * EventsViolation a batch of events against that state. Both change nothing and return the first
 * contradiction as text, or an empty string when there is none. Earlier checks prepare later ones:
 * the objects collected from the cells are what stacks, triples and landed objects are compared
 * with.
 */
#include "support/rules_invariants.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace tripile::testing {

using rules::ObjectId;
using rules::TripleList;
using Kind = rules::RuleEvent::Kind;

namespace {
// Counts rather than just finds, because several checks must tell one entry from a duplicate.
int CountOf(const std::vector<ObjectId>& v, ObjectId o) {
  return static_cast<int>(std::count(v.begin(), v.end(), o));
}
bool In(const std::vector<ObjectId>& v, ObjectId o) { return CountOf(v, o) > 0; }
}  // namespace

// The counted ids are those that must each be in one of the field, landed and gone lists. A caller
// passes its own list when not every object of the level takes part; null means all of them.
std::string RulesViolation(const rules::LevelRules& level,
                           const std::vector<rules::ObjectId>* counted) {
  std::vector<ObjectId> all;
  if (!counted) {
    for (ObjectId o = 0; o < level.Objects().Count(); ++o) all.push_back(o);
    counted = &all;
  }
  const rules::BarRules& bar = level.Bar();
  std::ostringstream why;

  // Cells: taken from 0 to the last index, each object where its cell says, once.
  std::vector<ObjectId> inBar;
  for (int i = 0; i < rules::BarRules::kCellCount; ++i) {
    const ObjectId o = bar.CellObject(i);
    if (bar.CellEmpty(i) != (o == rules::kNoObject))
      return "cell " + std::to_string(i) + ": type and object disagree";
    // Equal values are the contradiction. With last index 2, cells 0 to 2 must be taken and the
    // rest empty; with -1 every cell must be empty.
    if ((i <= bar.LastIndex()) == bar.CellEmpty(i)) {
      why << "cell " << i << " is " << (bar.CellEmpty(i) ? "empty" : "taken")
          << " with the last index " << bar.LastIndex();
      return why.str();
    }
    if (o == rules::kNoObject) continue;
    // Comes before the type and cell are looked up, so that those lookups get an id the level
    // knows.
    if (!level.Objects().Has(o))
      return "cell " + std::to_string(i) + " holds no object of the level";
    if (level.TypeOf(o) != bar.CellType(i))
      return "cell " + std::to_string(i) + " holds another type than it says";
    // The link is kept in both directions, from cell to object and from object to cell, and both
    // must match.
    if (level.Object(o).cell != i) {
      why << "the object in cell " << i << " says cell " << level.Object(o).cell;
      return why.str();
    }
    if (In(inBar, o)) return "an object stands in two cells";
    inBar.push_back(o);
  }
  // One type's objects stand next to each other.
  for (std::size_t i = 1; i < inBar.size(); ++i) {
    // Only a change of type needs a look back. For cells A, B, A the change at i = 2 finds A again
    // at j = 0, so the two are reported as apart. Cell i - 1 is left out since it is known to
    // differ.
    if (level.TypeOf(inBar[i]) == level.TypeOf(inBar[i - 1])) continue;
    for (std::size_t j = 0; j + 1 < i; ++j)
      if (level.TypeOf(inBar[j]) == level.TypeOf(inBar[i]))
        return level.TypeOf(inBar[i]) + " stands apart in cells " + std::to_string(j) + " and " +
               std::to_string(i);
  }

  // Stacks: at most two, of their type, in no triple, in the bar.
  for (const auto& [type, stack] : bar.Stacks()) {
    // Three of a type belong in a triple list, so a stack stays below that.
    if (stack.size() > 2) return "the stack of " + type + " holds " + std::to_string(stack.size());
    for (ObjectId o : stack) {
      if (level.TypeOf(o) != type) return "the stack of " + type + " holds another type";
      if (level.Object(o).triple != TripleList::kNone)
        return "a stacked " + type + " is in a triple";
      if (!In(inBar, o)) return "a stacked " + type + " is not in the bar";
      if (CountOf(stack, o) > 1) return "an object is stacked twice";
    }
  }
  // Triple lists: a whole triple of one type, marked for its list, left to right.
  for (const TripleList list : {TripleList::kFirst, TripleList::kSecond}) {
    const std::vector<ObjectId>& triple = bar.Triple(list);
    const std::string name = list == TripleList::kFirst ? "the first list" : "the second list";
    // An empty list is fine: it means that no triple is using it.
    if (!triple.empty() && triple.size() != 3)
      return name + " holds " + std::to_string(triple.size());
    for (std::size_t k = 0; k < triple.size(); ++k) {
      const ObjectId o = triple[k];
      if (level.Object(o).triple != list) return "an object of " + name + " is marked otherwise";
      if (level.TypeOf(o) != level.TypeOf(triple[0])) return name + " mixes types";
      if (!In(inBar, o)) return "an object of " + name + " is not in the bar";
      // Cells must rise strictly: 1, 2, 3 passes, while 2, 1, 3 fails at k = 1.
      if (k > 0 && level.Object(o).cell <= level.Object(triple[k - 1]).cell)
        return name + " is not in cell order";
    }
  }
  // The reverse of the check above: it goes through all objects, so a mark left behind on one
  // outside the bar is found too.
  for (ObjectId o = 0; o < level.Objects().Count(); ++o) {
    const TripleList list = level.Object(o).triple;
    if (list != TripleList::kNone && !In(bar.Triple(list), o))
      return "a triple's mark outside its list";
  }
  // The reverse of the stack check: an object in the bar without a triple's mark must be in its
  // type's stack, or no later match could count it.
  for (ObjectId o : inBar) {
    if (level.Object(o).triple != TripleList::kNone) continue;
    if (!In(bar.Stack(level.TypeOf(o)), o))
      return "a " + level.TypeOf(o) + " in cell " + std::to_string(level.Object(o).cell) +
             " is in no stack and no triple";
  }
  // At most one removal for each of the two triple lists.
  if (bar.RemovalsUnderWay() < 0 || bar.RemovalsUnderWay() > 2)
    return std::to_string(bar.RemovalsUnderWay()) + " removals under way";

  // Every object of the level is in exactly one place: the field, the landed, the gone.
  for (const auto* list : {&level.Field(), &level.Landed(), &level.Gone()})
    for (ObjectId o : *list) {
      if (!level.Objects().Has(o) || !In(*counted, o)) return "a list holds an object of no level";
      if (CountOf(*list, o) > 1) return "an object is twice in one list";
    }
  for (ObjectId o : *counted) {
    // Adding up the three lists finds both a lost object, with 0 places, and one moved without
    // being taken off its old list, with 2.
    const int places =
        CountOf(level.Field(), o) + CountOf(level.Landed(), o) + CountOf(level.Gone(), o);
    if (places != 1) {
      why << "an object of " << level.TypeOf(o) << " is in " << places << " places";
      return why.str();
    }
  }
  // The bar holds landed objects, objects flying in, and triples waiting for their removal.
  for (ObjectId o : inBar) {
    // The flag and the list must tell the same story: landed objects have it set, and field
    // objects still flying to their cell do not.
    const bool landed = level.Object(o).landed;
    if (level.InLanded(o) && !landed) return "a landed object in the bar says it has not landed";
    if (level.OnField(o) && landed) return "a field object in the bar says it has landed";
    if (level.InGone(o) && level.Object(o).triple == TripleList::kNone)
      return "a gone object still stands in the bar";
  }
  // The reverse direction: being in the landed list requires a cell, just as a cell of a landed
  // object requires the flag.
  for (ObjectId o : level.Landed())
    if (!In(inBar, o)) return "a landed object has no cell";
  for (ObjectId o : level.Field())
    if (!In(inBar, o) && level.Object(o).landed) return "a field object outside the bar has landed";

  // The flags and the countdown.
  // Won when the last object left the field (a cleared field has no objects at all).
  if (level.Won() && !level.Field().empty()) return "won with objects on the field";
  // A level with no objects at all is exempt, since its field is empty without anything having
  // been won.
  if (!level.Won() && level.Field().empty() && level.Objects().Count() > 0)
    return "an empty field and not won";
  // These are one-way rules. A loss must block taps, for example, but blocked taps do not mean a
  // loss.
  if (level.Failed() && !level.TouchBlocked()) return "a lost level takes taps";
  if (level.Failed() && level.Countdown().Running()) return "a countdown runs after a loss";
  if (level.Countdown().Running() && level.Countdown().Held()) return "a held countdown runs";
  // Kept time is allowed only during a hold.
  if (level.Countdown().Kept() && !level.Countdown().Held())
    return "a countdown waits with no hold";
  if (level.MagnetRunning() && !level.TouchBlocked())
    return "the field takes taps during a magnet run";
  return "";
}

// The events are compared with the level as it stands at the call, not as it was when each was
// raised, so call this before further steps change the landed flags or the last index.
std::string EventsViolation(const rules::LevelRules& level, const rules::RuleEvents& events) {
  for (const rules::RuleEvent& e : events) {
    if (e.kind == Kind::kTripleQueued || e.kind == Kind::kTripleLeaves) {
      if (e.objects.size() != 3) return "a triple of " + std::to_string(e.objects.size()) + " goes";
      for (ObjectId o : e.objects)
        if (!level.Object(o).landed) return "a triple goes before all three have landed";
    }
    // The last index counts from 0, so a full bar has it at kCellCount - 1. Losses with another
    // cause are not held to this.
    if (e.kind == Kind::kLost && e.cause == rules::LossCause::kBarFull &&
        level.Bar().LastIndex() != rules::BarRules::kCellCount - 1)
      return "lost by a full bar with the last index " + std::to_string(level.Bar().LastIndex());
    if (e.kind == Kind::kPlaced && e.to >= rules::BarRules::kCellCount)
      return "placed beyond the bar";
  }
  return "";
}

}  // namespace tripile::testing
