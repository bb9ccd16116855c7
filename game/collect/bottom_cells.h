#pragma once
// The bottom bar: seven cells in which objects of one type stand together. It finds where a
// tapped object goes, recognises three of a type, clears such a triple out and hands it to the
// box of its type, blocks taps while all cells are taken, raises a warning when one cell is
// left, and fails the level when the bar is full and nothing in it can still be cleared.
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "game/collect/object_cell.h"

namespace eng {
class Container;
class SceneObject;
}  // namespace eng

namespace tripile {

class BoxesManager;
class Box;
class MainGameManager;
class AudioManager;
class LevelScope;
class SelectableObject;
struct Services;

class BottomCells : public eng::Behaviour {
 public:
  static constexpr int kCellCount = 7;
  static constexpr float kWarningShownY = -14.1f;
  static constexpr float kWarningHiddenY = -15.1f;

  explicit BottomCells(Services& services);
  void Inject(const eng::Container& c);

  std::vector<ObjectCell> cells;
  eng::SceneObject* warning = nullptr;
  std::map<std::string, std::vector<SelectableObject*>> typeStacks;
  int lastIndex = -1;
  std::vector<SelectableObject*> firstRemovalList;
  std::vector<SelectableObject*> secondRemovalList;
  // Triple removals queued or running (at most two count).
  int currentCoroutine = 0;
  eng::RoutineHandle lastRemovalRoutine;
  BoxesManager* boxesManager = nullptr;
  MainGameManager* gameManager = nullptr;
  AudioManager* audioManager = nullptr;
  LevelScope* levelScope = nullptr;

  void RegisterObjectType(const std::string& type);
  void ResetBar();
  bool CanAccept(const SelectableObject& object) const;
  eng::Vec3 PlaceInBar(SelectableObject& object, int id);
  void OnObjectArrived(SelectableObject& object, int id);
  void ResolveArrival(std::vector<SelectableObject*>& list, const std::string& type);
  void StartTripleRemoval(std::vector<SelectableObject*>& list, Box& box);
  eng::Routine QueueRemovalRoutine(std::vector<SelectableObject*>& list, Box& box);
  eng::Routine TripleRemovalRoutine(std::vector<SelectableObject*>& list, Box& box);
  void PopTypeStack(const std::string& type);
  void RemoveFromCell(int index);
  void HideWarning();
  void ShowWarning();
  void SnapToCell(SelectableObject& object);
  // Takes one object that is going back to the field out of the bar's bookkeeping: out of its
  // type's stack, or, when it belongs to a triple that has formed but not yet gone, dissolves
  // that triple so its other objects are ordinary bar objects again (three of a kind with a
  // later one of the type form the triple anew).
  void TakeBack(SelectableObject& object);

  void Update(float dt) override;

  // The list a removal mark names.
  std::vector<SelectableObject*>& ListForMark(int mark) {
    return mark == 1 ? firstRemovalList : secondRemovalList;
  }

 private:
  void CompactAfterRemoval(int first);
  bool IsQueued(const std::vector<SelectableObject*>& list) const;
  Services& services_;
  // Lists whose triple is queued for removal and not yet taken by its routine: a landing that
  // names such a list again must not queue the same triple twice.
  bool firstQueued_ = false;
  bool secondQueued_ = false;
};

}  // namespace tripile
