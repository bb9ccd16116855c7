#pragma once
// The seven cells of the bar and their order. Objects of one type always stand together: a new
// one goes right behind the last of its type, and what stands behind moves one cell right. The
// type stacks hold the objects of each type that are in the bar and in no triple (at most two);
// a third makes a triple, which waits in the first free one of two lists until all three have
// landed and then is queued for removal. Removals run one after another; while two are under
// way, or both lists hold a triple, a type that already has a pair is refused, and a full bar
// refuses everything.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/rules/level_objects.h"
#include "game/rules/rule_events.h"

namespace tripile::rules {

class BarRules {
 public:
  static constexpr int kCellCount = 7;

  explicit BarRules(LevelObjects& objects) : objects_(objects) {}

  // ---- What the bar holds ----
  ObjectId CellObject(int cell) const;          // kNoObject for an empty cell or a number outside
  const std::string& CellType(int cell) const;  // "" for an empty cell
  bool CellEmpty(int cell) const { return CellType(cell).empty(); }
  // The last taken cell; -1 for an empty bar.
  int LastIndex() const { return lastIndex_; }
  const std::map<std::string, std::vector<ObjectId>>& Stacks() const { return stacks_; }
  // The objects of the type waiting in no triple (empty for a type the bar has not seen).
  const std::vector<ObjectId>& Stack(const std::string& type) const;
  const std::vector<ObjectId>& Triple(TripleList list) const;
  // Whether the list's triple has been queued for removal and not yet taken by its turn.
  bool Queued(TripleList list) const;
  bool TriplesWaiting() const { return !first_.empty() || !second_.empty(); }
  // Removals queued or running, 0 to 2.
  int RemovalsUnderWay() const { return removals_; }
  // The list a landing object names: its triple's, and the second for an object in none (so a
  // plain landing also settles a triple waiting there).
  static TripleList ListNamedBy(TripleList triple) {
    return triple == TripleList::kFirst ? TripleList::kFirst : TripleList::kSecond;
  }
  // Whether every taken cell holds an object that has landed.
  bool AllLanded() const;

  // ---- Changes ----
  void RegisterType(const std::string& type) { stacks_[type]; }
  // Empty, with no removal under way: for a new level or one that was left.
  void Reset();
  // Whether the bar takes the object now.
  bool CanAccept(ObjectId id) const;
  // Gives the object its cell (moving what stands behind its type one cell right), forms a
  // triple of a third of a kind, and raises the warning when the sixth cell is taken without a
  // triple. Returns the cell.
  int Place(ObjectId id, RuleEvents& out);
  // The triple of the list is queued for removal.
  void QueueRemoval(TripleList list);
  // The removal's turn: the triple leaves its cells, what stood behind moves left; the objects
  // that leave, oldest first, or none when the list has emptied meanwhile.
  std::vector<ObjectId> TakeTriple(TripleList list, RuleEvents& out);
  // A removal has ended (also one that found its list empty).
  void EndRemoval() {
    if (removals_ > 0) --removals_;
  }
  // Takes an object going back to the field out of the bar's bookkeeping: out of its type's
  // stack, or, when it belongs to a triple that has formed but is not yet queued, dissolves
  // that triple; the oldest three of the type form it again when there are three.
  void TakeBack(ObjectId id);
  // Empties the cell and moves everything behind it one cell left.
  void RemoveFromCell(int cell, RuleEvents& out);

 private:
  struct Cell {
    std::string type;
    ObjectId object = kNoObject;
  };
  std::vector<ObjectId>& List(TripleList list) {
    return list == TripleList::kFirst ? first_ : second_;
  }
  bool& QueuedFlag(TripleList list) {
    return list == TripleList::kFirst ? firstQueued_ : secondQueued_;
  }
  // Puts the object into the cell; a moved one reports its move.
  void SetCell(int cell, ObjectId id, bool moved, RuleEvents& out);
  void ClearCell(int cell) { cells_[static_cast<std::size_t>(cell)] = Cell{}; }
  void CompactAfterRemoval(int first, RuleEvents& out);

  LevelObjects& objects_;
  std::array<Cell, kCellCount> cells_{};
  int lastIndex_ = -1;
  std::map<std::string, std::vector<ObjectId>> stacks_;
  std::vector<ObjectId> first_;
  std::vector<ObjectId> second_;
  bool firstQueued_ = false;
  bool secondQueued_ = false;
  int removals_ = 0;
};

}  // namespace tripile::rules
