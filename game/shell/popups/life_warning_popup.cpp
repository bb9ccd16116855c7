/*
 * Builds a card with a heart that bears the cost and three buttons. Restart and home only pass the
 * click on and leave the card open, so their callbacks decide whether it closes; cancel closes it
 * by itself. The callbacks are looked up at the click, may be set after Build, and may be left
 * empty.
 */
#include "game/shell/popups/life_warning_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"
#include "game/shell/texts.h"

namespace tripile {

using eng::RectTransform;
LifeWarningPopup::LifeWarningPopup(Services& services) : PlainPopup(services) {}

void LifeWarningPopup::Build(eng::Widget& parent) {
  MakeCard(parent, "YouLostALife", {900.0f, 1060.0f}, Tr("warning.title"), Tr("warning.message"));
  ui::Icon heart = ui::MakeIcon(services_.renderer, *card, "LifeWarningHeart",
                                ui::FromTop(0.0f, 470.0f, {230.0f, 230.0f}), ui::IconShape::Heart,
                                palette::kHeart, 10.0f);
  // The cost is a child of the heart's face, so it is placed relative to the heart and drawn over
  // it.
  auto cost = ui::MakeText(*heart.face, "LifeWarningCost",
                           RectTransform::At({0.5f, 0.4f}, {-10.0f, 6.0f}, {200.0f, 130.0f}),
                           Tr("lose.minusOne"), 96.0f, palette::kButtonText, true);
  cost->shadow.enabled = true;
  cost->shadow.offset = {0.0f, 4.0f};
  cost->shadow.color = {0.3f, 0.0f, 0.05f, 0.35f};
  // Restart and home are 370 wide at -195 and 195, which leaves 20 between them and lines their
  // outer edges up with the 760 wide cancel button.
  restartButton =
      ui::MakeButton(*card, "LifeWarningRestart", ui::FromTop(-195.0f, 715.0f, {370.0f, 140.0f}),
                     Tr("pause.card.restart"), palette::kButtonOrange, [this] {
                       if (onRestart) onRestart();
                     });
  homeButton =
      ui::MakeButton(*card, "LifeWarningHome", ui::FromTop(195.0f, 715.0f, {370.0f, 140.0f}),
                     Tr("popup.menu"), palette::kButtonBlue, [this] {
                       if (onHome) onHome();
                     });
  cancelButton =
      ui::MakeButton(*card, "LifeWarningCancel", ui::FromTop(0.0f, 900.0f, {760.0f, 150.0f}),
                     Tr("warning.cancel"), palette::kButtonGreen, [this] {
                       Hide();
                       if (onCancel) onCancel();
                     });
}

}  // namespace tripile
