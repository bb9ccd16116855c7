#pragma once
// Keeps the camera where its rig object stands, so that moving the rig (the fit to tall
// screens) moves the view, and tells the pointer where the screen is.
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

namespace tripile {

class CameraRig : public eng::Behaviour {
 public:
  explicit CameraRig(eng::Camera& camera) : camera_(camera) {}
  void Sync() {
    if (!gameObject()) return;
    camera_.position = gameObject()->Position();
    camera_.rotation = gameObject()->Rotation();
  }
  void Awake() override { Sync(); }
  // Before the camera fit (see the start stages in game/scene/manager_registry.h).
  void Start() override { Sync(); }
  void Update(float) override { Sync(); }
  void LateUpdate(float) override { Sync(); }

 private:
  eng::Camera& camera_;
};

}  // namespace tripile
