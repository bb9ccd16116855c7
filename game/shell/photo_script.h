#pragma once
// A picture of every object type, for the docs and for whoever designs the shapes: one copy of
// each in rows of eight, 5 units apart and rising in y, each turned to its bar-cell angle and
// held by a kinematic body so that nothing falls, on a clean background with a camera that
// frames the whole grid. The --photo run draws it.
//
//   PhotoScript photo;
//   photo.objects = TakePhotoObjects(scene, *ObjectPooler::Instance);
//   photo.Arrange();
//   renderer.Render(PhotoFrame(scene, FrameObjects(photo.objects, cameraTurn, size, 1.0f), size));
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace tripile {

class ObjectPooler;

class PhotoScript {
 public:
  static constexpr float kSpacing = 5.0f;
  static constexpr float kLastColumn = 35.0f;  // an x past this starts the next row

  // The copies to lay out, in order; each carries a SelectableObject with its endRotation.
  std::vector<eng::SceneObject*> objects;
  eng::Vec3 nextPosition{0.0f};

  // Places each object at nextPosition, turned to its endRotation and made kinematic, then moves
  // nextPosition on: x by kSpacing, and past kLastColumn back to 0 with y up by kSpacing.
  void Arrange();
};

// The cast of the picture: one copy of every object type from the pool, in the order of the
// game's object types, each reset as the pool would hand it out; every other object of the
// scene is hidden. A type without a pool is left out with a warning.
std::vector<eng::SceneObject*> TakePhotoObjects(eng::Scene& scene, ObjectPooler& pool);

// A camera turned by `rotation` that shows every one of `objects` whole, `margin` world units
// clear of the picture's nearer edges, in a picture of `viewport` pixels.
eng::Camera FrameObjects(std::span<eng::SceneObject* const> objects, eng::Quat rotation,
                         eng::Vec2 viewport, float margin);

// What to draw: the active objects of the scene through `camera` on a soft, light background,
// with no screens and no particles.
eng::FrameDesc PhotoFrame(const eng::Scene& scene, const eng::Camera& camera, eng::Vec2 viewport);

}  // namespace tripile
