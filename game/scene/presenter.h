#pragma once
// Draws a session: the scene's objects and particles, the camera, the background and the
// screens, handed to the renderer as one frame. The window, the screenshots and the picture
// tests all draw through it.
#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_draw_list.h"

namespace tripile {

class GameSession;

class Presenter {
 public:
  Presenter(GameSession& session, eng::Renderer& renderer);
  // Draws one frame into a drawable of this size (pixels).
  void Draw(eng::Vec2 drawable);

 private:
  GameSession& session_;
  eng::Renderer& renderer_;
  eng::FrameDesc frame_;
  eng::UiDrawList ui_;
};

}  // namespace tripile
