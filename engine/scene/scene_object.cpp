/*
 * Keeps the hierarchy and works out world transforms on demand by walking up the parents; only
 * local values are stored. World setters convert back into the parent's space. Moves, activity and
 * parent changes raise changes_, which lets readers detect them. Attaching or activating wakes
 * behaviours once their whole parent chain is active.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace eng {

SceneObject::SceneObject(Scene* scene, std::string n) : name(std::move(n)), scene_(scene) {}

SceneObject::~SceneObject() = default;

// A destroyed ancestor counts as inactive too, which hides an object before it is freed.
bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_ || o->destroyed_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  ++changes_;
  if (active) WakeIfActive();
}

void SceneObject::WakeIfActive() {
  if (!ActiveInHierarchy()) return;
  // Awake runs when an object first becomes active, as pooled copies are made inactive.
  for (auto& b : behaviours_) b->EnsureAwake();
  for (auto* c : children_) c->WakeIfActive();
}

void SceneObject::Attach(std::unique_ptr<Behaviour> b) {
  // Set before Register and EnsureAwake, so Awake can already use gameObject().
  b->gameObject_ = this;
  Behaviour& ref = *b;
  behaviours_.push_back(std::move(b));
  scene_->Register(ref);
  if (ActiveInHierarchy()) ref.EnsureAwake();
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  // World values are read before the links change, as they depend on the old parent.
  const Vec3 wp = Position();
  const Quat wr = Rotation();
  const Vec3 ws = LossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  ++changes_;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    // Scale is divided axis by axis: world 2 under a parent scale of 4 gives 0.5. A parent scale
    // of 0 has no inverse, so the world value is kept as local.
    const Vec3 ps = parent_ ? parent_->LossyScale() : Vec3{1.0f};
    localScale_ = Vec3{ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                       ps.z != 0 ? ws.z / ps.z : ws.z};
  }
}

Vec3 SceneObject::Position() const {
  if (!parent_) return localPosition_;
  return Vec3(parent_->LocalToWorld() * Vec4(localPosition_, 1.0f));
}

Quat SceneObject::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

// Multiplies per axis and ignores rotation, so it is only approximate when a rotated child has an
// unevenly scaled parent.
Vec3 SceneObject::LossyScale() const {
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(Vec3 world) {
  ++changes_;
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  localPosition_ = Vec3(glm::inverse(parent_->LocalToWorld()) * Vec4(world, 1.0f));
}

void SceneObject::SetRotation(Quat world) {
  ++changes_;
  localRotation_ = parent_ ? glm::inverse(parent_->Rotation()) * world : world;
}

std::uint64_t SceneObject::ChangesInHierarchy() const {
  // Every count only grows, so the sum stays the same exactly when none of them moved.
  std::uint64_t sum = 0;
  for (const SceneObject* o = this; o; o = o->parent_) sum += o->changes_;
  return sum;
}

Mat4 SceneObject::LocalToWorld() const {
  const Mat4 local = ComposeTRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->LocalToWorld() * local : local;
}

}  // namespace eng
