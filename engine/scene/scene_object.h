#pragma once
// Scene objects: a name, a tag, a collision layer, an active flag, a place in a hierarchy and a
// transform, plus the optional parts the engine knows how to draw and simulate. Game behaviour
// lives in Behaviours attached to an object.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Scene;
class Behaviour;
class RigidBody;
class ParticleEmitter;

// What the renderer needs to draw an object's mesh.
struct MeshRenderer {
  int mesh = -1;           // handle from the renderer's mesh library; -1 draws nothing
  Color tint{1, 1, 1, 1};  // multiplies the mesh's vertex colours
  bool outline = false;    // the held-object outline highlight
  bool visible = true;
};

class SceneObject {
 public:
  SceneObject(Scene* scene, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag;
  int layer = 0;
  bool persistent = false;  // survives a scene reload
  MeshRenderer render;
  RigidBody* body = nullptr;             // owned by the PhysicsWorld
  ParticleEmitter* particles = nullptr;  // owned by the ParticleSystem

  Scene& GetScene() const { return *scene_; }

  // Activity. An object is active in the hierarchy when it and all its parents are active.
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Hierarchy.
  SceneObject* Parent() const { return parent_; }
  const std::vector<SceneObject*>& Children() const { return children_; }
  SceneObject* Child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  void SetParent(SceneObject* parent, bool worldPositionStays = true);

  // Local transform (relative to the parent).
  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    ++changes_;
  }
  void SetLocalRotation(Quat r) {
    localRotation_ = r;
    ++changes_;
  }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    ++changes_;
  }

  // World transform.
  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 LossyScale() const;
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  Mat4 LocalToWorld() const;

  // Counts every change of the object's own transform, activity, parent or existence (even to
  // the same value). With those of its parents it tells a reader that keeps the sum it last saw
  // whether anything that places the object changed since (ChangesInHierarchy).
  std::uint64_t Changes() const { return changes_; }
  std::uint64_t ChangesInHierarchy() const;

  // Behaviours attached to this object, owned by it.
  template <typename T, typename... Args>
  T& AddBehaviour(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    auto b = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *b;
    Attach(std::move(b));
    return ref;
  }
  template <typename T>
  T* GetBehaviour() const {
    for (const auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }

  // A handle that tells whether the object still exists (tweens hold one).
  std::weak_ptr<SceneObject> Weak() const { return self_; }
  bool IsDestroyed() const { return destroyed_; }

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Behaviour> b);
  void WakeIfActive();

  Scene* scene_;
  std::weak_ptr<SceneObject> self_;
  bool active_ = true;
  bool destroyed_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1.0f};
  std::uint64_t changes_ = 0;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace eng
