#include "game/autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/app/world.h"
#include "engine/core/log.h"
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
#include "game/scene/world_layout.h"
#include "game/shell/ui_manager.h"

namespace tripile {

std::string LevelResult::ToJson() const {
  nlohmann::ordered_json j;
  j["level"] = level;
  j["source"] = source;
  j["result"] = result;
  j["taps"] = taps;
  j["timeUsed"] = std::round(static_cast<double>(timeUsed) * 10.0) / 10.0;
  j["timeLimit"] = timeLimit;
  if (!stall.empty()) j["stall"] = stall;
  return j.dump();
}

void Autoplayer::Tap(eng::Vec2 p, int holdFrames) {
  session_.PointerDown(p);
  session_.Frame(eng::World::kFixedStep);
  for (int i = 1; i < holdFrames; ++i) session_.Frame(eng::World::kFixedStep);
  session_.PointerUp(p);
  session_.Frame(eng::World::kFixedStep);
}

namespace {

// The collectable object a ray through this screen point meets first, if any.
const eng::SceneObject* TopObjectAt(GameSession& session, eng::Vec2 p) {
  const GameScene& scene = session.Scene();
  const eng::Ray ray = scene.camera.ScreenPointToRay(p, session.World().input.ScreenSize());
  const eng::SceneObject* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& h : session.World().physics.RaycastAll(ray.origin, ray.direction)) {
    if (!h.object || h.object->tag != tags::kSelectableObject) continue;
    if (!best || h.distance < bestDistance) {
      best = h.object;
      bestDistance = h.distance;
    }
  }
  return best;
}

eng::Vec2 CentreOnScreen(GameSession& session, const SelectableObject& o) {
  return session.Scene().camera.WorldToScreen(o.gameObject()->Position(),
                                             session.World().input.ScreenSize());
}

// Why the objects left on the field cannot be taken, in one line.
std::string DescribeStall(GameSession& session, const LevelResult& r, float seconds) {
  const MainGameManager& gm = *session.Scene().mainGameManager;
  std::string s = fmt::format("level {} stalled after {} taps: nothing left the field for {:.0f} s, "
                              "{} object(s) left:",
                              r.level, r.taps, seconds, gm.allObjects.size());
  constexpr std::size_t kShown = 4;
  for (std::size_t i = 0; i < gm.allObjects.size() && i < kShown; ++i) {
    const SelectableObject& o = *gm.allObjects[i];
    const eng::Vec3 p = o.gameObject()->Position();
    const bool inTray = std::abs(p.x) < layout::kTrayHalfWidth && p.y > layout::kTrayBottomY &&
                        p.y < layout::kTrayTopY && p.z < layout::kFloorZ;
    const char* why = !inTray                             ? "out of the tray"
                      : o.gameObject()->layer != layers::kField ? "not on the field's layer"
                      : o.isInCell                        ? "marked as in the bar"
                      : !TapPointOf(session, o)           ? "hidden from every tap"
                                                          : "tappable but not taken";
    s += fmt::format("{} {} #{} at ({:.1f}, {:.1f}, {:.1f}) {}", i == 0 ? "" : ";", o.objectType,
                     o.id, p.x, p.y, p.z, why);
  }
  if (gm.allObjects.size() > kShown) s += fmt::format("; and {} more", gm.allObjects.size() - kShown);
  return s;
}

}  // namespace

std::optional<eng::Vec2> TapPointOf(GameSession& session, const SelectableObject& o) {
  const eng::Vec3 centre = o.gameObject()->Position();
  const float r = 0.35f * o.gameObject()->LossyScale().x;
  const eng::Vec3 offsets[] = {{0, 0, 0}, {r, 0, 0}, {-r, 0, 0}, {0, r, 0}, {0, -r, 0},
                               {r, r, 0}, {-r, -r, 0}, {r, -r, 0}, {-r, r, 0}};
  const eng::Vec2 screen = session.World().input.ScreenSize();
  for (const eng::Vec3& d : offsets) {
    const eng::Vec2 p = session.Scene().camera.WorldToScreen(centre + d, screen);
    if (TopObjectAt(session, p) == o.gameObject()) return p;
  }
  return std::nullopt;
}

std::optional<eng::Vec2> Autoplayer::ChooseTap() {
  GameScene& scene = session_.Scene();
  MainGameManager& gm = *scene.mainGameManager;
  BottomCells& bar = *scene.bottomCells;
  if (gm.gameStopped || gm.allObjects.empty()) return std::nullopt;
  const int level = keys::Get(session_.Store(), keys::kCurrentLevel);

  // What is on top of the pile: one ray through each resting object's centre shows which
  // object a tap there would meet (a ring's centre shows what lies below it).
  std::map<const SelectableObject*, eng::Vec2> points;
  auto resting = [](const SelectableObject& o) {
    if (o.gameObject()->layer != layers::kField || o.isInCell) return false;
    return !(o.body && o.body->IsKinematic());
  };
  for (SelectableObject* o : gm.allObjects) {
    if (!resting(*o)) continue;
    const eng::Vec2 p = CentreOnScreen(session_, *o);
    if (const eng::SceneObject* top = TopObjectAt(session_, p))
      if (auto* so = top->GetBehaviour<SelectableObject>(); so && resting(*so) && !points.count(so))
        points[so] = p;
  }
  auto tappable = [&](const SelectableObject& o) {
    if (points.count(&o)) return true;
    if (!resting(o)) return false;
    auto p = TapPointOf(session_, o);
    if (p) points[&o] = *p;
    return p.has_value();
  };

  if (level == 0) {
    for (SelectableObject* o : gm.allObjects)
      if (o->itemCounter == scene.inputManager->counter && tappable(*o)) return points[o];
    return std::nullopt;
  }

  // What the bar holds, counting objects on their way in.
  int occupied = bar.lastIndex + 1;
  std::map<std::string, int> inBar;
  for (const auto& [type, stack] : bar.typeStacks) inBar[type] = static_cast<int>(stack.size());
  const int pendingTriples =
      (bar.firstRemovalList.empty() ? 0 : 1) + (bar.secondRemovalList.empty() ? 0 : 1);
  const int free = BottomCells::kCellCount - occupied;

  // In field order: the map of points is ordered by address, which differs from run to run.
  std::map<std::string, std::vector<SelectableObject*>> visible;
  for (SelectableObject* o : gm.allObjects)
    if (points.count(o)) visible[o->objectType].push_back(o);
  // A type that needs one more and shows nothing at its centres gets a closer look.
  for (const auto& [type, count] : inBar) {
    if (count == 0 || visible.count(type)) continue;
    for (SelectableObject* o : gm.allObjects)
      if (o->objectType == type && tappable(*o)) {
        visible[type].push_back(o);
        break;
      }
  }
  // Few in sight (the last ones, rings lying flat): look at each of them closely.
  if (visible.size() < 2)
    for (SelectableObject* o : gm.allObjects)
      if (!points.count(o) && tappable(*o)) visible[o->objectType].push_back(o);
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
  return points[visible[*choice].front()];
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
  std::size_t fieldBefore = scene.mainGameManager->allObjects.size();
  double lastProgress = session_.World().clock.Time();
  while (session_.World().clock.Time() - start < maxSeconds) {
    const std::size_t field = scene.mainGameManager->allObjects.size();
    if (field != fieldBefore) {
      fieldBefore = field;
      lastProgress = session_.World().clock.Time();
    } else if (session_.World().clock.Time() - lastProgress >= stallSeconds &&
               !scene.uiManager->RescueShown()) {
      r.result = "stalled";
      r.stall = DescribeStall(session_, r, stallSeconds);
      eng::log::Warning("Autoplayer: {}", r.stall);
      r.timeUsed = static_cast<float>(session_.World().clock.Time() - start);
      return r;
    }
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
      // Nothing to tap yet (the bar is busy, the pile still moving): look again shortly.
      sinceTap = tapInterval - 0.1f;
    }
    session_.Frame(eng::World::kFixedStep);
    sinceTap += eng::World::kFixedStep;
  }
  r.result = "timeout";
  r.timeUsed = static_cast<float>(session_.World().clock.Time() - start);
  return r;
}

}  // namespace tripile
