#include "game/shell/popups/pause_popup.h"

#include "engine/app/world.h"
#include "engine/ui/button.h"
#include "engine/ui/style.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"
#include "game/shell/texts.h"

namespace tripile {
namespace {

using eng::RectTransform;

RectTransform FromTop(float y, eng::Vec2 size) {
  return RectTransform::At({0.5f, 0.0f}, {0.0f, y}, size);
}

}  // namespace

PausePopup::PausePopup(Services& services) : services_(services) {}

PausePopup::~PausePopup() {
  if (root && root->parent()) root->parent()->RemoveChild(*root);
}

void PausePopup::Build(eng::Widget& parent) {
  popup_ = ui::MakePopup(parent, "PauseScene", {860.0f, 1010.0f}, Tr("pause.card.title"),
                         Tr("pause.card.message"));
  root = popup_.root;
  card = popup_.card;
  resumeButton = ui::MakeButton(*card, "PauseResume", FromTop(470.0f, {600.0f, 150.0f}),
                                Tr("pause.card.resume"), palette::kButtonGreen, [this] {
                                  Hide();
                                  if (onResume) onResume();
                                });
  restartButton = ui::MakeButton(*card, "PauseRestart", FromTop(650.0f, {600.0f, 150.0f}),
                                 Tr("pause.card.restart"), palette::kButtonOrange, [this] {
                                   if (onRestart) onRestart();
                                 });
  homeButton = ui::MakeButton(*card, "PauseHome", FromTop(830.0f, {600.0f, 150.0f}),
                              Tr("popup.menu"), palette::kButtonBlue, [this] {
                                if (onHome) onHome();
                              });
}

void PausePopup::Show() {
  if (!root) return;
  root->SetActive(true);
  ui::PopIn(services_.world.tweens, card);
}

void PausePopup::Hide() {
  if (root) root->SetActive(false);
}

bool PausePopup::IsShown() const { return root && root->active; }

}  // namespace tripile
