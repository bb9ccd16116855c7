/*
 * Puts together a fixed promotional card: a coin heap with stars around it, a message and two
 * buttons. All of it is made in Build, and the buttons look up their handlers when tapped, so
 * these can be set afterwards.
 */
#include "game/shell/popups/special_offer.h"

#include "engine/ui/button.h"
#include "engine/ui/style.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"
#include "game/shell/texts.h"

namespace tripile {

SpecialOffer::SpecialOffer(Services& services) : PlainPopup(services) {}

void SpecialOffer::Build(eng::Widget& parent) {
  MakeCard(parent, "SpecialOffer", {900.0f, 1090.0f}, Tr("special.title"), Tr("special.message"));
  closeButton = ui::MakeCloseButton(popup_, "SpecialOfferClose", [this] {
    Hide();
    if (onClose) onClose();
  });
  // The bundle: a heap of coins on a warm glow, a few sparkles around it.
  auto glow = ui::MakePanel(*card, "SpecialOfferGlow", ui::FromTop(0.0f, 450.0f, {520.0f, 330.0f}),
                            palette::kGoldLight, eng::ui_style::kPill, false);
  // Partly transparent, so the glow tints the card behind the coins instead of covering it.
  glow->SetAlpha(0.55f);
  ui::MakeCoinHeap(*card, "SpecialOfferCoins", ui::FromTop(0.0f, 470.0f, {400.0f, 300.0f}), 4);
  struct Sparkle {
    eng::Vec2 at;
    float size;
  };
  // Each x is measured from the card's middle and y from its top: two stars on either side of the
  // heap, in uneven sizes and heights.
  const Sparkle sparkles[] = {{{-250.0f, 320.0f}, 70.0f},
                              {{240.0f, 345.0f}, 54.0f},
                              {{275.0f, 555.0f}, 62.0f},
                              {{-290.0f, 540.0f}, 46.0f}};
  for (const Sparkle& s : sparkles)
    ui::MakeIcon(services_.renderer, *card, "", ui::FromTop(s.at.x, s.at.y, {s.size, s.size}),
                 ui::IconShape::Star, palette::kGold);
  popup_.message->rect = ui::FromTop(0.0f, 700.0f, {780.0f, 120.0f});
  getButton = ui::MakeButton(*card, "SpecialOfferGet", ui::FromTop(0.0f, 900.0f, {620.0f, 160.0f}),
                             Tr("special.get"), palette::kButtonPink, [this] {
                               // With a handler set, the card stays open unless the handler hides
                               // it. The fallback closes it without running onClose.
                               if (onGet)
                                 onGet();
                               else
                                 Hide();
                             });
}

}  // namespace tripile
