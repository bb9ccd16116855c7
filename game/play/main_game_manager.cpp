#include "game/play/main_game_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/store/key_value_store.h"
#include "game/collect/bottom_cells.h"
#include "game/collect/box.h"
#include "game/collect/boxes_manager.h"
#include "game/collect/timer.h"
#include "game/events/event_channel.h"
#include "game/data/store_keys.h"
#include "game/play/input_manager.h"
#include "game/play/layers.h"
#include "game/play/level_scope.h"
#include "game/play/selectable_object.h"
#include "game/scene/services.h"
#include "game/scene/world_layout.h"
#include "game/shell/tutorial.h"
#include "game/state/progress.h"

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
  // A magnet run or a failure belongs to its level: the next one starts with neither.
  if (levelScope)
    levelScope->AtEnd([this] {
      magnetRunning = false;
      levelFailed = false;
    });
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

void MainGameManager::Update(float /*dt*/) { ReturnEscapedObjects(); }

void MainGameManager::ReturnEscapedObjects() {
  constexpr float kMargin = 1.0f;
  for (SelectableObject* o : allObjects) {
    if (!o->IsResting() || !o->body || o->body->IsKinematic()) continue;
    const eng::Vec3 p = o->gameObject()->Position();
    const bool inside = std::abs(p.x) < layout::kTrayHalfWidth + kMargin &&
                        p.y > layout::kTrayBottomY - kMargin && p.y < layout::kTrayTopY + kMargin &&
                        p.z < layout::kFloorZ + kMargin && p.z > layout::kWallTopZ - kMargin;
    if (inside) continue;
    eng::log::Info("A {} left the tray at ({:.1f}, {:.1f}, {:.1f}); it is put back", o->objectType,
                   p.x, p.y, p.z);
    const float x = services_.random.Range(-3.5f, 3.5f);
    const float y = services_.random.Range(-3.0f, 5.0f);
    o->gameObject()->SetPosition({x, y, 0.0f});
    o->body->SetVelocity(eng::Vec3{0.0f});
    o->body->SetAngularVelocity(eng::Vec3{0.0f});
  }
}

void MainGameManager::RemoveFromField(SelectableObject& o, bool toHistory) {
  if (!Contains(allObjects, &o)) return;
  if (toHistory) AddToHistory(o);
  Erase(allObjects, &o);
  if (!allObjects.empty()) return;

  // The progress moves on, the analytics hear of it and the victory follows: each by its own
  // listener.
  services_.events.Raise(events::LevelWon{services_.progress.CurrentLevel()});
  if (timer) timer->StopTimer();
}

void MainGameManager::RetireFromHistory(SelectableObject& o) {
  Erase(moveHistory, &o);
  matchedObjects.push_back(&o);
}

void MainGameManager::NotifyTutorialPick() {
  if (services_.progress.CurrentLevel() == 0 && tutorial) tutorial->AdvanceTutorial();
}

void MainGameManager::FailLevel(events::FailCause cause) {
  if (timer) timer->StopTimer();
  gameStopped = true;
  levelFailed = true;
  services_.events.Raise(events::LevelFailed{services_.progress.CurrentLevel(), cause});
}

void MainGameManager::AddExtraTime() {
  if (timer) timer->StartCountdown(60);
  gameStopped = false;
  levelFailed = false;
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
  levelFailed = false;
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

// ---- The boosters' effects ----------------------------------------------------------------

void MainGameManager::Mix() {
  auto& random = services_.random;
  for (SelectableObject* o : allObjects) {
    // An object on its way into the bar or back from it is the bar's or its flight's: a jump
    // would be undone by its flight at the next frame.
    if (!o->IsResting()) continue;
    const float x = random.Range(-3.5f, 3.5f);
    const int y = random.RangeInt(-3, 5);
    const int z = random.RangeInt(0, 2);
    const int angle = random.RangeInt(0, 359);
    eng::SceneObject& so = *o->gameObject();
    so.SetPosition({x, static_cast<float>(y), static_cast<float>(z)});
    so.SetRotation(eng::YawDegrees(static_cast<float>(angle)));
    // The new pile falls from rest.
    if (o->body && !o->body->IsKinematic()) {
      o->body->SetVelocity(eng::Vec3{0.0f});
      o->body->SetAngularVelocity(eng::Vec3{0.0f});
    }
  }
}

std::vector<std::string> MainGameManager::MagnetCandidates() const {
  std::vector<std::pair<std::string, int>> counts;
  for (const SelectableObject* o : allObjects) {
    auto it = std::find_if(counts.begin(), counts.end(),
                           [o](const auto& c) { return c.first == o->objectType; });
    if (it == counts.end())
      counts.emplace_back(o->objectType, 1);
    else
      ++it->second;
  }
  std::vector<std::string> out;
  if (counts.empty()) return out;
  int fewest = counts.front().second;
  for (const auto& c : counts) fewest = std::min(fewest, c.second);
  for (const auto& c : counts)
    if (c.second == fewest) out.push_back(c.first);
  return out;
}

void MainGameManager::UseMagnet() {
  if (magnetRunning || allObjects.empty()) return;
  const std::vector<std::string> candidates = MagnetCandidates();
  const std::string& chosen = candidates[static_cast<std::size_t>(
      services_.random.RangeInt(0, static_cast<int>(candidates.size()) - 1))];

  std::vector<SelectableObject*> pulled;
  for (SelectableObject* o : allObjects)
    if (o->objectType == chosen) pulled.push_back(o);
  // One of them may be on its way into the bar: it has a cell and a place in the bar's
  // bookkeeping already, which it gives up, and its flight ends here.
  for (SelectableObject* o : pulled) {
    services_.world.tweens.KillTarget(*o->gameObject());
    // (An object that came back from the bar keeps the number of its old cell: the cell
    // itself says whether it is this object's.)
    const int cell = o->currentCell;
    if (cell >= 0 && cell < BottomCells::kCellCount &&
        bottomCells->cells[static_cast<std::size_t>(cell)].currentObject == o) {
      bottomCells->TakeBack(*o);
      bottomCells->RemoveFromCell(o->currentCell);
      o->currentCell = -1;
      // Back among the field's objects until the box takes it (its collider stays off).
      o->gameObject()->layer = layers::kField;
    }
  }
  std::vector<SelectableObject*> fromBar;
  for (SelectableObject* o : moveHistory)
    if (o->objectType == chosen) fromBar.push_back(o);
  for (SelectableObject* o : fromBar) Erase(moveHistory, o);
  for (SelectableObject* o : fromBar) {
    pulled.push_back(o);
    // Counted as gone to its box from now on: every object stays on one list, so a level left
    // during the run still hides it.
    AddToMatched(*o);
    services_.world.tweens.KillTarget(*o->gameObject());
    // Out of the bar's stacks and triples as well as out of its cell, so the bar counts right.
    bottomCells->TakeBack(*o);
    bottomCells->RemoveFromCell(o->currentCell);
    o->currentCell = -1;
    o->isInCell = false;
  }
  if (bottomCells->lastIndex < BottomCells::kCellCount - 2) bottomCells->HideWarning();
  magnetRunning = true;
  levelScope->Start(*this, MagnetRoutine(std::move(pulled)));
}

eng::Routine MainGameManager::MagnetRoutine(std::vector<SelectableObject*> pulled) {
  gameStopped = true;
  Box* box = nullptr;
  if (!pulled.empty())
    for (Box* b : boxesManager->boxesList)
      if (b->type == pulled.front()->objectType) box = b;
  if (box) boxesManager->ComputeSnapPosition(*box);
  _inputManager->UseMagnet(pulled);
  co_await eng::Wait{kMagnetLift};
  _inputManager->ClearMagnetHighlight(pulled);
  for (SelectableObject* o : pulled) {
    if (box) boxesManager->OfferToBox(*o, *box, 0.0f);
    RemoveFromField(*o, false);
    if (!Contains(matchedObjects, o)) AddToMatched(*o);
    co_await eng::Wait{kMagnetStep};
  }
  // A level that failed meanwhile (the countdown ran out) stays blocked for its rescue.
  gameStopped = levelFailed;
  magnetRunning = false;
}

void MainGameManager::UndoLastMove() {
  const int last = BottomCells::kCellCount - 1;
  const bool barWasFull = bottomCells->lastIndex >= last;
  ReturnLastObject(false);
  if (bottomCells->lastIndex < last - 1) bottomCells->HideWarning();
  // The seventh placement blocked touches; with a cell free again they come back, unless the
  // level failed, a magnet runs or an introduction holds the field.
  const bool introduction = tutorial && tutorial->activeTutorial;
  if (barWasFull && bottomCells->lastIndex < last && !levelFailed && !magnetRunning &&
      !introduction)
    gameStopped = false;
}

void MainGameManager::NudgeRandomObject() {
  if (allObjects.empty()) return;
  const int index = services_.random.RangeInt(0, static_cast<int>(allObjects.size()) - 1);
  levelScope->Start(*this, NudgeRoutine(allObjects[static_cast<std::size_t>(index)]));
}

eng::Routine MainGameManager::NudgeRoutine(SelectableObject* object) {
  co_await eng::EndOfFrame{};
  // Picked by the game, not by a finger: the field's block does not hold it back.
  if (object && std::find(allObjects.begin(), allObjects.end(), object) != allObjects.end() &&
      object->IsResting())
    object->SendToBar();
}

}  // namespace tripile
