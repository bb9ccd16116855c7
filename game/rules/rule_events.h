#pragma once
// What one action on the level's rules made happen, in the order it happened. The rules decide;
// the presenters (the bar, the boxes, the countdown, the collectable objects) animate what these
// say, event by event, so the scene changes in the same order as the rules did.
#include <functional>
#include <string>
#include <vector>

namespace tripile::rules {

// The level's own numbers for its objects, given out in spawning order from 0.
using ObjectId = int;
inline constexpr ObjectId kNoObject = -1;

// The two lists a triple waits in between forming and leaving the bar. A triple formed while
// the first list holds one goes to the second.
enum class TripleList { kNone = 0, kFirst = 1, kSecond = 2 };

// Why a level was lost; each has its own rescue (more time, or the bar cleared).
enum class LossCause { kTimeUp = 0, kBarFull = 1 };

struct RuleEvent {
  enum class Kind {
    kRefused,         // object: the bar takes no object of its type now; it stays on the field
    kPlaced,          // object: given cell `to` and on its way there
    kMoved,           // object: moved from cell `from` to `to`; it stands there at once
    kTripleFormed,    // list, type, objects: three of a kind wait for their removal
    kLanded,          // object: arrived in its cell `to`
    kTripleQueued,    // list, box: the triple's last object has landed; its removal is queued
    kTripleLeaves,    // list, box, objects (oldest first): the triple leaves the bar for its box
    kIntoBox,         // object, box: handed to its box
    kBoxFilled,       // box, type: the box holds every object of its type
    kReturned,        // object: out of cell `from`, back to the field
    kFullBarWaits,    // every cell is taken and an object still flies in: nothing decided yet
    kTouchBlocked,    // the field takes no more taps
    kTouchFreed,      // the field takes taps again
    kWarningRaised,   // one cell is left
    kWarningLowered,  // the warning goes down (it may be down already)
    kMagnetPulls,     // object, from (the cell it flew to, or -1): the magnet takes it off the
                      // field; a flight into the bar ends
    kMagnetPullsFromBar,  // object, from: the magnet takes it out of its cell
    kMagnetRuns,          // type, box, objects: the magnet's run begins with these objects
    kMagnetDone,          // the run is over
    kFrostOn,             // a freeze began
    kFrostOff,            // the last running freeze ended
    kCountdownStarted,    // seconds: the countdown runs from `seconds`
    kCountdownKept,       // seconds: held by the pause, it waits for the release at `seconds`
    kCountdownStopped,    // the countdown stands still (the seconds left are kept)
    kSecondPassed,        // seconds: the countdown ticked down to `seconds`
    kWon,                 // seconds: the field is empty, with `seconds` left
    kLost,                // cause: the level is lost; its rescue is offered
  };

  Kind kind;
  ObjectId object = kNoObject;
  int from = -1;
  int to = -1;
  TripleList list = TripleList::kNone;
  int box = -1;  // the box's index in the row's order
  std::string type;
  std::vector<ObjectId> objects;
  int seconds = 0;
  LossCause cause = LossCause::kTimeUp;

  bool operator==(const RuleEvent&) const = default;
};

using RuleEvents = std::vector<RuleEvent>;

// One line per event ("placed 4 at 2", "moved 1 from 2 to 3", "won with 17 s"), for logs and
// test messages.
// `name` gives an object's name (its id when not given).
using ObjectNamer = std::function<std::string(ObjectId)>;
std::string Describe(const RuleEvent& e, const ObjectNamer& name = {});
std::string Describe(const RuleEvents& events, const ObjectNamer& name = {});

}  // namespace tripile::rules
