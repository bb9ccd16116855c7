#pragma once
// A read-only look at the level being played, for the screens, the tools and the tests: the
// rules' state (where every object is, the bar, the boxes' fill, the countdown, won or lost), with
// the scene object behind each of the rules' ids.
//
//   const LevelView level = session.Level();
//   for (SelectableObject* o : level.Field()) ...
//   level.Rules().Bar().LastIndex();
#include <string>
#include <vector>

#include "game/rules/level_rules.h"

namespace tripile {

class SelectableObject;

class LevelView {
 public:
  LevelView(const rules::LevelRules& rules, const std::vector<SelectableObject*>& objects)
      : rules_(rules), objects_(objects) {}

  const rules::LevelRules& Rules() const { return rules_; }
  const rules::BarRules& Bar() const { return rules_.Bar(); }

  // The object behind an id (null for none), and the id of an object (kNoObject when it is not
  // one of this level's).
  SelectableObject* Object(rules::ObjectId id) const;
  rules::ObjectId IdOf(const SelectableObject& object) const;
  // The rules' lists as scene objects, in their order.
  std::vector<SelectableObject*> Field() const { return Objects(rules_.Field()); }
  std::vector<SelectableObject*> Landed() const { return Objects(rules_.Landed()); }
  std::vector<SelectableObject*> Gone() const { return Objects(rules_.Gone()); }
  std::vector<SelectableObject*> Objects(const std::vector<rules::ObjectId>& ids) const;
  // Every object of the level, in spawning order.
  const std::vector<SelectableObject*>& All() const { return objects_; }

  bool OnField(const SelectableObject& o) const { return rules_.OnField(IdOf(o)); }
  // The object stands in its cell (it has landed there).
  bool InCell(const SelectableObject& o) const;
  // The cell the object was given last (-1 for none).
  int CellOf(const SelectableObject& o) const;
  // The object in the cell, or null.
  SelectableObject* InCell(int cell) const { return Object(rules_.Bar().CellObject(cell)); }
  // The triple list the object waits in (0 none, 1 the first, 2 the second).
  int TripleOf(const SelectableObject& o) const;
  // How many objects the box of the type has been handed so far (0 for a type with no box).
  int BoxFill(const std::string& type) const;

  bool TouchBlocked() const { return rules_.TouchBlocked(); }
  bool Failed() const { return rules_.Failed(); }
  bool Won() const { return rules_.Won(); }
  bool MagnetRunning() const { return rules_.MagnetRunning(); }
  int SecondsLeft() const { return rules_.Countdown().SecondsLeft(); }
  int LevelTime() const { return rules_.Countdown().LevelTime(); }
  bool CountdownRunning() const { return rules_.Countdown().Running(); }

 private:
  const rules::LevelRules& rules_;
  const std::vector<SelectableObject*>& objects_;
};

}  // namespace tripile
