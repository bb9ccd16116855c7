#pragma once
// The controller of the level being played: the three lists that say where every object is (on
// the field, landed in the bar, gone on to a box), the win, the failure and its rescues, undo,
// clearing the field between levels, the one flag that blocks touches, and the fit of the camera
// to tall screens.
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Container;
class SceneObject;
struct Camera;
}  // namespace eng

namespace tripile {

class UIManager;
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

  UIManager* uiManager = nullptr;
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

  void Start() override { FitCamera(); }
  void FitCamera();

  void AddToField(SelectableObject& o) { allObjects.push_back(&o); }
  bool HasObjectsLeft() const { return !allObjects.empty(); }
  void RemoveFromField(SelectableObject& o, bool toHistory);
  void AddToHistory(SelectableObject& o) { moveHistory.push_back(&o); }
  void RetireFromHistory(SelectableObject& o);
  void AddToMatched(SelectableObject& o) { matchedObjects.push_back(&o); }
  void NotifyTutorialPick();
  void FailLevel(int offer);
  void BlockTouch() { gameStopped = true; }
  void UnblockTouch() { gameStopped = false; }
  void ClearFailState() { gameStopped = false; }
  void AddExtraTime();
  // Starts ClearBarRoutine as a routine of the level.
  void StartClearBar();
  eng::Routine ClearBarRoutine();
  void ReturnLastObject(bool scatter);
  // Ends the level's scope (every routine and tween it started), then hides every object of
  // the last level. Runs before a level is built and when a level is left.
  void ClearField();

 private:
  Services& services_;
};

}  // namespace tripile
