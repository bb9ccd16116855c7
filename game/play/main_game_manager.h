#pragma once
// The controller of the level being played: the three lists that say where every object is (on
// the field, landed in the bar, gone on to a box), the win, the failure and its rescues, undo,
// clearing the field between levels, the one flag that blocks touches, the fit of the camera to
// tall screens, and the boosters' effects on the field (mix, magnet, undo) with the tutorial's
// automatic pick.
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "game/events/game_events.h"

namespace eng {
class Container;
class SceneObject;
struct Camera;
}  // namespace eng

namespace tripile {

class Timer;
class BottomCells;
class Tutorial;
class BoxesManager;
class InputManager;
class LevelScope;
class SelectableObject;
struct Services;

class MainGameManager : public eng::Behaviour {
 public:
  explicit MainGameManager(Services& services);
  // Collaborators: the other managers, the level scope, the main camera ("mainCamera"), the
  // camera rig ("cameraRig") and the holder of the box-row points ("boxPoints").
  void Inject(const eng::Container& c);

  Timer* timer = nullptr;
  BottomCells* bottomCells = nullptr;
  Tutorial* tutorial = nullptr;
  BoxesManager* boxesManager = nullptr;
  LevelScope* levelScope = nullptr;
  std::vector<SelectableObject*> allObjects;
  bool gameStopped = false;
  std::vector<SelectableObject*> moveHistory;
  std::vector<SelectableObject*> matchedObjects;
  std::vector<eng::SceneObject*> cameras;
  InputManager* _inputManager = nullptr;
  float newRatio = 0.0f;
  eng::SceneObject* boxPoints = nullptr;
  eng::Camera* mainCam = nullptr;
  bool magnetRunning = false;
  // The level has failed and waits for its rescue (set by FailLevel, cleared by the rescues and
  // when the level ends): nothing but a rescue lets touches through again.
  bool levelFailed = false;
  // Seconds of a magnet run: the lift, then one step per pulled object.
  static constexpr float kMagnetLift = 0.5f;
  static constexpr float kMagnetStep = 0.2f;

  void Start() override { FitCamera(); }
  // Puts back into the tray any field object that has left it (a piece pressed through the floor
  // or over a wall by the pile): out of the tray it could never be picked, and the level could
  // never be won.
  void Update(float dt) override;
  void ReturnEscapedObjects();
  void FitCamera();

  void AddToField(SelectableObject& o) { allObjects.push_back(&o); }
  bool HasObjectsLeft() const { return !allObjects.empty(); }
  void RemoveFromField(SelectableObject& o, bool toHistory);
  void AddToHistory(SelectableObject& o) { moveHistory.push_back(&o); }
  void RetireFromHistory(SelectableObject& o);
  void AddToMatched(SelectableObject& o) { matchedObjects.push_back(&o); }
  void NotifyTutorialPick();
  void FailLevel(events::FailCause cause);
  void BlockTouch() { gameStopped = true; }
  void UnblockTouch() { gameStopped = false; }
  // A removal's compaction frees cells, so taps come back in, but not into a block that is
  // not the bar's: a magnet run holds the field until its last object is in the box (a pulled
  // object tapped meanwhile would stand in the bar and in the box at once), and a failed level
  // waits for its rescue.
  void ClearFailState() {
    if (!magnetRunning && !levelFailed) gameStopped = false;
  }
  void AddExtraTime();
  // Starts ClearBarRoutine as a routine of the level.
  void StartClearBar();
  eng::Routine ClearBarRoutine();
  void ReturnLastObject(bool scatter);
  // Ends the level's scope (every routine and tween it started), then hides every object of
  // the last level. Runs before a level is built and when a level is left.
  void ClearField();

  // The boosters' effects, called once a use has been granted.
  // Scatters every object lying free on the field into a new pile, at once.
  void Mix();
  // Pulls every object of the type with the fewest left on the field (ties drawn at random),
  // from the field and from the bar, into that type's box over MagnetRoutine. Ignored while a
  // run is under way.
  void UseMagnet();
  eng::Routine MagnetRoutine(std::vector<SelectableObject*> pulled);
  // The newest object of the bar flies back to the field.
  void UndoLastMove();
  // At the end of this frame a random field object goes to the bar as if picked.
  void NudgeRandomObject();
  eng::Routine NudgeRoutine(SelectableObject* object);
  // The type the magnet would choose among, in first-appearance order: those with the fewest
  // objects on the field.
  std::vector<std::string> MagnetCandidates() const;

 private:
  Services& services_;
};

}  // namespace tripile
