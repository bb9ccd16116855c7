#pragma once
// The scene: owns its objects, keeps the behaviours in scene order and runs their Update and
// LateUpdate. Destroying an object is deferred to the end of the frame, as game code expects to
// finish what it is doing with an object it has just destroyed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

namespace eng {

// A template: a name and a recipe that fills a fresh object. Copies are named after it plus
// "(Clone)".
struct Prefab {
  std::string name;
  std::function<void(SceneObject&)> build;
};

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  SceneObject& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation,
                           SceneObject* parent = nullptr);
  // Hides the object at once and frees it (with its children) at the end of the frame.
  void Destroy(SceneObject& object);
  void CollectDestroyed();

  // A behaviour that stands on its own (a manager) joins the update order here; behaviours
  // attached to objects join when attached.
  void Register(Behaviour& b);
  void Unregister(Behaviour& b);

  void UpdateAll(float dt);
  void LateUpdateAll(float dt);

  const std::vector<std::shared_ptr<SceneObject>>& Objects() const { return objects_; }
  SceneObject* Find(const std::string& name) const;

  // Called for every object just before it is freed (physics removes its body here).
  void OnObjectDestroyed(std::function<void(SceneObject&)> hook) {
    destroyHooks_.push_back(std::move(hook));
  }

 private:
  friend class SceneObject;
  void MarkDestroyed(SceneObject& o);
  std::vector<std::shared_ptr<SceneObject>> objects_;
  std::vector<Behaviour*> behaviours_;
  std::vector<std::function<void(SceneObject&)>> destroyHooks_;
  bool pendingDestroy_ = false;
};

}  // namespace eng
