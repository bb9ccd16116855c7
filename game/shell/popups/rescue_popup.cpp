/*
 * Shows one of two rescue offers with a retry button beside it. The handlers move into the buttons
 * at construction and cannot be swapped later. Both offers share onRescue, so offer() is how a
 * handler can tell which one was taken, and it has to ask before Hide resets the value.
 */
#include "game/shell/popups/rescue_popup.h"

#include "game/scene/palette.h"

namespace tripile {

RescuePopup::RescuePopup(eng::Widget& parent, eng::TweenManager& tweens, Handlers handlers)
    : PopupView(parent, tweens, "Rescue", {860.0f, 820.0f}, "", "") {
  using eng::RectTransform;
  // Both buttons hang from the card's bottom edge: on the 820 tall card this one spans 420 to 570
  // and Retry 600 to 750.
  rescue_ = AddControl(ui::MakeButton(card(), "RescueButton",
                                      RectTransform::At({0.5f, 1.0f}, {0.0f, -250.0f},
                                                        {620.0f, 150.0f}, {0.5f, 1.0f}),
                                      "", palette::kButtonGreen, std::move(handlers.onRescue)));
  retry_ = AddControl(ui::MakeButton(card(), "RetryButton",
                                     RectTransform::At({0.5f, 1.0f}, {0.0f, -70.0f},
                                                       {620.0f, 150.0f}, {0.5f, 1.0f}),
                                     "Retry", palette::kButtonOrange, std::move(handlers.onRetry)));
}

void RescuePopup::ShowOffer(int offer) {
  // Stored as given, though any value other than 1 shows the time texts.
  offer_ = offer;
  if (offer == 1) {
    title().SetText("Out of space!");
    message().SetText("The bar is full. Clear it and keep playing?");
    rescue_->label()->SetText("Clear the bar");
  } else {
    title().SetText("Time is up!");
    message().SetText("Take 60 more seconds and finish the level?");
    rescue_->label()->SetText("+60 seconds");
  }
  Show();
}

void RescuePopup::Hide() {
  PopupView::Hide();
  offer_ = -1;
}

}  // namespace tripile
