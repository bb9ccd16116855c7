/*
 * Builds one card in two variants, chosen by the mode given at construction, which sets the texts
 * and the prefix of the control ids. Build adds the heart, the countdown and two calls to Offer,
 * one for each way to buy. Purchases go out through callbacks and leave the popup open;
 * SetCountdown rewrites the timer text from outside.
 */
#include "game/shell/popups/lives_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/style.h"
#include "engine/ui/text.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"
#include "game/shell/popups/prices.h"
#include "game/shell/texts.h"

namespace tripile {
namespace {

using eng::RectTransform;

// Two tiles centred at -205 and 205 leave 20 between them and 60 to each side of the 920 wide
// card.
constexpr eng::Vec2 kTile{390.0f, 420.0f};

}  // namespace

LivesPopup::LivesPopup(Services& services, Mode m)
    : PlainPopup(services), mode(m), idPrefix(m == Mode::NoLives ? "NoLives" : "AddLives") {}

void LivesPopup::Build(eng::Widget& parent) {
  const bool none = mode == Mode::NoLives;
  MakeCard(parent, none ? "NoLivesPopup" : "AddLives", {920.0f, 1220.0f},
           Tr(none ? "lives.none.title" : "lives.more.title"),
           Tr(none ? "lives.none.message" : "lives.more.message"));
  closeButton = ui::MakeCloseButton(popup_, idPrefix + "Close", [this] {
    Hide();
    if (onClose) onClose();
  });

  // A pale, empty heart: the lives have run out (or run low).
  ui::MakeIcon(services_.renderer, *card, idPrefix + "Heart",
               ui::FromTop(0.0f, 440.0f, {210.0f, 210.0f}), ui::IconShape::Heart,
               palette::kStarEmpty, 10.0f);
  auto pill =
      ui::MakePanel(*card, idPrefix + "CountdownPill", ui::FromTop(0.0f, 615.0f, {780.0f, 96.0f}),
                    palette::kCardInset, eng::ui_style::kPill, false);
  countdown = ui::MakeText(*pill, idPrefix + "Countdown", RectTransform::Stretch(10.0f),
                           Tr("lives.next", {"--:--"}), 46.0f, palette::kTitle, true);

  Offer(-205.0f, "BuyOne", 1, Tr("lives.buyOne"));
  Offer(205.0f, "Refill", 3, Tr("lives.refill"));
}

// The number of hearts also chooses the offer: 1 means a single life, anything else the refill's
// price, callback and button. It must not exceed 3, the length of the drawing order below.
void LivesPopup::Offer(float x, const std::string& name, int hearts, const std::string& label) {
  auto tile = ui::MakePanel(*card, idPrefix + name + "Tile", ui::FromTop(x, 920.0f, kTile),
                            palette::kCardInset, 48.0f, false);
  // One heart for one life; a small heap of them for the refill.
  const float size = hearts == 1 ? 130.0f : 104.0f;
  // With three, the middle one is drawn last, on top.
  const int order[3] = {0, 2, 1};
  for (int n = 0; n < hearts; ++n) {
    const int i = hearts == 1 ? 0 : order[n];
    // Three hearts stand at x -72, 72 and 0, with y at 120, 120 and 96 from the tile's top, so the
    // middle one sits higher and overlaps its neighbours.
    const float dx = hearts == 1 ? 0.0f : (static_cast<float>(i) - 1.0f) * 72.0f;
    const float dy = hearts == 1 ? 0.0f : (i == 1 ? -14.0f : 10.0f);
    ui::MakeIcon(services_.renderer, *tile, "",
                 RectTransform::At({0.5f, 0.0f}, {dx, 110.0f + dy}, {size, size}),
                 ui::IconShape::Heart, palette::kHeart, 7.0f);
  }
  ui::MakeText(*tile, idPrefix + name + "Label",
               RectTransform::At({0.5f, 0.0f}, {0.0f, 230.0f}, {kTile.x - 40.0f, 70.0f}), label,
               50.0f, palette::kTitle, true);
  auto buy = ui::MakePriceButton(
      *tile, idPrefix + name,
      RectTransform::At({0.5f, 1.0f}, {0.0f, -30.0f}, {320.0f, 120.0f}, {0.5f, 1.0f}),
      hearts == 1 ? prices::kAddLife : prices::kRefill, palette::kButtonGreen, [this, hearts] {
        // The callback is bound by reference at the click, so one set after Build is still found.
        const auto& f = hearts == 1 ? onBuyOne : onRefill;
        if (f) f();
      });
  (hearts == 1 ? buyOneButton : refillButton) = buy;
}

void LivesPopup::SetCountdown(const std::string& timerText) {
  // The check lets the countdown be fed before Build has made the text.
  if (countdown) countdown->SetText(Tr("lives.next", {timerText}));
}

}  // namespace tripile
