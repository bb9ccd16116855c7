#pragma once
// Turns the scene into the renderer's frame: every active object with a mesh becomes one draw
// item, and the live particles become quads.
#include <vector>

#include "engine/render/renderer.h"

namespace eng {

class Scene;
class ParticleSystem;

void CollectDrawItems(const Scene& scene, std::vector<DrawItem>& out);
void CollectFrame(const Scene& scene, const ParticleSystem& particles, FrameDesc& frame);

}  // namespace eng
