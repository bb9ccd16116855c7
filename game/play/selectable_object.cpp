#include "game/play/selectable_object.h"

#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/store/key_value_store.h"
#include "game/collect/bottom_cells.h"
#include "game/data/store_keys.h"
#include "game/play/input_manager.h"
#include "game/play/layers.h"
#include "game/play/level_scope.h"
#include "game/play/main_game_manager.h"
#include "game/scene/services.h"
#include "game/shell/audio_manager.h"

namespace tripile {
namespace {
constexpr float kBarFlightSpeed = 45.0f;
constexpr float kReturnSpeed = 25.0f;
constexpr float kMass = 100.0f;
}  // namespace

SelectableObject::SelectableObject(Services& services) : services_(services) {}

void SelectableObject::Inject(const eng::Container& c) {
  gameManager = c.Resolve<MainGameManager>();
  bottomCells = c.Resolve<BottomCells>();
  audioManager = c.Resolve<AudioManager>();
  levelScope = c.Resolve<LevelScope>();
}

void SelectableObject::Awake() {
  eng::SceneObject& o = *gameObject();
  body = o.body ? o.body : rbEd;
  objectCollider = o.body ? o.body : colEd;
  o.SetLocalScale(o.LocalScale() * 2.0f);
  currentCell = -1;
  startScale = o.LocalScale();
  if (body) body->SetMass(kMass);
}

void SelectableObject::SendToBar() {
  if (!bottomCells->CanAccept(*this)) {
    if (keys::Get(services_.store, keys::kCurrentLevel) == 0 && gameManager->_inputManager)
      gameManager->_inputManager->counter -= 1;
    // A refused object stays on the field: one whose lift had finished would otherwise hang in
    // the air, enlarged, so it goes back to its size and falls into the pile again.
    levelScope->Track(services_.world.tweens.Scale(*gameObject(), startScale, 0.2f));
    if (body && body->IsKinematic() && !isInCell) body->SetKinematic(false);
    return;
  }
  if (audioManager) audioManager->PlaySound(1);

  eng::SceneObject& o = *gameObject();
  o.layer = layers::kFlying;
  if (objectCollider) objectCollider->SetColliderEnabled(false);
  if (body) {
    body->SetUseGravity(false);
    body->SetAngularVelocity(eng::Vec3{0.0f});
    body->SetVelocity(eng::Vec3{0.0f});
    body->SetKinematic(true);
  }
  const eng::Vec3 target = bottomCells->PlaceInBar(*this, id);
  gameManager->NotifyTutorialPick();

  auto& tweens = services_.world.tweens;
  o.SetLocalScale(cellScale);
  levelScope->Track(tweens.Rotate(o, eng::EulerDegrees(endRotation), 0.15f));
  const eng::Vec3 end = target + eng::Vec3{0.0f, yOffset, 0.0f};
  const float duration = glm::length(end - o.Position()) / kBarFlightSpeed;
  levelScope->Track(tweens.Move(o, end, duration).OnComplete([this] { OnReachedCell(); }));
}

void SelectableObject::OnReachedCell() {
  isInCell = true;
  gameManager->RemoveFromField(*this, true);
  bottomCells->OnObjectArrived(*this, id);
  MakeKinematic();
}

void SelectableObject::ReturnToField(bool scatter) {
  eng::SceneObject& o = *gameObject();
  o.layer = layers::kField;
  eng::Vec3 target{0.0f};
  if (scatter) {
    const float x = services_.random.Range(-4.0f, 4.0f);
    const float y = services_.random.Range(-3.0f, 6.0f);
    target = {x, y, 2.0f};
  }
  auto& tweens = services_.world.tweens;
  const float duration = glm::length(target - o.Position()) / kReturnSpeed;
  levelScope->Track(tweens.Move(o, target, duration).OnComplete([this] { RestorePhysics(); }));
  levelScope->Track(tweens.Scale(o, startScale, 0.2f));
  isInCell = false;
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
  removeList = 0;
  if (body) {
    body->SetUseGravity(true);
    body->SetKinematic(false);
  }
  if (objectCollider) objectCollider->SetColliderEnabled(true);
  if (body) {
    body->SetVelocity(eng::Vec3{0.0f});
    body->SetAngularVelocity(eng::Vec3{0.0f});
  }
  o.SetLocalScale(startScale);
  currentCell = -1;
  isInCell = false;
}

bool SelectableObject::IsResting() const {
  const eng::SceneObject& o = *gameObject();
  if (o.layer != layers::kField || o.Parent() || isInCell) return false;
  // A flight to the bar switches the collider off, and a flight back switches it on only when
  // the object has arrived.
  return !objectCollider || objectCollider->ColliderEnabled();
}

void SelectableObject::SetOutline(bool on) { gameObject()->render.outline = on; }

float SelectableObject::EndScale() const {
  if (endScales.empty()) return 1.0f;
  const int last = static_cast<int>(endScales.size()) - 1;
  const int i = endScaleID < 0 ? 0 : (endScaleID > last ? last : endScaleID);
  return endScales[static_cast<std::size_t>(i)];
}

}  // namespace tripile
