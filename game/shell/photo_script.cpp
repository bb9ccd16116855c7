/*
 * Sets up a still picture of the object types in four steps that build on each other.
 * TakePhotoObjects clears the scene and draws the cast from the pool, Arrange puts it on a grid,
 * FrameObjects measures the placed objects to fit a camera, and PhotoFrame collects what the
 * renderer needs. The camera is computed from the positions and rotations at that moment, so
 * Arrange has to come first.
 */
#include "game/shell/photo_script.h"

#include <algorithm>
#include <array>
#include <limits>

#include "content/object_types.h"
#include "content/shape_bounds.h"
#include "engine/app/scene_draw.h"
#include "engine/core/log.h"
#include "game/play/object_pooler.h"
#include "game/play/selectable_object.h"

namespace tripile {
namespace {

// A pale studio backdrop: the objects' colours stand out against it and nothing else is seen.
const eng::Color kBackdropTop{0.93f, 0.95f, 0.98f, 1.0f};
const eng::Color kBackdropBottom{0.80f, 0.84f, 0.90f, 1.0f};

// The corners of the box around an object as placed: its type's shape turned as the object is,
// scaled as it is.
std::array<eng::Vec3, 8> Corners(const eng::SceneObject& o) {
  const SelectableObject* s = o.GetBehaviour<SelectableObject>();
  const content::ObjectTypeDef* def = s ? content::FindObjectType(s->objectType) : nullptr;
  content::Bounds b;
  if (def) b = content::ShapeBounds(def->shape);
  const eng::Vec3 scale = o.LocalScale();
  const eng::Quat turn = o.Rotation();
  std::array<eng::Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose max or min for x, y and z: i = 5 gives max x, min y, max z.
    const eng::Vec3 local{(i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y,
                          (i & 4) ? b.max.z : b.min.z};
    corners[static_cast<std::size_t>(i)] = o.Position() + turn * (local * scale);
  }
  return corners;
}

}  // namespace

// Null entries use up no cell. Eight objects stand at x = 0 to 35; the next x, 40, is past the
// last column, so the ninth goes to x = 0, y = 5. nextPosition is not reset, so a second call
// carries on where the first ended.
void PhotoScript::Arrange() {
  for (eng::SceneObject* o : objects) {
    if (!o) continue;
    o->SetPosition(nextPosition);
    o->SetRotation(eng::Quat{1, 0, 0, 0});
    if (auto* s = o->GetBehaviour<SelectableObject>()) {
      o->SetRotation(eng::EulerDegrees(s->endRotation));
      s->MakeKinematic();
    }
    nextPosition.x += kSpacing;
    if (nextPosition.x > kLastColumn) {
      nextPosition.x = 0.0f;
      nextPosition.y += kSpacing;
    }
  }
}

std::vector<eng::SceneObject*> TakePhotoObjects(eng::Scene& scene, ObjectPooler& pool) {
  // Must happen before the spawning below, or the cast would be switched off as well.
  for (const auto& o : scene.Objects())
    if (!o->Parent()) o->SetActive(false);
  std::vector<eng::SceneObject*> cast;
  for (const content::ObjectTypeDef& def : content::ObjectTypes()) {
    if (!pool.HasPool(def.name)) {
      eng::log::Warning("photo: there is no pool of {}; it is left out", def.name);
      continue;
    }
    eng::SceneObject* o = pool.SpawnFromPool(def.name, eng::Vec3{0.0f}, eng::Quat{1, 0, 0, 0});
    if (!o) continue;
    if (auto* s = o->GetBehaviour<SelectableObject>()) s->ResetForPool();
    o->render.outline = false;
    cast.push_back(o);
  }
  return cast;
}

eng::Camera FrameObjects(std::span<eng::SceneObject* const> objects, eng::Quat rotation,
                         eng::Vec2 viewport, float margin) {
  eng::Camera camera;
  camera.rotation = rotation;
  const eng::Vec3 right = camera.Right(), up = camera.Up(), forward = camera.Forward();
  constexpr float kBig = std::numeric_limits<float>::max();
  eng::Vec2 low{kBig}, high{-kBig};
  float nearest = kBig, farthest = -kBig;
  // Each corner is projected onto the camera's own axes, which gives the extent in the picture and
  // in depth whatever the rotation.
  for (const eng::SceneObject* o : objects) {
    if (!o) continue;
    for (const eng::Vec3& c : Corners(*o)) {
      const eng::Vec2 p{glm::dot(c, right), glm::dot(c, up)};
      low = glm::min(low, p);
      high = glm::max(high, p);
      nearest = std::min(nearest, glm::dot(c, forward));
      farthest = std::max(farthest, glm::dot(c, forward));
    }
  }
  // The limits start out reversed, so they are still reversed if no corner was seen. The camera
  // then has only its rotation set.
  if (low.x > high.x) return camera;  // nothing to frame
  const eng::Vec2 centre = (low + high) * 0.5f;
  const eng::Vec2 half = (high - low) * 0.5f + eng::Vec2{margin};
  const float aspect = viewport.y > 0.0f ? viewport.x / viewport.y : 1.0f;
  // Half the picture's height, large enough for both directions. With half = (20, 10) and 1600 by
  // 900 pixels the width needs 20 / 1.78 = 11.25, which wins over 10.
  camera.orthographicSize = std::max(half.y, half.x / aspect);
  // Far enough back that the nearest corner is well in front of the near plane.
  const float back = 10.0f;
  camera.position = right * centre.x + up * centre.y + forward * (nearest - back);
  // With depths from 4 to 16 the camera stands at -6, the farthest corner is 22 away and the far
  // plane lies at 32.
  camera.farPlane = farthest - nearest + 2.0f * back;
  return camera;
}

eng::FrameDesc PhotoFrame(const eng::Scene& scene, const eng::Camera& camera, eng::Vec2 viewport) {
  eng::FrameDesc frame;
  eng::CollectDrawItems(scene, frame.items);
  frame.camera = camera;
  frame.viewport = viewport;
  frame.clearTop = kBackdropTop;
  frame.clearBottom = kBackdropBottom;
  return frame;
}

}  // namespace tripile
