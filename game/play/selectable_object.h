#pragma once
// One collectable object of the pile. Created by the pool from its type's template and reused
// from level to level; each operation is a fixed recipe of physics switches and animations that
// moves it between the field, the bar, a box and back.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace eng {
class Container;
class RigidBody;
}  // namespace eng

namespace tripile {

class MainGameManager;
class BottomCells;
class AudioManager;
class LevelScope;
struct Services;

class SelectableObject : public eng::Behaviour {
 public:
  explicit SelectableObject(Services& services);

  // Collaborators, resolved from the container when the pool makes the copy.
  void Inject(const eng::Container& c);

  MainGameManager* gameManager = nullptr;
  BottomCells* bottomCells = nullptr;
  AudioManager* audioManager = nullptr;
  LevelScope* levelScope = nullptr;  // its flights and lifts belong to the level
  eng::Tween moveTweener;
  eng::Tween scaleTweener;
  std::string objectType;
  int id = 0;
  int itemCounter = 0;
  eng::RigidBody* body = nullptr;
  // Our engine keeps the collider on the body, so the collider handle is the body too.
  eng::RigidBody* objectCollider = nullptr;
  eng::Vec3 cellScale{1.0f};
  eng::Vec3 endRotation{0.0f};
  int currentCell = -1;
  eng::Vec3 startScale{1.0f};
  float yOffset = 0.0f;
  int removeList = 0;
  std::vector<float> endScales;
  int endScaleID = 0;
  eng::RigidBody* rbEd = nullptr;
  eng::RigidBody* colEd = nullptr;
  bool isInCell = false;

  void Awake() override;

  void SendToBar();
  void OnReachedCell();
  void ReturnToField(bool scatter);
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
};

}  // namespace tripile
