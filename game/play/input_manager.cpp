/*
 * Each frame Update handles a press before a release, so a tap that begins and ends within one
 * frame can still send its object. A press casts a ray, chooses an object and passes it to
 * LiftObject through heldObject. The flag releaseIgnored ties the two halves together:
 * CastPointerRay sets it, a successful lift clears it, and the release acts only while it is
 * clear. The magnet methods at the end work on lists of objects and leave heldObject alone.
 */
#include "game/play/input_manager.h"

#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/store/key_value_store.h"
#include "game/data/store_keys.h"
#include "game/play/layers.h"
#include "game/play/level_scope.h"
#include "game/play/main_game_manager.h"
#include "game/play/selectable_object.h"
#include "game/scene/services.h"

namespace tripile {

InputManager::InputManager(Services& services) : services_(services) {}

void InputManager::Inject(const eng::Container& c) {
  gameManager = c.Resolve<MainGameManager>();
  mainCamera = c.ResolveId<eng::Camera>("mainCamera");
  levelScope = c.Resolve<LevelScope>();
}

void InputManager::Update(float /*dt*/) {
  const eng::Input& input = services_.world.input;
  if (input.PointerWentDown()) {
    const int level = keys::Get(services_.store, keys::kCurrentLevel);
    CastResult h = CastPointerRay();
    if (h.doIt) {
      if (!gameManager->gameStopped) {
        eng::SceneObject* hitObject = h.allHits[static_cast<std::size_t>(h.ourHit)].object;
        heldObject = hitObject->GetBehaviour<SelectableObject>();
        if (heldObject) LiftObject(level);
      }
    } else if (level != 0 && !gameManager->gameStopped) {
      // The point where the ray meets the tray floor becomes the centre of the search for a near
      // miss.
      for (const eng::RayHit& hit : h.allHits) {
        if (!hit.object || hit.object->layer != layers::kTrayFloor) continue;
        if (SelectableObject* candidate = FindNearestObject(gameManager->allObjects, hit.point)) {
          heldObject = candidate;
          LiftObject(level);
        }
      }
    }
  }
  if (input.PointerWentUp() && !releaseIgnored && heldObject) {
    SelectableObject* held = heldObject;
    // The lift has to end before the object leaves for the bar, or its tweens would go on moving
    // and scaling it. Killing them skips their completion, so a quick release does not run
    // OnLiftCompleted.
    if (held->moveTweener.IsPlaying()) held->moveTweener.Kill(false);
    if (held->scaleTweener.IsPlaying()) held->scaleTweener.Kill(false);
    held->SetOutline(false);
    heldObject = nullptr;
    held->SendToBar();
  }
}

InputManager::CastResult InputManager::CastPointerRay() {
  CastResult r;
  // Set ahead of the camera check, so a press without a camera cancels its release too.
  releaseIgnored = true;
  if (!mainCamera) return r;
  const eng::Input& input = services_.world.input;
  const eng::Ray ray = mainCamera->ScreenPointToRay(input.PointerPosition(), input.ScreenSize());
  r.allHits = services_.world.physics.RaycastAll(ray.origin, ray.direction);
  float best = 0.0f;
  for (std::size_t i = 0; i < r.allHits.size(); ++i) {
    const eng::RayHit& hit = r.allHits[i];
    if (!hit.object || hit.object->tag != tags::kSelectableObject) continue;
    // The first tagged hit is taken whatever its distance, as best starts at 0; later ones must be
    // strictly nearer. Tagged hits at 5, 3 and 3 give the index of the first 3.
    if (r.ourHit < 0 || hit.distance < best) {
      r.ourHit = static_cast<int>(i);
      best = hit.distance;
    }
  }
  r.doIt = r.ourHit >= 0;
  return r;
}

void InputManager::LiftObject(int level) {
  SelectableObject* held = heldObject;
  if (!held) return;
  // With counter at 2, an object numbered 3 stays down; heldObject still points to it, but
  // releaseIgnored is true, so the release sends nothing.
  if (level == 0 && held->itemCounter != counter) {
    eng::log::Info("{} {}", held->id, counter);
    return;
  }
  eng::SceneObject& o = *held->gameObject();
  if (o.Parent()) {
    heldObject = nullptr;
    return;
  }
  releaseIgnored = false;
  held->SetOutline(true);
  const eng::Vec3 p = o.Position();
  auto& tweens = services_.world.tweens;
  // An object at (1, 2, 0) ends its lift at (1, 0.4696, -4).
  held->moveTweener = levelScope->Track(tweens.Move(o, {p.x, p.y - 1.5304f, p.z - 4.0f}, 0.2f));
  held->moveTweener.OnComplete([this] { OnLiftCompleted(); });
  held->scaleTweener = levelScope->Track(tweens.Scale(o, o.LocalScale() * 1.3f, 0.2f));
  counter += 1;
}

SelectableObject* InputManager::FindNearestObject(const std::vector<SelectableObject*>& list,
                                                  eng::Vec3 point) const {
  // Starting from the reach makes it an exclusive limit: an object exactly 1.5 away is not found.
  float best = kNearMissReach;
  SelectableObject* found = nullptr;
  for (SelectableObject* o : list) {
    if (!o->IsResting()) continue;
    const float d = glm::length(o->gameObject()->Position() - point);
    if (d < best) {
      best = d;
      found = o;
    }
  }
  return found;
}

void InputManager::OnLiftCompleted() {
  if (heldObject) heldObject->SetKinematic(true);
}

void InputManager::UseMagnet(const std::vector<SelectableObject*>& list) {
  auto& tweens = services_.world.tweens;
  const eng::Vec3 camera = mainCamera ? mainCamera->position : eng::Vec3{0.0f};
  for (SelectableObject* o : list) {
    o->SetOutline(true);
    eng::SceneObject& so = *o->gameObject();
    eng::Vec3 d = camera - so.Position();
    // Normalizing a vector of length zero would divide by zero, so an object at the camera's own
    // position stays where it is.
    d = glm::length(d) > 0.00001f ? glm::normalize(d) : eng::Vec3{0.0f};
    o->moveTweener = levelScope->Track(tweens.Move(so, so.Position() + 3.0f * d, 0.2f));
    o->moveTweener.OnComplete([o] { o->SetKinematic(true); });
  }
}

void InputManager::ClearMagnetHighlight(const std::vector<SelectableObject*>& list) {
  for (SelectableObject* o : list) {
    if (!o) continue;
    if (o->moveTweener.IsPlaying()) o->moveTweener.Kill(false);
    if (o->scaleTweener.IsPlaying()) o->scaleTweener.Kill(false);
    o->SetOutline(false);
  }
}

}  // namespace tripile
