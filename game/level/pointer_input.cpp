/*
 * Turns a press and a release of the pointer into a pick. The press casts a ray, chooses the
 * nearest selectable object or, past the first level, one close to where the ray met the tray's
 * floor, and lifts it. The release hands the held object to the level's controller. `held_` and
 * `releaseIgnored_` link the two: each press sets the flag, and only a lift that really starts
 * clears it.
 */
#include "game/level/pointer_input.h"

#include "engine/app/world.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/level/level_controller.h"
#include "game/play/layers.h"
#include "game/play/level_scope.h"
#include "game/play/selectable_object.h"
#include "game/scene/services.h"
#include "game/state/progress.h"

namespace tripile {

PointerInput::PointerInput(Services& services, LevelScope& levelScope, LevelController& level,
                           const eng::Camera* camera)
    : services_(services), levelScope_(levelScope), level_(level), camera_(camera) {}

void PointerInput::Update(float /*dt*/) {
  const eng::Input& input = services_.world.input;
  if (input.PointerWentDown()) {
    const int level = services_.progress.CurrentLevel();
    CastResult h = CastPointerRay();
    if (h.hitsObject) {
      if (!level_.TouchBlocked()) {
        eng::SceneObject* hitObject =
            h.allHits[static_cast<std::size_t>(h.nearestObjectHit)].object;
        held_ = hitObject->GetBehaviour<SelectableObject>();
        if (held_) LiftObject(level);
      }
    } else if (level != 0 && !level_.TouchBlocked()) {
      for (const eng::RayHit& hit : h.allHits) {
        if (!hit.object || hit.object->layer != layers::kTrayFloor) continue;
        if (SelectableObject* candidate = FindNearestObject(level_.FieldObjects(), hit.point)) {
          held_ = candidate;
          LiftObject(level);
        }
      }
    }
  }
  // Checked after the press, so a tap that begins and ends within one frame still picks.
  if (input.PointerWentUp() && !releaseIgnored_ && held_) {
    SelectableObject* held = held_;
    // The lift may still be running after a quick tap, and its tweens would pull against the
    // flight to the bar.
    if (held->moveTweener.IsPlaying()) held->moveTweener.Kill(false);
    if (held->scaleTweener.IsPlaying()) held->scaleTweener.Kill(false);
    held->SetOutline(false);
    held_ = nullptr;
    // A refused pick on the first level is not a step of its order.
    if (!level_.SendToBar(*held) && services_.progress.CurrentLevel() == 0) pickOrder_ -= 1;
  }
}

PointerInput::CastResult PointerInput::CastPointerRay() {
  CastResult r;
  releaseIgnored_ = true;
  if (!camera_) return r;
  const eng::Input& input = services_.world.input;
  const eng::Ray ray = camera_->ScreenPointToRay(input.PointerPosition(), input.ScreenSize());
  r.allHits = services_.world.physics.RaycastAll(ray.origin, ray.direction);
  float best = 0.0f;
  for (std::size_t i = 0; i < r.allHits.size(); ++i) {
    const eng::RayHit& hit = r.allHits[i];
    if (!hit.object || hit.object->tag != tags::kSelectableObject) continue;
    // The nearest hit is searched for by distance, without relying on the order of the hits.
    if (r.nearestObjectHit < 0 || hit.distance < best) {
      r.nearestObjectHit = static_cast<int>(i);
      best = hit.distance;
    }
  }
  r.hitsObject = r.nearestObjectHit >= 0;
  return r;
}

void PointerInput::LiftObject(int level) {
  SelectableObject* held = held_;
  if (!held) return;
  // The first level is picked in a fixed order. With `pickOrder_` at 2 only the object counted 2
  // lifts, which moves the order to 3; a refusal by the bar sets it back to 2.
  if (level == 0 && held->itemCounter != pickOrder_) {
    eng::log::Info("{} {}", held->id, pickOrder_);
    return;
  }
  eng::SceneObject& o = *held->gameObject();
  if (o.Parent()) {
    held_ = nullptr;
    return;
  }
  releaseIgnored_ = false;
  held->SetOutline(true);
  const eng::Vec3 p = o.Position();
  auto& tweens = services_.world.tweens;
  held->moveTweener = levelScope_.Track(tweens.Move(o, {p.x, p.y - 1.5304f, p.z - 4.0f}, 0.2f));
  held->moveTweener.OnComplete([this] { OnLiftCompleted(); });
  held->scaleTweener = levelScope_.Track(tweens.Scale(o, o.LocalScale() * 1.3f, 0.2f));
  pickOrder_ += 1;
}

SelectableObject* PointerInput::FindNearestObject(const std::vector<SelectableObject*>& list,
                                                  eng::Vec3 point) const {
  // Starting from the reach makes it the limit: an object exactly that far away, or farther, is
  // not found.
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

// A release clears `held_`, so there may be nothing left to hold when the lift ends.
void PointerInput::OnLiftCompleted() {
  if (held_) held_->SetKinematic(true);
}

}  // namespace tripile
