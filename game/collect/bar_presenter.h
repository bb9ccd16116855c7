#pragma once
// The bar on screen: the places of its seven cells, the objects standing in them and the warning
// marker. It shows what the level's rules decided (game/rules/bar_rules.h): an object snaps to
// its cell, a triple that leaves lifts out of its cells, the marker rises when one cell is left
// and goes down again. Which object stands where is the rules' alone.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace tripile {

class LevelScope;
class SelectableObject;
struct Services;

class BarPresenter : public eng::Behaviour {
 public:
  static constexpr int kCellCount = 7;
  static constexpr float kWarningShownY = -14.1f;
  static constexpr float kWarningHiddenY = -15.1f;

  BarPresenter(Services& services, LevelScope& levelScope);

  // The scene the bar stands on, set by the assembly as a scene file would: the cells' places
  // in order and the warning marker.
  void AddCellPlace(eng::SceneObject& place) { places_.push_back(&place); }
  void SetWarning(eng::SceneObject& warning) { warning_ = &warning; }
  eng::SceneObject* Warning() const { return warning_; }

  // Where the cell stands in the world (the origin for a cell the bar does not have).
  eng::Vec3 CellPosition(int cell) const;
  // The object stands in its cell at once.
  void SnapTo(SelectableObject& object, int cell);
  // A triple leaves: each object lifts out of its cell, enlarged, on its way to the box.
  void LiftOut(const std::vector<SelectableObject*>& objects);
  void ShowWarning();
  void HideWarning();
  // A new level, or one that was left: the marker down at once.
  void Reset();

 private:
  Services& services_;
  LevelScope& levelScope_;
  std::vector<eng::SceneObject*> places_;
  eng::SceneObject* warning_ = nullptr;
};

}  // namespace tripile
