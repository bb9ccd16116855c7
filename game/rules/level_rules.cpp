#include "game/rules/level_rules.h"

#include <algorithm>
#include <utility>

namespace tripile::rules {
namespace {

using Kind = RuleEvent::Kind;

bool Contains(const std::vector<ObjectId>& v, ObjectId id) {
  return std::find(v.begin(), v.end(), id) != v.end();
}
void Erase(std::vector<ObjectId>& v, ObjectId id) {
  auto it = std::find(v.begin(), v.end(), id);
  if (it != v.end()) v.erase(it);
}
// The events of an action written into a list of its own.
template <typename Act>
RuleEvents Collect(Act&& act) {
  RuleEvents out;
  act(out);
  return out;
}

}  // namespace

// ---- Building a level ------------------------------------------------------------------------

ObjectId LevelRules::AddToField(const std::string& type) {
  const ObjectId id = objects_.Add(type);
  field_.push_back(id);
  return id;
}

void LevelRules::AddBox(const std::string& type) {
  bar_.RegisterType(type);
  boxes_.push_back(BoxState{type, 0});
}

void LevelRules::ClearField() {
  field_.clear();
  landed_.clear();
  gone_.clear();
  boxes_.clear();
  // The bar names objects of the level that is going; it starts the next level empty.
  bar_.Reset();
  objects_.Clear();
  countdown_.EndLevel();
  failed_ = false;
  won_ = false;
  magnetRunning_ = false;
  introduction_ = false;
  freezes_ = 0;
}

// ---- What the level holds ------------------------------------------------------------------

bool LevelRules::OnField(ObjectId id) const { return Contains(field_, id); }
bool LevelRules::InLanded(ObjectId id) const { return Contains(landed_, id); }
bool LevelRules::InGone(ObjectId id) const { return Contains(gone_, id); }

int LevelRules::BoxOf(const std::string& type) const {
  for (int b = BoxCount() - 1; b >= 0; --b)
    if (BoxType(b) == type) return b;
  return -1;
}

std::vector<std::string> LevelRules::MagnetCandidates() const {
  std::vector<std::pair<std::string, int>> counts;
  for (ObjectId o : field_) {
    const std::string& type = objects_[o].type;
    auto it =
        std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == type; });
    if (it == counts.end())
      counts.emplace_back(type, 1);
    else
      ++it->second;
  }
  std::vector<std::string> out;
  if (counts.empty()) return out;
  int fewest = counts.front().second;
  for (const auto& c : counts) fewest = std::min(fewest, c.second);
  for (const auto& c : counts)
    if (c.second == fewest) out.push_back(c.first);
  return out;
}

// ---- The field's block -----------------------------------------------------------------------

void LevelRules::SetTouchBlocked(bool blocked, RuleEvents& out) {
  if (touchBlocked_ == blocked) return;
  touchBlocked_ = blocked;
  out.push_back({.kind = blocked ? Kind::kTouchBlocked : Kind::kTouchFreed});
}

void LevelRules::BlockTouch() { touchBlocked_ = true; }
void LevelRules::FreeTouch() { touchBlocked_ = false; }

// ---- Play ------------------------------------------------------------------------------------

RuleEvents LevelRules::Place(ObjectId id) {
  RuleEvents out;
  // Only an object lying on the field can go into the bar: one already flying there, standing
  // in its cell or gone on to its box would stand in two places.
  if (!objects_.Has(id) || !OnField(id) || bar_.CellObject(objects_[id].cell) == id) return out;
  if (!bar_.CanAccept(id)) {
    out.push_back({.kind = Kind::kRefused, .object = id});
    return out;
  }
  bar_.Place(id, out);
  // The seventh cell is taken: no more taps until its landing decides (a triple, or the loss).
  if (bar_.LastIndex() == kCellCount - 1) SetTouchBlocked(true, out);
  return out;
}

RuleEvents LevelRules::Land(ObjectId id) {
  RuleEvents out;
  if (!objects_.Has(id)) return out;
  ObjectState& o = objects_[id];
  o.landed = true;
  RemoveFromField(id, true, out);
  out.push_back({.kind = Kind::kLanded, .object = id, .to = o.cell});
  SettleArrival(BarRules::ListNamedBy(o.triple), o.type, out);
  return out;
}

RuleEvents LevelRules::RemoveFromField(ObjectId id, bool toLanded) {
  return Collect([&](RuleEvents& out) { RemoveFromField(id, toLanded, out); });
}

void LevelRules::RemoveFromField(ObjectId id, bool toLanded, RuleEvents& out) {
  if (!OnField(id)) return;
  if (toLanded) landed_.push_back(id);
  Erase(field_, id);
  if (!field_.empty()) return;
  won_ = true;
  out.push_back({.kind = Kind::kWon, .seconds = countdown_.SecondsLeft()});
  countdown_.Stop(out);
}

void LevelRules::SettleArrival(TripleList list, const std::string& type, RuleEvents& out) {
  // The box that takes the triple is the one of the landing object's type, while the bar holds
  // that type.
  std::string boxType;
  for (int i = 0; i <= bar_.LastIndex(); ++i)
    if (bar_.CellType(i) == type) {
      boxType = type;
      break;
    }
  const std::vector<ObjectId>& triple = bar_.Triple(list);
  if (triple.size() == 3) {
    // Its removal waits until all three have landed, and it is queued only once.
    for (ObjectId o : triple)
      if (OnField(o)) return;
    if (bar_.Queued(list)) return;
    for (int b = 0; b < BoxCount(); ++b)
      if (BoxType(b) == boxType) QueueRemoval(list, b, out);
    return;
  }
  if (bar_.LastIndex() + 1 == kCellCount) {
    // A full bar decides only once everything in it has landed.
    if (!bar_.AllLanded()) {
      out.push_back({.kind = Kind::kFullBarWaits});
      return;
    }
    // A landed triple that waits for the removal before it still clears its cells, whichever
    // list the landing object names.
    if (bar_.TriplesWaiting()) return;
    Fail(LossCause::kBarFull, out);
  }
}

void LevelRules::QueueRemoval(TripleList list, int box, RuleEvents& out) {
  const std::vector<ObjectId> triple = bar_.Triple(list);
  // Gone on to the box from now on: nothing takes these back.
  for (ObjectId o : triple) {
    Erase(landed_, o);
    gone_.push_back(o);
  }
  bar_.QueueRemoval(list);
  out.push_back({.kind = Kind::kTripleQueued, .list = list, .box = box, .objects = triple});
}

RuleEvents LevelRules::BeginRemoval(TripleList list, int box) {
  RuleEvents out;
  std::vector<ObjectId> leaving = bar_.TakeTriple(list, out);
  if (leaving.empty()) return out;
  // Cells are free again, so taps come back in, but not into a block that is not the bar's: a
  // magnet run holds the field until its last object is in the box (a pulled object tapped
  // meanwhile would stand in the bar and in the box at once), and a failed level waits for its
  // rescue.
  if (!magnetRunning_ && !failed_) SetTouchBlocked(false, out);
  const std::string type = objects_[leaving.front()].type;
  out.push_back({.kind = Kind::kTripleLeaves,
                 .list = list,
                 .box = box,
                 .type = type,
                 .objects = std::move(leaving)});
  out.push_back({.kind = Kind::kWarningLowered});
  return out;
}

RuleEvents LevelRules::IntoBox(ObjectId id, int box) {
  return Collect([&](RuleEvents& out) { IntoBox(id, box, out); });
}

void LevelRules::IntoBox(ObjectId id, int box, RuleEvents& out) {
  if (!objects_.Has(id) || box < 0 || box >= BoxCount()) return;
  BoxState& b = boxes_[static_cast<std::size_t>(box)];
  // A box takes only its own type.
  if (b.type != objects_[id].type) return;
  b.filled += 1;
  out.push_back({.kind = Kind::kIntoBox, .object = id, .box = box});
  if (b.filled == objects_.CountOf(b.type))
    out.push_back({.kind = Kind::kBoxFilled, .box = box, .type = b.type});
}

RuleEvents LevelRules::ReturnLast() {
  return Collect([&](RuleEvents& out) { ReturnLast(out); });
}

void LevelRules::ReturnLast(RuleEvents& out) {
  if (landed_.empty()) return;
  const ObjectId last = landed_.back();
  ObjectState& o = objects_[last];
  // Exactly this object leaves the bar's bookkeeping: the top of its type's stack may be
  // another object (objects land out of order), and it may belong to a triple that has formed
  // but not yet gone.
  bar_.TakeBack(last);
  const int from = o.cell;
  bar_.RemoveFromCell(from, out);
  o.landed = false;
  out.push_back({.kind = Kind::kReturned, .object = last, .from = from});
  field_.push_back(last);
  Erase(landed_, last);
}

// ---- Loss and rescues ------------------------------------------------------------------------

RuleEvents LevelRules::Fail(LossCause cause) {
  return Collect([&](RuleEvents& out) { Fail(cause, out); });
}

void LevelRules::Fail(LossCause cause, RuleEvents& out) {
  countdown_.Stop(out);
  SetTouchBlocked(true, out);
  failed_ = true;
  out.push_back({.kind = Kind::kLost, .cause = cause});
}

RuleEvents LevelRules::AddTime() {
  RuleEvents out;
  countdown_.Start(kExtraSeconds, out);
  failed_ = false;
  FreeTouchAfterRescue(out);
  return out;
}

void LevelRules::FreeTouchAfterRescue(RuleEvents& out) {
  // A magnet run that was under way when the level was lost still holds the field: a tap on
  // one of its objects, still on the field, would send it into the bar while the box takes it.
  // The run's end opens the field.
  if (!magnetRunning_) SetTouchBlocked(false, out);
}

RuleEvents LevelRules::BeginClearBar() { return {{.kind = Kind::kWarningLowered}}; }

RuleEvents LevelRules::EndClearBar() {
  RuleEvents out;
  failed_ = false;
  FreeTouchAfterRescue(out);
  countdown_.Start(countdown_.SecondsLeft(), out);
  return out;
}

// ---- Boosters --------------------------------------------------------------------------------

RuleEvents LevelRules::Undo() {
  RuleEvents out;
  const int last = kCellCount - 1;
  const bool barWasFull = bar_.LastIndex() >= last;
  ReturnLast(out);
  if (bar_.LastIndex() < last - 1) out.push_back({.kind = Kind::kWarningLowered});
  // The seventh placement blocked touches; with a cell free again they come back, unless the
  // level failed, a magnet runs or an introduction holds the field.
  if (barWasFull && bar_.LastIndex() < last && !failed_ && !magnetRunning_ && !introduction_)
    SetTouchBlocked(false, out);
  return out;
}

RuleEvents LevelRules::Magnet(const std::function<int(int)>& pick) {
  RuleEvents out;
  if (magnetRunning_ || field_.empty()) return out;
  const std::vector<std::string> candidates = MagnetCandidates();
  const int n = static_cast<int>(candidates.size());
  const int drawn = std::clamp(pick(n), 0, n - 1);
  const std::string& chosen = candidates[static_cast<std::size_t>(drawn)];

  std::vector<ObjectId> pulled;
  for (ObjectId o : field_)
    if (objects_[o].type == chosen) pulled.push_back(o);
  // One of them may be on its way into the bar: it has a cell and a place in the bar's
  // bookkeeping already, which it gives up, and its flight ends here. (An object that came back
  // from the bar keeps the number of its old cell: the cell itself says whether it is this
  // object's.)
  for (ObjectId o : pulled) {
    const int cell = objects_[o].cell;
    const bool holdsCell = bar_.CellObject(cell) == o;
    out.push_back({.kind = Kind::kMagnetPulls, .object = o, .from = holdsCell ? cell : -1});
    if (!holdsCell) continue;
    bar_.TakeBack(o);
    bar_.RemoveFromCell(cell, out);
    objects_[o].cell = -1;
  }
  std::vector<ObjectId> fromBar;
  for (ObjectId o : landed_)
    if (objects_[o].type == chosen) fromBar.push_back(o);
  for (ObjectId o : fromBar) Erase(landed_, o);
  for (ObjectId o : fromBar) {
    pulled.push_back(o);
    // Counted as gone to its box from now on: every object stays in one place, so a level left
    // during the run still hides it.
    gone_.push_back(o);
    ObjectState& s = objects_[o];
    out.push_back({.kind = Kind::kMagnetPullsFromBar, .object = o, .from = s.cell});
    // Out of the bar's stacks and triples as well as out of its cell, so the bar counts right.
    bar_.TakeBack(o);
    bar_.RemoveFromCell(s.cell, out);
    s.cell = -1;
    s.landed = false;
  }
  if (bar_.LastIndex() < kCellCount - 2) out.push_back({.kind = Kind::kWarningLowered});
  magnetRunning_ = true;
  SetTouchBlocked(true, out);
  out.push_back(
      {.kind = Kind::kMagnetRuns, .box = BoxOf(chosen), .type = chosen, .objects = pulled});
  return out;
}

RuleEvents LevelRules::MagnetTakes(ObjectId id, int box) {
  RuleEvents out;
  IntoBox(id, box, out);
  RemoveFromField(id, false, out);
  if (!InGone(id)) gone_.push_back(id);
  return out;
}

RuleEvents LevelRules::EndMagnet() {
  RuleEvents out;
  // A level that failed meanwhile (the countdown ran out) stays blocked for its rescue.
  SetTouchBlocked(failed_, out);
  magnetRunning_ = false;
  out.push_back({.kind = Kind::kMagnetDone});
  return out;
}

RuleEvents LevelRules::BeginFreeze() {
  RuleEvents out;
  ++freezes_;
  countdown_.Stop(out);
  out.push_back({.kind = Kind::kFrostOn});
  return out;
}

RuleEvents LevelRules::EndFreeze() {
  RuleEvents out;
  if (freezes_ > 0) --freezes_;
  // A second freeze pressed meanwhile keeps the countdown stopped and the frost on until its
  // own end.
  if (freezes_ > 0) return out;
  out.push_back({.kind = Kind::kFrostOff});
  // The countdown goes on only while the level is still being played and no other countdown
  // has taken over (a rescue's extra time).
  if (field_.empty() || failed_ || countdown_.Running()) return out;
  countdown_.Start(countdown_.SecondsLeft(), out);
  return out;
}

// ---- Introductions -----------------------------------------------------------------------

void LevelRules::HoldForIntroduction() {
  introduction_ = true;
  touchBlocked_ = true;
}

RuleEvents LevelRules::BoosterUsed(bool introduced) {
  RuleEvents out;
  // Only the introduction's own block is lifted: a use elsewhere must not let taps through a
  // full bar.
  if (introduced && introduction_) SetTouchBlocked(false, out);
  introduction_ = false;
  return out;
}

// ---- The countdown ---------------------------------------------------------------------------

RuleEvents LevelRules::StartCountdown(int seconds) {
  return Collect([&](RuleEvents& out) { countdown_.Start(seconds, out); });
}

RuleEvents LevelRules::StopCountdown() {
  return Collect([&](RuleEvents& out) { countdown_.Stop(out); });
}

RuleEvents LevelRules::HoldCountdown() {
  return Collect([&](RuleEvents& out) { countdown_.Hold(out); });
}

RuleEvents LevelRules::ReleaseCountdown() {
  return Collect([&](RuleEvents& out) { countdown_.Release(out); });
}

RuleEvents LevelRules::Tick() {
  RuleEvents out;
  if (countdown_.Tick(out)) Fail(LossCause::kTimeUp, out);
  return out;
}

}  // namespace tripile::rules
