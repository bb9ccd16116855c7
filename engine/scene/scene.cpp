/*
 * Owns the objects and runs the registered behaviours in registration order. Destroy only detaches
 * and marks an object and its children; CollectDestroyed later stops their routines, unregisters
 * their behaviours, runs the hooks and frees them, so it must not run while UpdateAll or
 * LateUpdateAll is still going through the list.
 */
#include "engine/scene/scene.h"

#include <algorithm>

namespace eng {

Scene::Scene() = default;

Scene::~Scene() {
  // Behaviours go with their objects; managers registered from outside are not ours to free.
  behaviours_.clear();
  for (auto& o : objects_)
    for (auto& h : destroyHooks_) h(*o);
  objects_.clear();
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
  auto o = std::make_shared<SceneObject>(this, std::move(name));
  o->self_ = o;
  objects_.push_back(o);
  // Passing false keeps the fresh local transform, so the object starts at its parent's origin.
  if (parent) o->SetParent(parent, false);
  return *o;
}

SceneObject& Scene::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation,
                                SceneObject* parent) {
  SceneObject& o = Create(prefab.name + "(Clone)", parent);
  if (prefab.build) prefab.build(o);
  // Set after build, so these world values replace any the recipe gave the root.
  o.SetPosition(position);
  o.SetRotation(rotation);
  return o;
}

void Scene::MarkDestroyed(SceneObject& o) {
  o.destroyed_ = true;
  ++o.changes_;
  for (auto* c : o.children_) MarkDestroyed(*c);
}

void Scene::Destroy(SceneObject& object) {
  if (object.destroyed_) return;
  if (object.parent_) {
    auto& sib = object.parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &object), sib.end());
    object.parent_ = nullptr;
    ++object.changes_;
  }
  MarkDestroyed(object);
  pendingDestroy_ = true;
}

void Scene::CollectDestroyed() {
  if (!pendingDestroy_) return;
  // Cleared first, so a hook that destroys more objects leaves them for the next call.
  pendingDestroy_ = false;
  std::vector<std::shared_ptr<SceneObject>> keep;
  std::vector<std::shared_ptr<SceneObject>> dead;
  for (auto& o : objects_) (o->destroyed_ ? dead : keep).push_back(o);
  objects_ = std::move(keep);
  for (auto& o : dead) {
    for (auto& b : o->behaviours_) {
      b->StopAllRoutines();
      Unregister(*b);
    }
    for (auto& h : destroyHooks_) h(*o);
  }
  // Freed here, as the last owners go.
}

void Scene::Register(Behaviour& b) {
  if (std::find(behaviours_.begin(), behaviours_.end(), &b) == behaviours_.end())
    behaviours_.push_back(&b);
}

void Scene::Unregister(Behaviour& b) {
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), &b), behaviours_.end());
}

void Scene::UpdateAll(float dt) {
  // Index loop: an Update may register new behaviours (they run from the next frame).
  const std::size_t n = behaviours_.size();
  // The second bound covers an Update that unregisters behaviours and shortens the list.
  for (std::size_t i = 0; i < n && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (!b->IsLive()) continue;
    b->EnsureStarted();
    b->Update(dt);
  }
}

void Scene::LateUpdateAll(float dt) {
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    // One that became live after UpdateAll has not started, so it waits for the next UpdateAll.
    if (!b->IsLive() || !b->started()) continue;
    b->LateUpdate(dt);
  }
}

SceneObject* Scene::Find(const std::string& name) const {
  // Returns the oldest match; inactive objects count too.
  for (const auto& o : objects_)
    if (o->name == name && !o->destroyed_) return o.get();
  return nullptr;
}

}  // namespace eng
