/*
 * Moves objects and the warning marker to where the bar needs them, with no record of which object
 * stands in which cell. Snapping is immediate, while lifts and marker moves are tweens handed to
 * the level scope. Cell places and the marker must be set first: without them positions fall back
 * to the origin and marker calls do nothing.
 */
#include "game/collect/bar_presenter.h"

#include "engine/app/world.h"
#include "engine/scene/scene_object.h"
#include "game/play/level_scope.h"
#include "game/play/selectable_object.h"
#include "game/scene/services.h"

namespace tripile {

BarPresenter::BarPresenter(Services& services, LevelScope& levelScope)
    : services_(services), levelScope_(levelScope) {}

eng::Vec3 BarPresenter::CellPosition(int cell) const {
  if (cell < 0 || cell >= static_cast<int>(places_.size())) return eng::Vec3{0.0f};
  return places_[static_cast<std::size_t>(cell)]->Position();
}

void BarPresenter::SnapTo(SelectableObject& object, int cell) {
  if (cell < 0 || cell >= kCellCount) return;
  object.gameObject()->SetPosition(CellPosition(cell));
}

void BarPresenter::LiftOut(const std::vector<SelectableObject*>& objects) {
  auto& tweens = services_.world.tweens;
  for (SelectableObject* o : objects) {
    eng::SceneObject& so = *o->gameObject();
    const eng::Vec3 p = so.Position();
    // Both tweens start together, and the move ends first, halfway through the growth. Their
    // targets come from the object's position and scale at this moment.
    levelScope_.Track(tweens.Move(so, {p.x, p.y, p.z - 2.0f}, 0.1f));
    levelScope_.Track(tweens.Scale(so, so.LocalScale() * 1.25f, 0.2f));
  }
}

void BarPresenter::ShowWarning() {
  if (warning_) levelScope_.Track(services_.world.tweens.MoveY(*warning_, kWarningShownY, 0.2f));
}

void BarPresenter::HideWarning() {
  if (warning_) levelScope_.Track(services_.world.tweens.MoveY(*warning_, kWarningHiddenY, 0.2f));
}

void BarPresenter::Reset() {
  if (!warning_) return;
  // A raise still under way would carry the marker back up over the new level.
  services_.world.tweens.KillTarget(*warning_);
  // Set after the kill, so no tween overwrites it. This also puts x and z to 0, which the tweens
  // leave alone.
  warning_->SetPosition({0.0f, kWarningHiddenY, 0.0f});
}

}  // namespace tripile
