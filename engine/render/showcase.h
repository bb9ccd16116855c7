#pragma once
// A fixed little scene that shows the whole look at once: a pastel tray with a pile of shapes,
// one of them held and outlined, a row of boxes with a burst over one, the bar of seven cells and
// a few UI panels. The renderer's pictures and frame-time measurements draw it.
#include <memory>

#include "engine/render/renderer.h"

namespace eng {

struct Showcase {
  FrameDesc frame;
  UiDrawList ui;      // frame.ui points here, so a Showcase stays where it was made
  int heldItem = -1;  // index of the outlined item in frame.items
};

// The camera the scene is seen through: orthographic size 13, looking along +z tilted so that
// the way toward it is (0, -0.357, -0.934), centred on the tray.
Camera ShowcaseCamera();

// Uploads the scene's meshes and textures to `renderer`.
std::unique_ptr<Showcase> BuildShowcase(Renderer& renderer, Vec2 viewport);

}  // namespace eng
