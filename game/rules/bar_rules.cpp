#include "game/rules/bar_rules.h"

#include <algorithm>

namespace tripile::rules {
namespace {
const std::vector<ObjectId> kNone;
const std::string kNoType;
}  // namespace

ObjectId BarRules::CellObject(int cell) const {
  if (cell < 0 || cell >= kCellCount) return kNoObject;
  return cells_[static_cast<std::size_t>(cell)].object;
}

const std::string& BarRules::CellType(int cell) const {
  if (cell < 0 || cell >= kCellCount) return kNoType;
  return cells_[static_cast<std::size_t>(cell)].type;
}

const std::vector<ObjectId>& BarRules::Stack(const std::string& type) const {
  auto it = stacks_.find(type);
  return it == stacks_.end() ? kNone : it->second;
}

const std::vector<ObjectId>& BarRules::Triple(TripleList list) const {
  return list == TripleList::kFirst ? first_ : second_;
}

bool BarRules::Queued(TripleList list) const {
  return list == TripleList::kFirst ? firstQueued_ : secondQueued_;
}

bool BarRules::AllLanded() const {
  for (int i = 0; i <= lastIndex_; ++i) {
    const ObjectId o = CellObject(i);
    if (o == kNoObject || !objects_[o].landed) return false;
  }
  return true;
}

void BarRules::Reset() {
  firstQueued_ = secondQueued_ = false;
  stacks_.clear();
  lastIndex_ = -1;
  removals_ = 0;
  first_.clear();
  second_.clear();
  for (int i = 0; i < kCellCount; ++i) ClearCell(i);
}

bool BarRules::CanAccept(ObjectId id) const {
  if (!objects_.Has(id)) return false;
  const std::size_t stack = Stack(objects_[id].type).size();
  // A pair whose third would form a triple has to wait while two removals are under way.
  if (removals_ >= 2 && stack == 2) return false;
  // A third triple has no list to wait in while both hold one.
  if (stack == 2 && !first_.empty() && !second_.empty()) return false;
  // Taps are blocked while all cells are taken; an automatic pick must not find room either.
  if (lastIndex_ >= kCellCount - 1) return false;
  return true;
}

void BarRules::SetCell(int cell, ObjectId id, bool moved, RuleEvents& out) {
  ObjectState& o = objects_[id];
  if (moved)
    out.push_back({.kind = RuleEvent::Kind::kMoved, .object = id, .from = o.cell, .to = cell});
  cells_[static_cast<std::size_t>(cell)] = Cell{o.type, id};
  o.cell = cell;
}

int BarRules::Place(ObjectId id, RuleEvents& out) {
  const std::string type = objects_[id].type;
  auto& stack = stacks_[type];
  stack.push_back(id);
  TripleList formed = TripleList::kNone;
  if (stack.size() == 3) {
    formed = first_.empty() ? TripleList::kFirst : TripleList::kSecond;
    std::vector<ObjectId>& list = List(formed);
    // Oldest first.
    for (ObjectId o : stack) {
      objects_[o].triple = formed;
      list.push_back(o);
    }
    stack.clear();
  }

  // The object goes right behind the last of its type, when other types stand behind that.
  int cell = lastIndex_;
  bool shift = false;
  for (int i = 0; i + 1 < kCellCount - 1; ++i) {
    const Cell& a = cells_[static_cast<std::size_t>(i)];
    const Cell& b = cells_[static_cast<std::size_t>(i + 1)];
    if (a.type == type && b.type != type && !b.type.empty()) {
      shift = true;
      cell = i + 1;
    }
  }
  if (shift) {
    std::vector<ObjectId> moving;
    for (int i = cell; i < kCellCount - 1; ++i)
      if (ObjectId o = CellObject(i); o != kNoObject) moving.push_back(o);
    int dst = cell + 1;
    for (ObjectId o : moving) {
      SetCell(dst, o, true, out);
      lastIndex_ = dst;
      ++dst;
    }
  } else {
    lastIndex_ += 1;
    cell = lastIndex_;
  }
  SetCell(cell, id, false, out);
  out.push_back({.kind = RuleEvent::Kind::kPlaced, .object = id, .to = cell});
  if (formed != TripleList::kNone)
    out.push_back({.kind = RuleEvent::Kind::kTripleFormed,
                   .list = formed,
                   .type = type,
                   .objects = List(formed)});
  // One cell left: the warning, unless this placement made a triple that will clear cells.
  if (lastIndex_ == kCellCount - 2 && formed == TripleList::kNone)
    out.push_back({.kind = RuleEvent::Kind::kWarningRaised});
  return cell;
}

void BarRules::QueueRemoval(TripleList list) {
  QueuedFlag(list) = true;
  if (removals_ <= 1) removals_ += 1;
}

std::vector<ObjectId> BarRules::TakeTriple(TripleList list, RuleEvents& out) {
  std::vector<ObjectId>& triple = List(list);
  if (triple.empty()) return {};
  const int first = objects_[triple.front()].cell;
  // Exactly the triple's own cells empty. They are the three from `first` on, since one type
  // stands together, unless the triple was formed again after a take-back while a second triple
  // of its type stood in the bar: then it stands apart, and the three cells from `first` on
  // would hold an object of the other triple.
  for (ObjectId o : triple) {
    objects_[o].triple = TripleList::kNone;
    const int cell = objects_[o].cell;
    if (CellObject(cell) == o) ClearCell(cell);
  }
  CompactAfterRemoval(first, out);
  std::vector<ObjectId> leaving = std::move(triple);
  triple.clear();
  QueuedFlag(list) = false;
  return leaving;
}

void BarRules::CompactAfterRemoval(int first, RuleEvents& out) {
  // Everything from the first freed cell on closes up, in its order.
  const int from = first < 0 ? 0 : first;
  std::vector<ObjectId> behind;
  for (int i = from; i < kCellCount; ++i)
    if (ObjectId o = CellObject(i); o != kNoObject) behind.push_back(o);
  int dst = from;
  for (ObjectId o : behind) {
    SetCell(dst, o, true, out);
    ++dst;
  }
  for (int i = dst; i < kCellCount; ++i) ClearCell(i);
  lastIndex_ = -1;
  for (int i = 0; i < kCellCount; ++i)
    if (!CellEmpty(i)) lastIndex_ = i;
}

void BarRules::TakeBack(ObjectId id) {
  ObjectState& object = objects_[id];
  if (object.triple == TripleList::kNone) {
    auto& stack = stacks_[object.type];
    auto it = std::find(stack.begin(), stack.end(), id);
    if (it != stack.end()) stack.erase(it);
    return;
  }
  const TripleList list = object.triple;
  // A queued triple's objects have left the bar's history: nothing takes them back.
  if (Queued(list)) return;
  auto& stack = stacks_[object.type];
  std::vector<ObjectId>& triple = List(list);
  for (ObjectId o : triple) {
    objects_[o].triple = TripleList::kNone;
    if (o != id) stack.push_back(o);
  }
  triple.clear();
  // A later object of the type may already stand behind the triple: with the two that stay it
  // makes three of a kind again, and the oldest three form the triple anew in the freed list.
  // One of those two is still in flight (the taken one had landed, the triple had not), so its
  // landing settles the new triple.
  std::sort(stack.begin(), stack.end(),
            [&](ObjectId a, ObjectId b) { return objects_[a].cell < objects_[b].cell; });
  if (stack.size() < 3) return;
  for (std::size_t k = 0; k < 3; ++k) {
    objects_[stack[k]].triple = list;
    triple.push_back(stack[k]);
  }
  stack.erase(stack.begin(), stack.begin() + 3);
}

void BarRules::RemoveFromCell(int cell, RuleEvents& out) {
  if (cell < 0 || cell >= kCellCount) return;
  ClearCell(cell);
  int lastMovedFrom = -1;
  for (int j = cell; j < kCellCount - 1; ++j) {
    if (ObjectId next = CellObject(j + 1); next != kNoObject) {
      SetCell(j, next, true, out);
      lastMovedFrom = j + 1;
    }
  }
  for (int j = lastMovedFrom < 0 ? cell : lastMovedFrom; j < kCellCount; ++j) ClearCell(j);
  lastIndex_ -= 1;
}

}  // namespace tripile::rules
