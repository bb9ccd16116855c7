/*
 * Turns rule events into short readable text for logs and test messages. An event list is
 * described one event at a time, and each event's kind selects the wording and the fields that are
 * read. Small helpers word the objects and the triple lists, and nothing is kept between calls.
 */
#include "game/rules/rule_events.h"

#include <string>

namespace tripile::rules {
namespace {

// An empty namer counts as false and the id's digits are used; calling it would throw.
std::string Name(ObjectId id, const ObjectNamer& name) {
  return name ? name(id) : std::to_string(id);
}

std::string Ids(const std::vector<ObjectId>& ids, const ObjectNamer& name) {
  std::string s;
  for (ObjectId id : ids) s += (s.empty() ? "" : " ") + Name(id, name);
  return s;
}

// kNone leaves the switch and gives "no", so an event without a list would read "no list".
std::string ListName(TripleList list) {
  switch (list) {
    case TripleList::kFirst:
      return "first";
    case TripleList::kSecond:
      return "second";
    case TripleList::kNone:
      break;
  }
  return "no";
}

}  // namespace

std::string Describe(const RuleEvent& e, const ObjectNamer& name) {
  using K = RuleEvent::Kind;
  // Built before the kind is known, so the namer is also called for events without an object and
  // must accept kNoObject (-1).
  const std::string id = Name(e.object, name);
  const std::string list = ListName(e.list) + " list";
  const std::string box = "box " + std::to_string(e.box);
  switch (e.kind) {
    case K::kRefused:
      return "refused " + id;
    case K::kPlaced:
      return "placed " + id + " at " + std::to_string(e.to);
    case K::kMoved:
      return "moved " + id + " from " + std::to_string(e.from) + " to " + std::to_string(e.to);
    case K::kTripleFormed:
      return "triple " + e.type + " (" + Ids(e.objects, name) + ") in the " + list;
    case K::kLanded:
      return "landed " + id + " in " + std::to_string(e.to);
    case K::kTripleQueued:
      return "queued the " + list + " for " + box;
    case K::kTripleLeaves:
      return "the " + list + " (" + Ids(e.objects, name) + ") leaves for " + box;
    case K::kIntoBox:
      return id + " into " + box;
    case K::kBoxFilled:
      return box + " (" + e.type + ") full";
    case K::kReturned:
      return "returned " + id + " from " + std::to_string(e.from);
    case K::kFullBarWaits:
      return "full bar waits";
    case K::kTouchBlocked:
      return "touch blocked";
    case K::kTouchFreed:
      return "touch freed";
    case K::kWarningRaised:
      return "warning up";
    case K::kWarningLowered:
      return "warning down";
    case K::kMagnetPulls:
      // Here `from` is the cell the object was flying to: 2 adds " flying to 2", while -1 adds
      // nothing because it was lying on the field.
      return "magnet pulls " + id + (e.from >= 0 ? " flying to " + std::to_string(e.from) : "");
    case K::kMagnetPullsFromBar:
      return "magnet pulls " + id + " from " + std::to_string(e.from);
    case K::kMagnetRuns:
      return "magnet runs " + e.type + " (" + Ids(e.objects, name) + ") to " + box;
    case K::kMagnetDone:
      return "magnet done";
    case K::kFrostOn:
      return "frost on";
    case K::kFrostOff:
      return "frost off";
    case K::kCountdownStarted:
      return "countdown from " + std::to_string(e.seconds);
    case K::kCountdownKept:
      return "countdown kept at " + std::to_string(e.seconds);
    case K::kCountdownStopped:
      return "countdown stopped";
    case K::kSecondPassed:
      return std::to_string(e.seconds) + " s left";
    case K::kWon:
      return "won with " + std::to_string(e.seconds) + " s";
    case K::kLost:
      return e.cause == LossCause::kBarFull ? "lost: bar full" : "lost: time up";
  }
  // Reached only by a kind value outside the enum, since every named kind returns above.
  return "?";
}

// The separator goes in only once there is text, so two events give "placed 4 at 2; touch blocked"
// and no events give an empty string.
std::string Describe(const RuleEvents& events, const ObjectNamer& name) {
  std::string s;
  for (const RuleEvent& e : events) s += (s.empty() ? "" : "; ") + Describe(e, name);
  return s;
}

}  // namespace tripile::rules
