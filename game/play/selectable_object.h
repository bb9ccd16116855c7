#pragma once
// One collectable object of the pile. Created by the pool from its type's template and reused
// from level to level; each operation is a fixed recipe of physics switches and animations that
// moves it between the field, the bar, a box and back. Where it goes is decided by the level's
// rules; the object only carries it out, and tells whoever sent it when it has arrived.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace eng {
class RigidBody;
}  // namespace eng

namespace tripile {

class AudioManager;
class LevelScope;
struct Services;

class SelectableObject : public eng::Behaviour {
 public:
  // Its flights and lifts belong to the level; its sound plays on the game's audio.
  SelectableObject(Services& services, LevelScope& levelScope, AudioManager* audio);

  // What the pool and the type's template give it.
  std::string objectType;
  int id = 0;  // the type's number
  eng::Vec3 cellScale{1.0f};
  eng::Vec3 endRotation{0.0f};
  float yOffset = 0.0f;
  std::vector<float> endScales;
  // What the spawner gives it: its place in the first level's order, the box scale's index.
  int itemCounter = 0;
  int endScaleID = 0;

  eng::RigidBody* body = nullptr;
  // Our engine keeps the collider on the body, so the collider handle is the body too.
  eng::RigidBody* objectCollider = nullptr;
  eng::Vec3 startScale{1.0f};
  // The lift under the finger (or the magnet's pull) and its enlargement.
  eng::Tween moveTweener;
  eng::Tween scaleTweener;

  void Awake() override;

  // The bar did not take it: it goes back to its size and falls into the pile again (one whose
  // lift had finished would otherwise hang in the air, enlarged).
  void Refuse();
  // The bar took it: it leaves the pile (no collisions, no gravity, held still) with its sound.
  void LeaveThePile();
  // Flies to `cell` of the bar, shrunk to its bar size; `onArrived` runs when it is there.
  void FlyToBar(eng::Vec3 cell, std::function<void()> onArrived);
  // Arrived: held where the bar puts it.
  void StandInBar() { MakeKinematic(); }
  // Flies back to the field (to a fresh spot above the pile with `scatter`, else to the
  // origin); the physics take it again when it is there.
  void ReturnToField(bool scatter);
  // The magnet takes it: its flight into the bar, if any, ends; one that was flying goes back
  // to the field's layer until the box takes it (its collider stays off).
  void TakenByMagnet(bool wasFlying);
  // The magnet's lift toward the camera, outlined; and its end.
  void PullTowardCamera(eng::Vec3 camera);
  void EndPull();
  void RestorePhysics();
  void ReleaseToPhysics();
  void SetKinematic(bool kinematic);
  void MakeKinematic();
  void ResetForPool();

  // Lies free in the tray: on the field's layer, in no box, not flying to the bar or back from
  // it. Only such an object can be picked.
  bool IsResting() const;

  void SetOutline(bool on);
  // The box scale for this object: its end scale, kept valid whatever the spawner chose.
  float EndScale() const;

 private:
  Services& services_;
  LevelScope& levelScope_;
  AudioManager* audio_;
};

}  // namespace tripile
