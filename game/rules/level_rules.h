#pragma once
// The rules of the level being played, with no scene behind them: where every object is (on the
// field, landed in the bar, gone on to a box), the bar, the boxes' fill, the countdown, the one
// flag that blocks the field's taps, the boosters' effects on all of these, the win and the
// loss. Every action returns what it made happen; the presenters animate that and call back
// when an animation reaches a point the rules wait for (a landing, a removal's turn, a step of
// the magnet's run, a second of the countdown).
//
//   rules::LevelRules level;
//   level.AddBox("Bell");
//   const ObjectId a = level.AddToField("Bell");
//   RuleEvents placed = level.Place(a);   // {placed a at 0}: fly it to cell 0
//   RuleEvents landed = level.Land(a);    // {landed a in 0}
#include <functional>
#include <string>
#include <vector>

#include "game/rules/bar_rules.h"
#include "game/rules/countdown_rules.h"
#include "game/rules/level_objects.h"
#include "game/rules/rule_events.h"

namespace tripile::rules {

class LevelRules {
 public:
  static constexpr int kCellCount = BarRules::kCellCount;
  // The rescue that adds time gives this many seconds.
  static constexpr int kExtraSeconds = 60;

  LevelRules() = default;
  LevelRules(const LevelRules&) = delete;
  LevelRules& operator=(const LevelRules&) = delete;

  // ---- Building a level ----
  // A new object on the field; its id.
  ObjectId AddToField(const std::string& type);
  // The next box of the row, for the type; the bar learns the type too.
  void AddBox(const std::string& type);
  // Every object of the level goes (the presenters hide them first); the level's magnet run,
  // failure, freezes and introduction go with it, and the countdown stops. The field's block
  // stays as it was until the next level frees it.
  void ClearField();
  // The bar empty, with no removal under way.
  void ResetBar() { bar_.Reset(); }

  // ---- What the level holds ----
  const LevelObjects& Objects() const { return objects_; }
  const ObjectState& Object(ObjectId id) const { return objects_[id]; }
  const std::string& TypeOf(ObjectId id) const { return objects_[id].type; }
  // On the field, in the order they came there (flying into the bar still counts as the
  // field's: the level is won when the last one lands).
  const std::vector<ObjectId>& Field() const { return field_; }
  // Landed in the bar, in the order they landed (an undo takes back the last).
  const std::vector<ObjectId>& Landed() const { return landed_; }
  // Gone on to a box (a triple once its removal is queued, the magnet's objects).
  const std::vector<ObjectId>& Gone() const { return gone_; }
  bool OnField(ObjectId id) const;
  bool InLanded(ObjectId id) const;
  bool InGone(ObjectId id) const;
  const BarRules& Bar() const { return bar_; }
  const CountdownRules& Countdown() const { return countdown_; }
  int BoxCount() const { return static_cast<int>(boxes_.size()); }
  const std::string& BoxType(int box) const { return boxes_[static_cast<std::size_t>(box)].type; }
  // Objects handed to the box so far, and how many of its type the level has.
  int BoxFill(int box) const { return boxes_[static_cast<std::size_t>(box)].filled; }
  int BoxCapacity(int box) const { return objects_.CountOf(BoxType(box)); }
  // The last box of the type; -1 when the row has none.
  int BoxOf(const std::string& type) const;

  bool TouchBlocked() const { return touchBlocked_; }
  // Lost and waiting for a rescue.
  bool Failed() const { return failed_; }
  bool Won() const { return won_; }
  bool MagnetRunning() const { return magnetRunning_; }
  bool IntroductionHolds() const { return introduction_; }
  int RunningFreezes() const { return freezes_; }
  // The types the magnet chooses among, in the order they first appear on the field: those
  // with the fewest objects there.
  std::vector<std::string> MagnetCandidates() const;

  // ---- The field's block ----
  void BlockTouch();
  void FreeTouch();

  // ---- Play ----
  // The player (or the game) picks the object: refused, or given its cell. An object that is
  // not lying on the field is neither (nothing happens).
  RuleEvents Place(ObjectId id);
  // The object has reached its cell: off the field (the last one wins), and a triple whose
  // last object it was is queued for removal; a full bar with nothing to clear is lost.
  RuleEvents Land(ObjectId id);
  // Off the field: into the landed objects (`toLanded`) or gone (the magnet). The field's last
  // object wins. An object not on the field changes nothing.
  RuleEvents RemoveFromField(ObjectId id, bool toLanded);
  // A queued removal's turn: the triple of the list leaves the bar for the box, or nothing
  // happens when the list has emptied meanwhile.
  RuleEvents BeginRemoval(TripleList list, int box);
  void EndRemoval() { bar_.EndRemoval(); }
  // An object reaches the box: counted when the box is of its type.
  RuleEvents IntoBox(ObjectId id, int box);
  // The last landed object goes back to the field (a step of undo or of the clear-bar rescue).
  RuleEvents ReturnLast();

  // ---- Loss and rescues ----
  RuleEvents Fail(LossCause cause);
  // The add-time rescue: sixty seconds more and the field open again (after the magnet's run,
  // when one is under way).
  RuleEvents AddTime();
  // The clear-bar rescue begins (the landed objects then go back one by one with ReturnLast)
  // and ends: the field opens and the countdown runs on.
  RuleEvents BeginClearBar();
  RuleEvents EndClearBar();

  // ---- Boosters ----
  // Undo: the last landed object goes back; a bar that was full takes taps again unless the
  // level failed, a magnet runs or an introduction holds the field.
  RuleEvents Undo();
  // The magnet: every object of a type with the fewest on the field (`pick` chooses among the
  // candidates: given their count, it returns an index) leaves the field and the bar for its
  // box over a run. Nothing happens while a run is under way or the field is empty.
  RuleEvents Magnet(const std::function<int(int)>& pick);
  // A step of the run: the object reaches the box (-1: the row has none of its type).
  RuleEvents MagnetTakes(ObjectId id, int box);
  RuleEvents EndMagnet();
  RuleEvents BeginFreeze();
  // A freeze's time is over; the last one lets the countdown run on while the level is still
  // being played and no other countdown has taken over.
  RuleEvents EndFreeze();

  // ---- Introductions of the boosters ----
  // The field waits until the introduced booster is used.
  void HoldForIntroduction();
  // A booster has been used: the introduction ends, and when it was the introduced one, the
  // field opens again.
  RuleEvents BoosterUsed(bool introduced);
  void EndIntroduction() { introduction_ = false; }

  // ---- The countdown ----
  void SetLevelTime(int seconds) { countdown_.SetLevelTime(seconds); }
  RuleEvents StartCountdown(int seconds);
  RuleEvents StopCountdown();
  RuleEvents ResumeCountdown() { return StartCountdown(countdown_.SecondsLeft()); }
  RuleEvents HoldCountdown();
  RuleEvents ReleaseCountdown();
  // A second of the running countdown has passed; after zero the level is lost.
  RuleEvents Tick();

 private:
  struct BoxState {
    std::string type;
    int filled = 0;
  };
  void RemoveFromField(ObjectId id, bool toLanded, RuleEvents& out);
  void SettleArrival(TripleList list, const std::string& type, RuleEvents& out);
  void QueueRemoval(TripleList list, int box, RuleEvents& out);
  void Fail(LossCause cause, RuleEvents& out);
  void SetTouchBlocked(bool blocked, RuleEvents& out);
  void FreeTouchAfterRescue(RuleEvents& out);
  void ReturnLast(RuleEvents& out);
  void IntoBox(ObjectId id, int box, RuleEvents& out);

  LevelObjects objects_;
  BarRules bar_{objects_};
  CountdownRules countdown_;
  std::vector<ObjectId> field_;
  std::vector<ObjectId> landed_;
  std::vector<ObjectId> gone_;
  std::vector<BoxState> boxes_;
  bool touchBlocked_ = false;
  bool failed_ = false;
  bool won_ = false;
  bool magnetRunning_ = false;
  bool introduction_ = false;
  int freezes_ = 0;
};

}  // namespace tripile::rules
