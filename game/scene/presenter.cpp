#include "game/scene/presenter.h"

#include "engine/app/scene_draw.h"
#include "game/scene/game_session.h"
#include "game/scene/palette.h"

namespace tripile {

Presenter::Presenter(GameSession& session, eng::Renderer& renderer)
    : session_(session), renderer_(renderer) {
  // The font atlas goes to this renderer, as coverage.
  session_.Canvas().uploadTexture = [this](int w, int h, const std::uint8_t* px) {
    return renderer_.UploadTexture(w, h, px, true);
  };
}

void Presenter::Draw(eng::Vec2 drawable) {
  eng::CollectFrame(session_.World().scene, session_.World().particles, frame_);
  frame_.camera = session_.Scene().camera;
  frame_.viewport = drawable;
  frame_.clearTop = palette::kSkyTop;
  frame_.clearBottom = palette::kSkyBottom;
  ui_.Clear();
  session_.Canvas().Build(ui_);
  // The canvas is laid out in window units; the drawable may be larger (high-DPI).
  const eng::Vec2 screen = session_.Canvas().screenSize();
  if (screen.x > 0 && drawable.x != screen.x) {
    const float k = drawable.x / screen.x;
    ui_.scale *= k;
    ui_.offset *= k;
  }
  frame_.ui = &ui_;
  renderer_.Render(frame_);
}

}  // namespace tripile
