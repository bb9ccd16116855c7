#include "game/autoplay/autoplayer.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/app/world.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/store/key_value_store.h"
#include "game/collect/bottom_cells.h"
#include "game/collect/timer.h"
#include "game/data/store_keys.h"
#include "game/play/input_manager.h"
#include "game/play/layers.h"
#include "game/play/main_game_manager.h"
#include "game/play/selectable_object.h"
#include "game/play/spawner.h"
#include "game/scene/game_session.h"
#include "game/shell/ui_manager.h"

namespace tripile {

std::string LevelResult::ToJson() const {
  nlohmann::ordered_json j;
  j["level"] = level;
  j["source"] = source;
  j["result"] = result;
  j["taps"] = taps;
  j["timeUsed"] = std::round(timeUsed * 10.0f) / 10.0f;
  j["timeLimit"] = timeLimit;
  return j.dump();
}

void Autoplayer::Tap(eng::Vec2 p, int holdFrames) {
  session_.PointerDown(p);
  session_.Frame(eng::World::kFixedStep);
  for (int i = 1; i < holdFrames; ++i) session_.Frame(eng::World::kFixedStep);
  session_.PointerUp(p);
  session_.Frame(eng::World::kFixedStep);
}

bool Autoplayer::IsOnTop(const SelectableObject& o, eng::Vec2 screenPx) const {
  const GameScene& scene = session_.Scene();
  const eng::Ray ray = scene.camera.ScreenPointToRay(screenPx, session_.World().input.ScreenSize());
  const auto hits = session_.World().physics.RaycastAll(ray.origin, ray.direction);
  const eng::SceneObject* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& h : hits) {
    if (!h.object || h.object->tag != tags::kSelectableObject) continue;
    if (!best || h.distance < bestDistance) {
      best = h.object;
      bestDistance = h.distance;
    }
  }
  return best == o.gameObject();
}

std::optional<eng::Vec2> Autoplayer::ChooseTap() {
  GameScene& scene = session_.Scene();
  MainGameManager& gm = *scene.mainGameManager;
  BottomCells& bar = *scene.bottomCells;
  if (gm.gameStopped || gm.allObjects.empty()) return std::nullopt;
  const eng::Vec2 screen = session_.World().input.ScreenSize();
  const int level = keys::Get(session_.Store(), keys::kCurrentLevel);

  // Objects still resting on the field (not lifted, not flying).
  auto screenPoint = [&](const SelectableObject& o) {
    return scene.camera.WorldToScreen(o.gameObject()->Position(), screen);
  };
  auto tappable = [&](const SelectableObject& o) {
    if (o.gameObject()->layer != layers::kField || o.isInCell) return false;
    if (o.body && o.body->IsKinematic()) return false;
    return IsOnTop(o, screenPoint(o));
  };

  if (level == 0) {
    for (SelectableObject* o : gm.allObjects)
      if (o->itemCounter == scene.inputManager->counter && tappable(*o)) return screenPoint(*o);
    return std::nullopt;
  }

  // What the bar holds, counting objects on their way in.
  int occupied = bar.lastIndex + 1;
  std::map<std::string, int> inBar;
  for (const auto& [type, stack] : bar.typeStacks) inBar[type] = static_cast<int>(stack.size());
  const int pendingTriples =
      (bar.firstRemovalList.empty() ? 0 : 1) + (bar.secondRemovalList.empty() ? 0 : 1);
  const int free = BottomCells::kCellCount - occupied;

  std::map<std::string, std::vector<SelectableObject*>> visible;
  for (SelectableObject* o : gm.allObjects)
    if (tappable(*o)) visible[o->objectType].push_back(o);
  if (visible.empty()) return std::nullopt;

  // Completing a pair first, then growing a single, then starting the type with the most in
  // sight; never a tap that would fill the bar with nothing to clear.
  const std::string* choice = nullptr;
  int bestScore = -1;
  for (const auto& [type, objs] : visible) {
    const int have = inBar.count(type) ? inBar[type] : 0;
    if (have == 2 && bar.CanAccept(*objs.front())) {
      choice = &type;
      break;
    }
    const int needAfter = 3 - have;  // cells this type will take before it clears
    if (free - pendingTriples * 0 < needAfter) continue;
    const int spare = free - needAfter;
    int score = have * 100 + std::min<int>(static_cast<int>(objs.size()), 3) * 10;
    if (have == 0 && spare < 2 && objs.size() < 3) continue;
    if (have == 0 && static_cast<int>(objs.size()) >= 3) score += 5;
    if (score > bestScore && bar.CanAccept(*objs.front())) {
      bestScore = score;
      choice = &type;
    }
  }
  if (!choice) return std::nullopt;
  return screenPoint(*visible[*choice].front());
}

LevelResult Autoplayer::PlayCurrentLevel(float maxSeconds) {
  GameScene& scene = session_.Scene();
  LevelResult r;
  r.level = scene.spawner->currentLevel;
  r.source = scene.spawner->entriesSource;
  r.timeLimit = scene.timer->levelTime;
  if (maxSeconds <= 0.0f) maxSeconds = static_cast<float>(r.timeLimit) + 90.0f;
  const double start = session_.World().clock.Time();
  // Let the pile settle before the first tap, as a person would look first.
  session_.Advance(0.8f);
  float sinceTap = tapInterval;
  while (session_.World().clock.Time() - start < maxSeconds) {
    if (scene.mainGameManager->allObjects.empty()) {
      r.result = "won";
      r.timeUsed = static_cast<float>(session_.World().clock.Time() - start);
      return r;
    }
    if (scene.uiManager->RescueShown()) {
      r.result = "lost";
      r.timeUsed = static_cast<float>(session_.World().clock.Time() - start);
      return r;
    }
    if (sinceTap >= tapInterval) {
      if (auto p = ChooseTap()) {
        Tap(*p);
        ++r.taps;
        sinceTap = 0.0f;
        continue;
      }
    }
    session_.Frame(eng::World::kFixedStep);
    sinceTap += eng::World::kFixedStep;
  }
  r.result = "timeout";
  r.timeUsed = static_cast<float>(session_.World().clock.Time() - start);
  return r;
}

}  // namespace tripile
