/*
 * Refills a frame's draw items and particle quads from scratch, keeping the scene's object order.
 */
#include "engine/app/scene_draw.h"

#include "engine/render/particles.h"
#include "engine/scene/scene.h"

namespace eng {

void CollectDrawItems(const Scene& scene, std::vector<DrawItem>& out) {
  out.clear();
  for (const auto& o : scene.Objects()) {
    if (o->render.mesh < 0 || !o->render.visible || !o->ActiveInHierarchy()) continue;
    const Vec3 s = o->LossyScale();
    // Skips only objects shrunk to nothing on all three axes; a flat scale such as (1, 0, 1) is
    // still drawn.
    if (s.x == 0.0f && s.y == 0.0f && s.z == 0.0f) continue;
    out.push_back(DrawItem{o->render.mesh, o->LocalToWorld(), o->render.tint, o->render.outline});
  }
}

void CollectFrame(const Scene& scene, const ParticleSystem& particles, FrameDesc& frame) {
  CollectDrawItems(scene, frame.items);
  frame.particles.clear();
  particles.Collect(frame.particles);
}

}  // namespace eng
