/*
 * Plays the rules without any scene: each step calls level_ and passes the returned events through
 * Answer, which notes them, begins a queued removal when none runs and adds everything to log_.
 * The lists flying_, queue_, running_ and magnet_ hold work the rules have announced but not yet
 * been told is done; Land, RemovalStep and MagnetStep each hand one piece of it back. Run drives
 * the same steps from a string.
 */
#include "support/scripted_level.h"

#include <algorithm>
#include <stdexcept>

namespace tripile::testing {

using rules::ObjectId;
using rules::RuleEvent;
using rules::RuleEvents;
using Kind = RuleEvent::Kind;

namespace {
void Append(RuleEvents& to, const RuleEvents& from) {
  to.insert(to.end(), from.begin(), from.end());
}
void Erase(std::vector<ObjectId>& v, ObjectId id) {
  auto it = std::find(v.begin(), v.end(), id);
  if (it != v.end()) v.erase(it);
}
}  // namespace

// Objects are added type by type, so ids run in blocks of perType. Name and Id both count on that
// order and on numbering from 0.
ScriptedLevel::ScriptedLevel(int types, int perType, int seconds) : perType_(perType) {
  for (int t = 0; t < types; ++t) {
    const std::string type(1, static_cast<char>('A' + t));
    for (int i = 0; i < perType; ++i) level_.AddToField(type);
    level_.AddBox(type);
  }
  level_.SetLevelTime(seconds);
  log_ = level_.StartCountdown(seconds);
}

// With nine per type, id 11 has the letter B and 11 % 9 + 1 = 3, hence "B3". An id the level does
// not hold becomes "?" and the number.
std::string ScriptedLevel::Name(ObjectId id) const {
  if (!level_.Objects().Has(id)) return "?" + std::to_string(id);
  return std::string(1, Letter(id)) + std::to_string(id % perType_ + 1);
}

// The reverse of Name: "B3" gives 1 * 9 + 3 - 1 = 11. Whether such an object exists is not
// checked, and a name without a number throws from std::stoi.
ObjectId ScriptedLevel::Id(std::string_view name) const {
  const int type = name.at(0) - 'A';
  const int n = std::stoi(std::string(name.substr(1)));
  return type * perType_ + n - 1;
}

char ScriptedLevel::Letter(ObjectId id) const { return level_.TypeOf(id).at(0); }

std::string ScriptedLevel::Say(const RuleEvents& events) const {
  return rules::Describe(events, [this](ObjectId id) { return Name(id); });
}

// Empty cells leave no mark, so a gap between taken cells does not show in the result.
std::string ScriptedLevel::Cells() const {
  std::string out;
  for (int i = 0; i < rules::BarRules::kCellCount; ++i)
    if (!bar().CellEmpty(i)) out += bar().CellType(i);
  return out;
}

std::string ScriptedLevel::Names(const std::vector<ObjectId>& ids) const {
  std::string s;
  for (ObjectId id : ids) s += (s.empty() ? "" : " ") + Name(id);
  return s;
}

ObjectId ScriptedLevel::NextOnField(char letter) const {
  for (ObjectId o : level_.Field()) {
    if (Letter(o) != letter) continue;
    // An object in flight is passed over even if the field still lists it, so that "AA" places two
    // different objects.
    if (std::find(flying_.begin(), flying_.end(), o) != flying_.end()) continue;
    return o;
  }
  return rules::kNoObject;
}

std::vector<ObjectId> ScriptedLevel::FreeOnField() const {
  std::vector<ObjectId> out;
  for (ObjectId o : level_.Field())
    if (std::find(flying_.begin(), flying_.end(), o) == flying_.end()) out.push_back(o);
  return out;
}

void ScriptedLevel::Note(const RuleEvent& e) {
  switch (e.kind) {
    case Kind::kPlaced:
      placed_.push_back(e.object);
      flying_.push_back(e.object);
      break;
    case Kind::kMagnetPulls:
      // A flying object the magnet pulls is no longer in flight, so a later LandAll must not land
      // it.
      Erase(flying_, e.object);
      break;
    case Kind::kTripleQueued:
      // The objects stay empty here; BeginNextRemoval fills them in from kTripleLeaves when the
      // turn comes.
      queue_.push_back({e.list, e.box, {}, false});
      break;
    case Kind::kMagnetRuns:
      magnet_ = e.objects;
      magnetBox_ = e.box;
      // Kept apart from the list because the run is still on after its last object has gone, until
      // MagnetStep calls EndMagnet.
      magnetOn_ = true;
      break;
    default:
      break;
  }
}

// The events a removal sets off are put right after the kTripleQueued that caused them, so the
// result reads in the order things happened. They are not passed through Note themselves.
RuleEvents ScriptedLevel::Answer(RuleEvents events) {
  RuleEvents all;
  for (std::size_t i = 0; i < events.size(); ++i) {
    Note(events[i]);
    all.push_back(events[i]);
    // The first queued removal begins within the landing that queued it.
    if (events[i].kind == Kind::kTripleQueued && !RemovalRunning()) Append(all, BeginNextRemoval());
  }
  Append(log_, all);
  return all;
}

// Goes on past removals that turn out empty until one starts or the queue is drained. It leaves
// logging to the caller, as both callers add the result to log_ themselves.
RuleEvents ScriptedLevel::BeginNextRemoval() {
  RuleEvents out;
  while (!queue_.empty() && !RemovalRunning()) {
    Removal next = queue_.front();
    queue_.pop_front();
    RuleEvents begun = level_.BeginRemoval(next.list, next.box);
    for (const RuleEvent& e : begun)
      if (e.kind == Kind::kTripleLeaves) next.objects = e.objects;
    Append(out, begun);
    if (next.objects.empty()) {
      // Its list emptied before its turn: it gives its count back.
      level_.EndRemoval();
      continue;
    }
    next.started = true;
    running_ = next;
  }
  return out;
}

RuleEvents ScriptedLevel::Place(ObjectId id) { return Answer(level_.Place(id)); }

RuleEvents ScriptedLevel::Land(ObjectId id) {
  Erase(flying_, id);
  return Answer(level_.Land(id));
}

RuleEvents ScriptedLevel::LandAll() {
  RuleEvents out;
  while (!flying_.empty()) Append(out, Land(flying_.front()));
  return out;
}

// With three objects, the first two calls hand over one each and return early; the third hands
// over the last, ends the removal and begins the next one waiting.
RuleEvents ScriptedLevel::RemovalStep() {
  if (!RemovalRunning()) return {};
  RuleEvents out;
  if (!running_.objects.empty()) {
    const ObjectId o = running_.objects.front();
    running_.objects.erase(running_.objects.begin());
    Append(out, level_.IntoBox(o, running_.box));
    Append(log_, out);
    if (!running_.objects.empty()) return out;
  }
  level_.EndRemoval();
  // Clearing running_ makes RemovalRunning false; without it BeginNextRemoval would not take
  // anything from the queue.
  running_ = {};
  RuleEvents next = BeginNextRemoval();
  // The box events were logged above, so only the new ones are added here; logging `out` again
  // would double them.
  Append(log_, next);
  Append(out, next);
  return out;
}

RuleEvents ScriptedLevel::FinishRemoval() {
  RuleEvents out;
  // One step per object left; the last one ends the removal (and the next one may begin).
  for (std::size_t n = running_.objects.size(); n > 0 && RemovalRunning(); --n)
    Append(out, RemovalStep());
  return out;
}

RuleEvents ScriptedLevel::Undo() { return Answer(level_.Undo()); }

RuleEvents ScriptedLevel::Magnet(int pick) {
  // A pick past the end falls back to the last candidate: pick 5 among 3 gives index 2.
  return Answer(level_.Magnet([pick](int n) { return std::min(pick, n - 1); }));
}

// A run of three objects takes four calls: three hand over an object each, and the fourth ends the
// run.
RuleEvents ScriptedLevel::MagnetStep() {
  if (!MagnetRunning()) return {};
  if (!magnet_.empty()) {
    const ObjectId o = magnet_.front();
    magnet_.erase(magnet_.begin());
    return Answer(level_.MagnetTakes(o, magnetBox_));
  }
  magnetOn_ = false;
  return Answer(level_.EndMagnet());
}

RuleEvents ScriptedLevel::FinishMagnet() {
  RuleEvents out;
  while (MagnetRunning()) Append(out, MagnetStep());
  return out;
}

RuleEvents ScriptedLevel::Tick() { return Answer(level_.Tick()); }

RuleEvents ScriptedLevel::ClearBar() {
  RuleEvents out = Answer(level_.BeginClearBar());
  // Counted before the first ReturnLast, so the number of returns does not depend on how Landed()
  // changes during the loop.
  const std::size_t n = level_.Landed().size();
  for (std::size_t i = 0; i < n; ++i) Append(out, Answer(level_.ReturnLast()));
  Append(out, Answer(level_.EndClearBar()));
  return out;
}

RuleEvents ScriptedLevel::AddTime() { return Answer(level_.AddTime()); }

RuleEvents ScriptedLevel::Run(std::string_view steps) {
  RuleEvents last;
  for (const char c : steps) {
    if (c == ' ') continue;
    if (c >= 'A' && c <= 'L') {
      const ObjectId o = NextOnField(c);
      if (o == rules::kNoObject) throw std::runtime_error(std::string("no free ") + c);
      last = Place(o);
    } else if (c >= '1' && c <= '9') {
      // '1' is placed_[0]. placed_ never shrinks, so a number keeps its object through the script;
      // one not yet placed throws std::out_of_range.
      last = Land(placed_.at(static_cast<std::size_t>(c - '1')));
    } else {
      switch (c) {
        case '.':
          last = LandAll();
          break;
        case 'r':
          last = FinishRemoval();
          break;
        case 'u':
          last = Undo();
          break;
        case 'm':
          last = Magnet();
          break;
        case 'M':
          last = FinishMagnet();
          break;
        case 't':
          last = Tick();
          break;
        case 'c':
          last = ClearBar();
          break;
        case 'a':
          last = AddTime();
          break;
        default:
          throw std::invalid_argument(std::string("unknown step ") + c);
      }
    }
  }
  return last;
}

}  // namespace tripile::testing
