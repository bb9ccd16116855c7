/*
 * Moves one object between field, bar and box by switching its layer, collider, gravity and
 * kinematic flag and by starting tweens. LeaveThePile takes it out of the physics before FlyToBar
 * carries it off, and ReturnToField gives it back to them only when its flight lands. The flights
 * are tracked by the level scope, so they end with the level. Layer and collider flag together act
 * as the object's state, which IsResting reads, so a change to one transition must keep the two
 * consistent.
 */
#include "game/play/selectable_object.h"

#include <utility>

#include "engine/app/world.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "game/play/layers.h"
#include "game/play/level_scope.h"
#include "game/scene/services.h"
#include "game/shell/audio_manager.h"
#include "game/shell/sound_bank.h"

namespace tripile {
namespace {
// Distance divided by speed gives a flight's duration: 9 units to the bar take 0.2 s, and so do 5
// units back at the return speed.
constexpr float kBarFlightSpeed = 45.0f;
constexpr float kReturnSpeed = 25.0f;
constexpr float kMass = 100.0f;
}  // namespace

SelectableObject::SelectableObject(Services& services, LevelScope& levelScope, AudioManager* audio)
    : services_(services), levelScope_(levelScope), audio_(audio) {}

void SelectableObject::Awake() {
  eng::SceneObject& o = *gameObject();
  body = o.body;
  objectCollider = o.body;
  // Doubled before startScale is stored, so later resets return to the doubled size: a template
  // scale of 0.5 gives a startScale of 1.
  o.SetLocalScale(o.LocalScale() * 2.0f);
  startScale = o.LocalScale();
  if (body) body->SetMass(kMass);
}

void SelectableObject::Refuse() {
  levelScope_.Track(services_.world.tweens.Scale(*gameObject(), startScale, 0.2f));
  if (body && body->IsKinematic()) body->SetKinematic(false);
}

void SelectableObject::LeaveThePile() {
  if (audio_) audio_->PlaySound(sound::kTap);
  eng::SceneObject& o = *gameObject();
  o.layer = layers::kFlying;
  if (objectCollider) objectCollider->SetColliderEnabled(false);
  if (body) {
    // Gravity and both speeds are cleared before the body turns kinematic, so that no old motion
    // is left for when RestorePhysics makes it dynamic again.
    body->SetUseGravity(false);
    body->SetAngularVelocity(eng::Vec3{0.0f});
    body->SetVelocity(eng::Vec3{0.0f});
    body->SetKinematic(true);
  }
}

void SelectableObject::FlyToBar(eng::Vec3 cell, std::function<void()> onArrived) {
  eng::SceneObject& o = *gameObject();
  auto& tweens = services_.world.tweens;
  // The size changes at once, the turn takes a fixed 0.15 s and the move depends on the distance.
  // Below 6.75 units the move ends before the turn does, and onArrived follows the move alone.
  o.SetLocalScale(cellScale);
  levelScope_.Track(tweens.Rotate(o, eng::EulerDegrees(endRotation), 0.15f));
  const eng::Vec3 end = cell + eng::Vec3{0.0f, yOffset, 0.0f};
  const float duration = glm::length(end - o.Position()) / kBarFlightSpeed;
  levelScope_.Track(tweens.Move(o, end, duration).OnComplete(std::move(onArrived)));
}

void SelectableObject::ReturnToField(bool scatter) {
  eng::SceneObject& o = *gameObject();
  // The layer is the field's from takeoff, but the collider stays off until RestorePhysics runs on
  // landing. That keeps IsResting false in the air, so the object cannot be picked in mid-flight.
  o.layer = layers::kField;
  eng::Vec3 target{0.0f};
  if (scatter) {
    const float x = services_.random.Range(-4.0f, 4.0f);
    const float y = services_.random.Range(-3.0f, 6.0f);
    target = {x, y, 2.0f};
  }
  auto& tweens = services_.world.tweens;
  const float duration = glm::length(target - o.Position()) / kReturnSpeed;
  levelScope_.Track(tweens.Move(o, target, duration).OnComplete([this] { RestorePhysics(); }));
  levelScope_.Track(tweens.Scale(o, startScale, 0.2f));
}

void SelectableObject::TakenByMagnet(bool wasFlying) {
  // Ended by target because FlyToBar keeps no handle to its flight.
  services_.world.tweens.KillTarget(*gameObject());
  if (wasFlying) gameObject()->layer = layers::kField;
}

void SelectableObject::PullTowardCamera(eng::Vec3 camera) {
  SetOutline(true);
  eng::SceneObject& so = *gameObject();
  eng::Vec3 d = camera - so.Position();
  // An object exactly at the camera has no direction to normalize and stays where it is. Otherwise
  // only the direction counts: the lift is 3 units in 0.2 s at any distance, inside the manager's
  // kMagnetLift of 0.5 s.
  d = glm::length(d) > 0.00001f ? glm::normalize(d) : eng::Vec3{0.0f};
  moveTweener = levelScope_.Track(services_.world.tweens.Move(so, so.Position() + 3.0f * d, 0.2f));
  moveTweener.OnComplete([this] { SetKinematic(true); });
}

void SelectableObject::EndPull() {
  // ResetForPool leaves both handles empty, so each is asked whether it is playing before it is
  // killed.
  if (moveTweener.IsPlaying()) moveTweener.Kill(false);
  if (scaleTweener.IsPlaying()) scaleTweener.Kill(false);
  SetOutline(false);
}

void SelectableObject::RestorePhysics() {
  if (objectCollider) objectCollider->SetColliderEnabled(true);
  if (body) {
    body->SetUseGravity(true);
    body->SetKinematic(false);
  }
}

void SelectableObject::ReleaseToPhysics() {
  if (body) {
    body->SetUseGravity(true);
    body->SetKinematic(false);
  }
  if (objectCollider) objectCollider->SetColliderEnabled(true);
  // The push along z comes after the body is dynamic again. The box layer set next keeps IsResting
  // false although the collider is back on.
  if (body) body->SetVelocity(eng::Vec3{0.0f, 0.0f, 25.0f});
  gameObject()->layer = layers::kInBox;
}

void SelectableObject::SetKinematic(bool kinematic) {
  if (!body) return;
  if (!body->IsKinematic()) {
    body->SetVelocity(eng::Vec3{0.0f});
    body->SetAngularVelocity(eng::Vec3{0.0f});
  }
  body->SetKinematic(kinematic);
}

void SelectableObject::MakeKinematic() {
  if (body) body->SetKinematic(true);
}

void SelectableObject::ResetForPool() {
  eng::SceneObject& o = *gameObject();
  // A flight still under way must not land in the next level.
  services_.world.tweens.KillTarget(o);
  moveTweener = {};
  scaleTweener = {};
  o.SetParent(nullptr, true);
  // Back on the field's layer: an object that rested in a box would otherwise fall through the
  // tray when it is spawned again.
  o.layer = layers::kField;
  o.render.outline = false;
  if (body) {
    body->SetUseGravity(true);
    body->SetKinematic(false);
  }
  if (objectCollider) objectCollider->SetColliderEnabled(true);
  if (body) {
    body->SetVelocity(eng::Vec3{0.0f});
    body->SetAngularVelocity(eng::Vec3{0.0f});
  }
  // Set after the tweens were ended, or a running scale tween would overwrite it, and after
  // detaching, so that no parent's scale multiplies it.
  o.SetLocalScale(startScale);
}

bool SelectableObject::IsResting() const {
  const eng::SceneObject& o = *gameObject();
  // An object in the bar is on the flying layer; one in a box on its own.
  if (o.layer != layers::kField || o.Parent()) return false;
  // A flight to the bar switches the collider off, and a flight back switches it on only when
  // the object has arrived.
  return !objectCollider || objectCollider->ColliderEnabled();
}

void SelectableObject::SetOutline(bool on) { gameObject()->render.outline = on; }

float SelectableObject::EndScale() const {
  if (endScales.empty()) return 1.0f;
  const int last = static_cast<int>(endScales.size()) - 1;
  // With three scales, an id of -1 reads index 0 and an id of 7 reads index 2.
  const int i = endScaleID < 0 ? 0 : (endScaleID > last ? last : endScaleID);
  return endScales[static_cast<std::size_t>(i)];
}

}  // namespace tripile
