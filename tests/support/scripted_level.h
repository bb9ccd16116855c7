#pragma once
// A level of the rules alone, with a stand-in for the presenters: it answers the rules' events
// as the scene does (a queued removal takes its turn at once when none runs, or after the one
// before it; a magnet run takes its objects one by one), only with no time between the steps
// but what the test asks for. Tests name the types A, B, C ... (box 0, 1, 2 ...) and the objects
// A1, A2 ... in spawning order within their type.
//
//   ScriptedLevel level;              // five types of nine
//   level.Run("AABC.A");               // place A, A, B, C; all land; place another A
//   EXPECT_EQ(level.Cells(), "AAABC");
//
// Steps of a script, one character each (spaces are skipped):
//   A..L  place the next object of the type lying free on the field
//   .     every object flying into the bar lands, in the order they were placed
//   1..9  the n-th object placed (counted over the whole script) lands
//   r     the running removal's objects go into their box and it ends; the next one begins
//   u     undo                       m  the magnet (its first candidate)
//   M     the magnet's run to its end  t  a second of the countdown
//   c     the clear-bar rescue, whole  a  the add-time rescue
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/level_rules.h"

namespace tripile::testing {

class ScriptedLevel {
 public:
  // `types` types of `perType` objects each, in box order, and a countdown of `seconds`
  // started.
  explicit ScriptedLevel(int types = 5, int perType = 9, int seconds = 100);

  rules::LevelRules& level() { return level_; }
  const rules::BarRules& bar() const { return level_.Bar(); }

  // Runs the steps; returns the events of the last one (with what it set off).
  rules::RuleEvents Run(std::string_view steps);
  // The events, described with the objects' names.
  std::string Say(const rules::RuleEvents& events) const;
  // "A3" for the third object of type A.
  std::string Name(rules::ObjectId id) const;
  rules::ObjectId Id(std::string_view name) const;
  char Letter(rules::ObjectId id) const;
  std::string Type(char letter) const { return std::string(1, letter); }

  // The bar as letters, one per taken cell.
  std::string Cells() const;
  // A list of objects as names.
  std::string Names(const std::vector<rules::ObjectId>& ids) const;
  // Objects placed so far, in order; objects flying into the bar now.
  const std::vector<rules::ObjectId>& Placed() const { return placed_; }
  const std::vector<rules::ObjectId>& Flying() const { return flying_; }
  bool RemovalRunning() const { return running_.started; }
  std::size_t RemovalsWaiting() const { return queue_.size(); }
  bool MagnetRunning() const { return !magnet_.empty() || magnetOn_; }

  // ---- The steps, one by one ----
  // The next free object of the type (kNoObject when none is left).
  rules::ObjectId NextOnField(char letter) const;
  // Every object lying free on the field (not flying into the bar), in the field's order.
  std::vector<rules::ObjectId> FreeOnField() const;
  rules::RuleEvents Place(rules::ObjectId id);
  rules::RuleEvents Land(rules::ObjectId id);
  rules::RuleEvents LandAll();
  rules::RuleEvents FinishRemoval();
  // One object of the running removal goes into its box; the removal ends after its last.
  rules::RuleEvents RemovalStep();
  rules::RuleEvents Undo();
  rules::RuleEvents Magnet(int pick = 0);
  // One object of the magnet's run goes into its box; the run ends after its last.
  rules::RuleEvents MagnetStep();
  rules::RuleEvents FinishMagnet();
  rules::RuleEvents Tick();
  rules::RuleEvents ClearBar();
  rules::RuleEvents AddTime();
  // The events every step so far made happen.
  const rules::RuleEvents& Log() const { return log_; }

 private:
  struct Removal {
    rules::TripleList list = rules::TripleList::kNone;
    int box = -1;
    std::vector<rules::ObjectId> objects;  // left to hand to the box
    bool started = false;
  };
  // Takes note of what the events ask of the presenters, and answers at once where the scene
  // does (a removal begins when none runs).
  rules::RuleEvents Answer(rules::RuleEvents events);
  void Note(const rules::RuleEvent& e);
  rules::RuleEvents BeginNextRemoval();

  int perType_;
  rules::LevelRules level_;
  std::vector<rules::ObjectId> placed_;
  std::vector<rules::ObjectId> flying_;
  std::deque<Removal> queue_;
  Removal running_;
  std::vector<rules::ObjectId> magnet_;
  int magnetBox_ = -1;
  bool magnetOn_ = false;
  rules::RuleEvents log_;
};

}  // namespace tripile::testing
