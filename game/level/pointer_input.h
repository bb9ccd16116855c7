#pragma once
// Turns the player's touches into picks: a press lifts the object under the finger toward the
// camera, enlarged and outlined; the release hands it to the level controller, which sends it to
// the bar. Away from the first level, a press that misses every object but lands on the tray
// floor still picks the nearest object within reach. On the first level objects must be picked
// in their scripted order. Nothing is lifted while the field's taps are blocked.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace eng {
struct Camera;
struct RayHit;
}  // namespace eng

namespace tripile {

class LevelController;
class LevelScope;
class SelectableObject;
struct Services;

class PointerInput : public eng::Behaviour {
 public:
  static constexpr float kNearMissReach = 1.5f;

  PointerInput(Services& services, LevelScope& levelScope, LevelController& level,
               const eng::Camera* camera);

  void Update(float dt) override;
  // The ray through the pointer: every hit, and the nearest one on a collectable object.
  struct CastResult {
    std::vector<eng::RayHit> allHits;
    int nearestObjectHit = -1;  // index into allHits
    bool hitsObject = false;
  };
  CastResult CastPointerRay();
  // The nearest resting object within reach of the point (objects in flight are passed over).
  SelectableObject* FindNearestObject(const std::vector<SelectableObject*>& list,
                                      eng::Vec3 point) const;

  // The object lifted under the finger, or null.
  SelectableObject* Held() const { return held_; }
  // Whether the next release is let go of without sending anything (the press lifted nothing).
  bool ReleaseIgnored() const { return releaseIgnored_; }
  // The first level's order: the place of the object to be picked next.
  int NextInOrder() const { return pickOrder_; }
  // The first level is built again: its order starts over.
  void RestartPickOrder() { pickOrder_ = 0; }

 private:
  void LiftObject(int level);
  void OnLiftCompleted();

  Services& services_;
  LevelScope& levelScope_;
  LevelController& level_;
  const eng::Camera* camera_;
  SelectableObject* held_ = nullptr;
  bool releaseIgnored_ = false;
  int pickOrder_ = 0;
};

}  // namespace tripile
