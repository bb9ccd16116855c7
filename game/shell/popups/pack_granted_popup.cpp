/*
 * Builds a thank-you card whose gift is put together from plain rounded panels, so it needs no
 * picture. Later panels cover earlier ones, which makes the order of the calls part of the
 * drawing. The only control closes the card and reports to no one.
 */
#include "game/shell/popups/pack_granted_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/style.h"
#include "game/scene/palette.h"
#include "game/shell/texts.h"

namespace tripile {

PackGrantedPopup::PackGrantedPopup(Services& services) : PlainPopup(services) {}

void PackGrantedPopup::Build(eng::Widget& parent) {
  MakeCard(parent, "PackGranted", {880.0f, 900.0f}, Tr("granted.title"), Tr("granted.message"));
  // A gift on a warm glow, between the title and the message.
  auto glow = ui::MakePanel(*card, "PackGrantedGlow", ui::FromTop(0.0f, 400.0f, {440.0f, 300.0f}),
                            palette::kGoldLight, eng::ui_style::kPill, false);
  glow->SetAlpha(0.5f);
  const eng::Color ribbon = palette::kButtonPink;
  // The bow comes before the lid, which hides its lower part.
  ui::MakePanel(*card, "PackGrantedBowLeft", ui::FromTop(-34.0f, 300.0f, {70.0f, 70.0f}), ribbon,
                eng::ui_style::kPill, false);
  ui::MakePanel(*card, "PackGrantedBowRight", ui::FromTop(34.0f, 300.0f, {70.0f, 70.0f}), ribbon,
                eng::ui_style::kPill, false);
  ui::MakePanel(*card, "PackGrantedBox", ui::FromTop(0.0f, 440.0f, {220.0f, 170.0f}),
                palette::kCoin, 22.0f, true);
  ui::MakePanel(*card, "PackGrantedLid", ui::FromTop(0.0f, 350.0f, {256.0f, 64.0f}),
                palette::kCoinShine, 18.0f, false);
  // Drawn last, the ribbon runs from 318, level with the lid's top, to 532, just past the box's
  // foot at 525.
  ui::MakePanel(*card, "PackGrantedRibbon", ui::FromTop(0.0f, 425.0f, {46.0f, 214.0f}), ribbon,
                8.0f, false);
  // Moves the card's message below the gift; its top at 550 meets the lower edge of the glow.
  popup_.message->rect = ui::FromTop(0.0f, 610.0f, {760.0f, 120.0f});
  okButton = ui::MakeButton(*card, "PackGrantedOk", ui::FromTop(0.0f, 780.0f, {520.0f, 150.0f}),
                            Tr("granted.ok"), palette::kButtonGreen, [this] { Hide(); });
  okButton->bevel = 10.0f;
}

}  // namespace tripile
