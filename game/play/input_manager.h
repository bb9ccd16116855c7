#pragma once
// Turns the player's touches into picks: a press lifts the object under the finger toward the
// camera, enlarged and outlined; the release sends it to the bar. Away from the first level, a
// press that misses every object but lands on the tray floor still picks the nearest object
// within reach. On the first level objects must be picked in their scripted order.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Container;
class SceneObject;
struct Camera;
struct RayHit;
}  // namespace eng

namespace tripile {

class MainGameManager;
class LevelScope;
class SelectableObject;
struct Services;

class InputManager : public eng::Behaviour {
 public:
  static constexpr float kNearMissReach = 1.5f;

  explicit InputManager(Services& services);
  void Inject(const eng::Container& c);

  MainGameManager* gameManager = nullptr;
  const eng::Camera* mainCamera = nullptr;
  LevelScope* levelScope = nullptr;
  SelectableObject* heldObject = nullptr;
  bool releaseIgnored = false;
  int counter = 0;

  void Update(float dt) override;
  // The ray through the pointer: every hit, and the nearest one on a collectable object.
  struct CastResult {
    std::vector<eng::RayHit> allHits;
    int ourHit = -1;  // index into allHits
    bool doIt = false;
  };
  CastResult CastPointerRay();
  void LiftObject(int level);
  // The nearest resting object within reach of the point (objects in flight are passed over).
  SelectableObject* FindNearestObject(const std::vector<SelectableObject*>& list,
                                      eng::Vec3 point) const;
  void OnLiftCompleted();
  void UseMagnet(const std::vector<SelectableObject*>& list);
  void ClearMagnetHighlight(const std::vector<SelectableObject*>& list);

 private:
  Services& services_;
};

}  // namespace tripile
