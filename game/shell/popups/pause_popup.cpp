/*
 * Lays out one card with three stacked buttons whose taps look up their handler at that moment, so
 * handlers may be set after Build or left empty.
 */
#include "game/shell/popups/pause_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/style.h"
#include "game/scene/palette.h"
#include "game/shell/texts.h"

namespace tripile {

PausePopup::PausePopup(Services& services) : PlainPopup(services) {}

void PausePopup::Build(eng::Widget& parent) {
  MakeCard(parent, "PauseScene", {860.0f, 1010.0f}, Tr("pause.card.title"),
           Tr("pause.card.message"));
  // The y values step by 180 and the buttons are 150 tall, which leaves 30 between neighbours.
  resumeButton = ui::MakeButton(*card, "PauseResume", ui::FromTop(0.0f, 470.0f, {600.0f, 150.0f}),
                                Tr("pause.card.resume"), palette::kButtonGreen, [this] {
                                  // Hide comes first, so onResume runs with the card already told
                                  // to close.
                                  Hide();
                                  if (onResume) onResume();
                                });
  restartButton = ui::MakeButton(*card, "PauseRestart", ui::FromTop(0.0f, 650.0f, {600.0f, 150.0f}),
                                 Tr("pause.card.restart"), palette::kButtonOrange, [this] {
                                   // Nothing here hides the card, so closing it is left to the
                                   // handler.
                                   if (onRestart) onRestart();
                                 });
  homeButton = ui::MakeButton(*card, "PauseHome", ui::FromTop(0.0f, 830.0f, {600.0f, 150.0f}),
                              Tr("popup.menu"), palette::kButtonBlue, [this] {
                                if (onHome) onHome();
                              });
}

}  // namespace tripile
