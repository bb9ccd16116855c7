#include "game/shell/popups/pause_popup.h"

#include "game/scene/palette.h"

namespace tripile {

PausePopup::PausePopup(eng::Widget& parent, eng::TweenManager& tweens, Handlers handlers)
    : PopupView(parent, tweens, "Pause", {860.0f, 760.0f}, "Paused", "Take a breath.") {
  using eng::RectTransform;
  AddControl(ui::MakeButton(card(), "ResumeButton",
                            RectTransform::At({0.5f, 1.0f}, {0.0f, -250.0f}, {560.0f, 150.0f},
                                              {0.5f, 1.0f}),
                            "Resume", palette::kButtonGreen, std::move(handlers.onResume)));
  AddControl(ui::MakeButton(card(), "PauseRetryButton",
                            RectTransform::At({0.5f, 1.0f}, {0.0f, -70.0f}, {560.0f, 150.0f},
                                              {0.5f, 1.0f}),
                            "Retry", palette::kButtonOrange, std::move(handlers.onRetry)));
}

}  // namespace tripile
