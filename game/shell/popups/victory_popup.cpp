#include "game/shell/popups/victory_popup.h"

#include <string>

#include "game/scene/palette.h"

namespace tripile {

VictoryPopup::VictoryPopup(eng::Widget& parent, eng::TweenManager& tweens, Handlers handlers)
    : PopupView(parent, tweens, "Victory", {860.0f, 700.0f}, "You won", "") {
  using eng::RectTransform;
  next_ = AddControl(ui::MakeButton(card(), "NextButton",
                                    RectTransform::At({0.5f, 1.0f}, {0.0f, -80.0f},
                                                      {560.0f, 150.0f}, {0.5f, 1.0f}),
                                    "Next level", palette::kButtonGreen,
                                    std::move(handlers.onNext)));
}

void VictoryPopup::ShowFor(int levelIndex) {
  message().SetText("Level " + std::to_string(levelIndex + 1) + " complete!");
  Show();
}

}  // namespace tripile
