#pragma once
// One collection box: takes objects of its type by shrinking each, playing a burst, and dropping
// it from above its opening so that it falls in under physics.
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace eng {
class SceneObject;
}

namespace tripile {

class ObjectPooler;
class SelectableObject;
struct Services;

class Box : public eng::Behaviour {
 public:
  static constexpr const char* kEffectTag = "PowerupActivateYellow";

  Box(Services& services, ObjectPooler& effects) : services_(services), effects_(effects) {}

  std::string type;
  std::vector<SelectableObject*> list;
  eng::SceneObject* flyPoint = nullptr;

  // Returns the shrink that ends in the drop (the caller makes it part of the level).
  eng::Tween Accept(SelectableObject& object, float depthOffset);
  void FreezeContents(bool frozen);

 private:
  void PlayEffectAt(const SelectableObject& object);
  Services& services_;
  ObjectPooler& effects_;  // the burst's copies
};

}  // namespace tripile
