#include "game/play/main_game_manager.h"

#include <algorithm>

#include "engine/analytics/json_analytics.h"
#include "engine/analytics/param_analytics.h"
#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/store/key_value_store.h"
#include "game/collect/bottom_cells.h"
#include "game/collect/boxes_manager.h"
#include "game/collect/timer.h"
#include "game/data/analytics_payloads.h"
#include "game/data/store_keys.h"
#include "game/play/input_manager.h"
#include "game/play/level_scope.h"
#include "game/play/selectable_object.h"
#include "game/scene/services.h"
#include "game/shell/tutorial.h"
#include "game/shell/ui_manager.h"

namespace tripile {
namespace {
template <typename T>
bool Contains(const std::vector<T*>& v, const T* x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}
template <typename T>
void Erase(std::vector<T*>& v, const T* x) {
  auto it = std::find(v.begin(), v.end(), x);
  if (it != v.end()) v.erase(it);
}
}  // namespace

MainGameManager::MainGameManager(Services& services) : services_(services) {}

void MainGameManager::Inject(const eng::Container& c) {
  uiManager = c.Resolve<UIManager>();
  timer = c.Resolve<Timer>();
  bottomCells = c.Resolve<BottomCells>();
  tutorial = c.Resolve<Tutorial>();
  boxesManager = c.Resolve<BoxesManager>();
  levelScope = c.Resolve<LevelScope>();
  _inputManager = c.Resolve<InputManager>();
  mainCam = c.ResolveId<eng::Camera>("mainCamera");
  cameras.clear();
  if (eng::SceneObject* rig = c.ResolveId<eng::SceneObject>("cameraRig")) cameras.push_back(rig);
  boxPoints = c.ResolveId<eng::SceneObject>("boxPoints");
}

void MainGameManager::FitCamera() {
  const eng::Vec2 screen = services_.world.input.ScreenSize();
  if (screen.x <= 0.0f) return;
  newRatio = screen.y / screen.x;
  if (newRatio < 1.7776f) return;
  const float t = (newRatio - 1.7777778f) / 0.22222222f;
  if (mainCam) mainCam->orthographicSize = 13.0f + 0.5f * t;
  if (boxPoints) {
    eng::Vec3 s = boxPoints->LocalScale();
    s.x -= 0.075f * t;
    boxPoints->SetLocalScale(s);
  }
  for (eng::SceneObject* rig : cameras) {
    eng::Vec3 p = rig->Position();
    rig->SetPosition({p.x, p.y + 0.125f * t, p.z - t});
  }
}

void MainGameManager::RemoveFromField(SelectableObject& o, bool toHistory) {
  if (!Contains(allObjects, &o)) return;
  if (toHistory) AddToHistory(o);
  Erase(allObjects, &o);
  if (!allObjects.empty()) return;

  const int level = keys::Get(services_.store, keys::kCurrentLevel);
  services_.paramAnalytics.LogEvent("Level_Complete", {{"level_id", std::int64_t{level}}});
  services_.jsonAnalytics.ReportEvent("Level_Complete", LevelComplete{level}.ToJson());
  if (level == 1) keys::Set(services_.store, keys::kFirstGame, 1);
  keys::Set(services_.store, keys::kCurrentLevel, level + 1);
  if (uiManager) uiManager->ShowVictory();
  if (timer) timer->StopTimer();
}

void MainGameManager::RetireFromHistory(SelectableObject& o) {
  Erase(moveHistory, &o);
  matchedObjects.push_back(&o);
}

void MainGameManager::NotifyTutorialPick() {
  if (keys::Get(services_.store, keys::kCurrentLevel) == 0 && tutorial)
    tutorial->AdvanceTutorial();
}

void MainGameManager::FailLevel(int offer) {
  const int level = keys::Get(services_.store, keys::kCurrentLevel);
  services_.paramAnalytics.LogEvent("Level_Failed", {{"level_id", std::int64_t{level}}});
  services_.jsonAnalytics.ReportEvent("Level_Failed", LevelFailed{level}.ToJson());
  if (timer) timer->StopTimer();
  gameStopped = true;
  if (uiManager) uiManager->ShowRescueOffer(offer);
}

void MainGameManager::AddExtraTime() {
  if (timer) timer->StartCountdown(60);
  gameStopped = false;
}

void MainGameManager::StartClearBar() { levelScope->Start(*this, ClearBarRoutine()); }

eng::Routine MainGameManager::ClearBarRoutine() {
  const std::size_t n = moveHistory.size();
  bottomCells->HideWarning();
  for (std::size_t i = 0; i < n; ++i) {
    ReturnLastObject(true);
    co_await eng::Wait{0.15f};
  }
  gameStopped = false;
  if (timer) timer->StartCountdown(timer->secondsLeft);
}

void MainGameManager::ReturnLastObject(bool scatter) {
  if (moveHistory.empty()) return;
  SelectableObject* last = moveHistory.back();
  // Take exactly this object out of the bar's bookkeeping: the top of its type's stack may be
  // another object (objects can land out of order), and it may belong to a triple that has
  // formed but not yet gone.
  bottomCells->TakeBack(*last);
  bottomCells->RemoveFromCell(last->currentCell);
  last->ReturnToField(scatter);
  allObjects.push_back(last);
  Erase(moveHistory, last);
}

void MainGameManager::ClearField() {
  levelScope->End();
  for (auto* list : {&allObjects, &moveHistory, &matchedObjects})
    for (SelectableObject* o : *list) {
      o->ResetForPool();
      o->gameObject()->SetActive(false);
    }
  allObjects.clear();
  moveHistory.clear();
  matchedObjects.clear();
}

}  // namespace tripile
