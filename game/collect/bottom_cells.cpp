#include "game/collect/bottom_cells.h"

#include <algorithm>

#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/collect/box.h"
#include "game/collect/boxes_manager.h"
#include "game/play/level_scope.h"
#include "game/play/main_game_manager.h"
#include "game/play/selectable_object.h"
#include "game/scene/services.h"
#include "game/shell/audio_manager.h"

namespace tripile {

namespace {
bool InList(const std::vector<SelectableObject*>& v, const SelectableObject* o) {
  return std::find(v.begin(), v.end(), o) != v.end();
}
}  // namespace

BottomCells::BottomCells(Services& services) : services_(services) {}

void BottomCells::Inject(const eng::Container& c) {
  boxesManager = c.Resolve<BoxesManager>();
  gameManager = c.Resolve<MainGameManager>();
  audioManager = c.Resolve<AudioManager>();
  levelScope = c.Resolve<LevelScope>();
}

void BottomCells::RegisterObjectType(const std::string& type) { typeStacks[type]; }

void BottomCells::ResetBar() {
  // A removal still running from the last level would hand pooled objects to a box that is
  // about to be destroyed, and give back a count the reset has already cleared.
  StopAllRoutines();
  lastRemovalRoutine = {};
  firstQueued_ = secondQueued_ = false;
  typeStacks.clear();
  lastIndex = -1;
  currentCoroutine = 0;
  firstRemovalList.clear();
  secondRemovalList.clear();
  if (warning) {
    // A raise still under way would carry the marker back up over the new level.
    services_.world.tweens.KillTarget(*warning);
    warning->SetPosition({0.0f, kWarningHiddenY, 0.0f});
  }
  for (auto& c : cells) c.ClearCell(false);
}

bool BottomCells::CanAccept(const SelectableObject& object) const {
  auto it = typeStacks.find(object.objectType);
  const std::size_t stack = it == typeStacks.end() ? 0 : it->second.size();
  if (currentCoroutine >= 2 && stack == 2) return false;
  // A third triple has no list to wait in while both hold one: refuse the tap that would form
  // it, as for two removals under way.
  if (stack == 2 && !firstRemovalList.empty() && !secondRemovalList.empty()) return false;
  // Taps are blocked while all cells are taken; an automatic pick must not find room either.
  if (lastIndex >= kCellCount - 1) return false;
  return true;
}

void BottomCells::ShowWarning() {
  if (warning) levelScope->Track(services_.world.tweens.MoveY(*warning, kWarningShownY, 0.2f));
}

void BottomCells::HideWarning() {
  if (warning) levelScope->Track(services_.world.tweens.MoveY(*warning, kWarningHiddenY, 0.2f));
}

eng::Vec3 BottomCells::PlaceInBar(SelectableObject& object, int id) {
  auto& stack = typeStacks[object.objectType];
  stack.push_back(&object);
  int m = 0;
  if (stack.size() == 3) {
    std::vector<SelectableObject*>& list =
        firstRemovalList.empty() ? firstRemovalList : secondRemovalList;
    m = firstRemovalList.empty() ? 1 : 2;
    while (!stack.empty()) {
      SelectableObject* o = stack.back();
      stack.pop_back();
      o->removeList = m;
      list.push_back(o);
    }
    std::reverse(list.begin(), list.end());
  }
  auto warnUnlessTripleDone = [&] {
    if (lastIndex != 5) return;
    if (m != 0 && ListForMark(m).size() == 3) return;
    ShowWarning();
  };

  int p = lastIndex;
  bool shift = false;
  for (int i = 0; i <= 4; ++i) {
    const auto& a = cells[static_cast<std::size_t>(i)];
    const auto& b = cells[static_cast<std::size_t>(i + 1)];
    if (a.CellType == object.objectType && b.CellType != object.objectType && !b.IsEmpty()) {
      shift = true;
      p = i + 1;
    }
  }
  if (shift) {
    std::vector<SelectableObject*> moving;
    for (int i = p; i <= 5; ++i)
      if (auto* o = cells[static_cast<std::size_t>(i)].currentObject) moving.push_back(o);
    int dst = p + 1;
    for (SelectableObject* o : moving) {
      cells[static_cast<std::size_t>(dst)].SetObject(*o, o->id, true);
      lastIndex = dst;
      ++dst;
    }
    cells[static_cast<std::size_t>(p)].SetObject(object, id, false);
    if (lastIndex == 6) gameManager->BlockTouch();
    warnUnlessTripleDone();
    return cells[static_cast<std::size_t>(p)].Position();
  }
  lastIndex += 1;
  if (lastIndex == 6) gameManager->BlockTouch();
  warnUnlessTripleDone();
  cells[static_cast<std::size_t>(lastIndex)].SetObject(object, id, false);
  return cells[static_cast<std::size_t>(lastIndex)].Position();
}

void BottomCells::OnObjectArrived(SelectableObject& object, int /*id*/) {
  SnapToCell(object);
  ResolveArrival(ListForMark(object.removeList), object.objectType);
}

bool BottomCells::IsQueued(const std::vector<SelectableObject*>& list) const {
  return &list == &firstRemovalList ? firstQueued_ : secondQueued_;
}

void BottomCells::ResolveArrival(std::vector<SelectableObject*>& list, const std::string& type) {
  std::string matchType;
  for (int i = 0; i <= lastIndex; ++i)
    if (cells[static_cast<std::size_t>(i)].CellType == type) {
      matchType = type;
      break;
    }
  if (list.size() == 3) {
    for (SelectableObject* o : list)
      if (InList(gameManager->allObjects, o)) return;
    if (IsQueued(list)) return;
    for (Box* box : boxesManager->boxesList)
      if (box->type == matchType) StartTripleRemoval(list, *box);
    return;
  }
  if (lastIndex + 1 == kCellCount) {
    for (int i = 0; i <= lastIndex; ++i) {
      SelectableObject* o = cells[static_cast<std::size_t>(i)].currentObject;
      if (!o || !o->isInCell) {
        eng::log::Info("Got it");
        return;
      }
    }
    // A landed triple that waits for the removal before it still clears its cells, whichever
    // list the landing object names.
    if (!firstRemovalList.empty() || !secondRemovalList.empty()) return;
    gameManager->FailLevel(events::FailCause::kBarFull);
  }
}

void BottomCells::StartTripleRemoval(std::vector<SelectableObject*>& list, Box& box) {
  for (SelectableObject* o : list) gameManager->RetireFromHistory(*o);
  (&list == &firstRemovalList ? firstQueued_ : secondQueued_) = true;
  levelScope->Start(*this, QueueRemovalRoutine(list, box));
}

eng::Routine BottomCells::QueueRemovalRoutine(std::vector<SelectableObject*>& list, Box& box) {
  if (currentCoroutine <= 1) currentCoroutine += 1;
  // Two removals queued behind the same one would otherwise both start when it ends: wait until
  // no removal runs, so they go one after another in the order their triples completed.
  while (lastRemovalRoutine.IsRunning()) co_await eng::WaitFor{lastRemovalRoutine};
  lastRemovalRoutine = levelScope->Start(*this, TripleRemovalRoutine(list, box));
}

eng::Routine BottomCells::TripleRemovalRoutine(std::vector<SelectableObject*>& list, Box& box) {
  boxesManager->ComputeSnapPosition(box);
  if (list.empty()) co_await eng::NextFrame{};
  if (list.empty()) {
    // Nothing left to remove (the triple was taken back before its turn): leave the bar as it
    // is and give back the count.
    if (currentCoroutine > 0) currentCoroutine -= 1;
    co_return;
  }
  const int first = list.front()->currentCell;
  for (SelectableObject* o : list) o->removeList = 0;
  for (int i = first; i < first + 3 && i < kCellCount; ++i)
    if (i >= 0) cells[static_cast<std::size_t>(i)].ClearCell(false);
  CompactAfterRemoval(first);
  gameManager->ClearFailState();

  std::vector<SelectableObject*> workingList = list;
  list.clear();
  (&list == &firstRemovalList ? firstQueued_ : secondQueued_) = false;
  auto& tweens = services_.world.tweens;
  for (SelectableObject* o : workingList) {
    eng::SceneObject& so = *o->gameObject();
    const eng::Vec3 p = so.Position();
    levelScope->Track(tweens.Move(so, {p.x, p.y, p.z - 2.0f}, 0.1f));
    levelScope->Track(tweens.Scale(so, so.LocalScale() * 1.25f, 0.2f));
  }
  HideWarning();
  co_await eng::Wait{0.1f};
  int depthOffset = 0;
  for (SelectableObject* o : workingList) {
    boxesManager->OfferToBox(*o, box, static_cast<float>(depthOffset));
    if (audioManager) audioManager->PlaySound(4);
    ++depthOffset;
    co_await eng::Wait{0.12f};
  }
  workingList.clear();
  co_await eng::Wait{0.25f};
  if (currentCoroutine > 0) currentCoroutine -= 1;
}

void BottomCells::CompactAfterRemoval(int first) {
  std::vector<SelectableObject*> behind;
  for (int i = first + 3; i < kCellCount; ++i)
    if (auto* o = cells[static_cast<std::size_t>(i)].currentObject) behind.push_back(o);
  int dst = first < 0 ? 0 : first;
  for (SelectableObject* o : behind) {
    cells[static_cast<std::size_t>(dst)].SetObject(*o, o->id, true);
    ++dst;
  }
  for (int i = dst; i < kCellCount; ++i) cells[static_cast<std::size_t>(i)].ClearCell(false);
  lastIndex = -1;
  for (int i = 0; i < kCellCount; ++i)
    if (!cells[static_cast<std::size_t>(i)].IsEmpty()) lastIndex = i;
}

void BottomCells::PopTypeStack(const std::string& type) {
  auto it = typeStacks.find(type);
  if (it == typeStacks.end() || it->second.empty()) return;
  it->second.pop_back();
}

void BottomCells::TakeBack(SelectableObject& object) {
  if (object.removeList == 0) {
    auto& stack = typeStacks[object.objectType];
    auto it = std::find(stack.begin(), stack.end(), &object);
    if (it != stack.end()) stack.erase(it);
    return;
  }
  std::vector<SelectableObject*>& list = ListForMark(object.removeList);
  bool& queued = &list == &firstRemovalList ? firstQueued_ : secondQueued_;
  if (queued) {
    // Its removal is already under way; the object has left the bar's history, and taking it
    // back is not offered for it.
    return;
  }
  const int mark = object.removeList;
  auto& stack = typeStacks[object.objectType];
  for (SelectableObject* o : list) {
    o->removeList = 0;
    if (o != &object) stack.push_back(o);
  }
  list.clear();
  // A later object of the type may already stand behind the triple: with the two that stay it
  // makes three of a kind again, and the oldest three form the triple anew in the freed list.
  // One of those two is still in flight (the taken one had landed, the triple had not), so its
  // landing resolves the new triple.
  std::sort(stack.begin(), stack.end(), [](const SelectableObject* a, const SelectableObject* b) {
    return a->currentCell < b->currentCell;
  });
  if (stack.size() < 3) return;
  for (std::size_t k = 0; k < 3; ++k) {
    stack[k]->removeList = mark;
    list.push_back(stack[k]);
  }
  stack.erase(stack.begin(), stack.begin() + 3);
}

void BottomCells::RemoveFromCell(int index) {
  if (index < 0 || index >= kCellCount) return;
  cells[static_cast<std::size_t>(index)].ClearCell(false);
  int lastMovedFrom = -1;
  for (int j = index; j <= 5; ++j) {
    auto& next = cells[static_cast<std::size_t>(j + 1)];
    if (next.currentObject) {
      cells[static_cast<std::size_t>(j)].SetObject(*next.currentObject, next.currentObject->id,
                                                   true);
      lastMovedFrom = j + 1;
    }
  }
  for (int j = lastMovedFrom < 0 ? index : lastMovedFrom; j < kCellCount; ++j)
    cells[static_cast<std::size_t>(j)].ClearCell(false);
  lastIndex -= 1;
}

void BottomCells::SnapToCell(SelectableObject& object) {
  if (object.currentCell < 0 || object.currentCell >= kCellCount) return;
  object.gameObject()->SetPosition(cells[static_cast<std::size_t>(object.currentCell)].Position());
}

void BottomCells::Update(float /*dt*/) {
  if (!gameManager) return;
  for (SelectableObject* o : gameManager->moveHistory) SnapToCell(*o);
}

}  // namespace tripile
