#pragma once
// The first-level tutorial: nine scripted picks, each pointed out by a pulsing marker over the
// object to pick. Its progress lives in "Tuta". (The booster introductions join it with the
// boosters.)
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Container;
class Widget;
struct Camera;
}  // namespace eng

namespace tripile {

class MainGameManager;
class LevelScope;
struct Services;

class Tutorial : public eng::Behaviour {
 public:
  static constexpr int kSteps = 9;

  explicit Tutorial(Services& services);
  ~Tutorial() override;
  void Inject(const eng::Container& c);

  MainGameManager* gameManager = nullptr;
  const eng::Camera* camera = nullptr;
  LevelScope* levelScope = nullptr;
  std::vector<eng::Vec3> tutorPoints;  // where the markers stand, in step order
  std::vector<std::shared_ptr<eng::Widget>> stepMarkers;
  int step = 0;
  bool activeTutorial = false;

  void Awake() override;
  void LateUpdate(float dt) override;
  void StartTutorial();
  void AdvanceTutorial();
  void HideTutorial();
  void CreateStepMarkers();
  eng::Routine PulseRoutine(std::shared_ptr<eng::Widget> target);

  bool MarkerShown(int i) const;

 private:
  void ClearMarkers();
  void PlaceMarkers();
  Services& services_;
  std::shared_ptr<eng::Widget> root_;
  std::shared_ptr<eng::Widget> bg_;
};

}  // namespace tripile
