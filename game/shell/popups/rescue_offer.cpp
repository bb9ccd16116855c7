/*
 * Offers one of two paid rescues on a single card. Build makes the parts for both, including two
 * pictures in the same area, and Show picks the texts, price and picture for the offer asked for.
 * The choice is kept in offer_, which Pay reads to find the handler, so what is shown and what is
 * run come from the same value. Paying leaves the card open for the handler to close, while giving
 * up closes it here.
 */
#include "game/shell/popups/rescue_offer.h"

#include <array>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/style.h"
#include "engine/ui/text.h"
#include "game/scene/palette.h"
#include "game/shell/popups/prices.h"
#include "game/shell/texts.h"

namespace tripile {
namespace {

using eng::RectTransform;

constexpr eng::Vec2 kCard{900.0f, 1150.0f};

// A small copy of the bar with every cell taken: what the offer clears.
std::shared_ptr<eng::Widget> BarPicture(eng::Widget& card) {
  auto bar = ui::MakePanel(card, "RescueBarPicture", ui::FromTop(0.0f, 470.0f, {720.0f, 150.0f}),
                           palette::kBarPanel, 40.0f, true);
  // One colour per cell; the array's size and the loop's limit of 7 have to change together.
  const std::array<eng::Color, 7> fill{
      palette::kHeart,      palette::kButtonBlue,   palette::kButtonGreen, palette::kGold,
      palette::kButtonPink, palette::kButtonOrange, palette::kButtonBlue};
  // Cells are 82 wide and start every 97, leaving gaps of 15. The first starts at 22 and the last
  // at 22 + 97 * 6 = 604, ending at 686 inside the 720 of the bar.
  for (int i = 0; i < 7; ++i) {
    auto slot = ui::MakePanel(
        *bar, "",
        RectTransform::At({0.0f, 0.5f}, {22.0f + 97.0f * i, 0.0f}, {82.0f, 112.0f}, {0.0f, 0.5f}),
        palette::kBarSlot, 22.0f, false);
    auto piece = ui::MakePanel(*slot, "", RectTransform::Stretch(14.0f),
                               fill[static_cast<std::size_t>(i)], eng::ui_style::kPill, false);
    piece->bevel = 6.0f;
  }
  return bar;
}

// A clock face with "+60" beside it: what the offer adds.
std::shared_ptr<eng::Widget> ClockPicture(eng::Widget& card) {
  auto holder = card.Add<eng::Widget>();
  holder->name = "RescueClockPicture";
  holder->rect = ui::FromTop(0.0f, 470.0f, {720.0f, 190.0f});
  auto face =
      ui::MakePanel(*holder, "", RectTransform::At({0.5f, 0.5f}, {-110.0f, 0.0f}, {180.0f, 180.0f}),
                    palette::kPanel, eng::ui_style::kPill, true);
  face->outline.width = 16.0f;
  face->outline.color = palette::kButtonBlue;
  // The hands: one up to twelve, one across to three; a dot where they meet.
  ui::MakePanel(*face, "", RectTransform::At({0.5f, 0.5f}, {0.0f, -22.0f}, {14.0f, 58.0f}),
                palette::kTitle, 7.0f, false);
  // This hand spans -7 to 43 across and the upright one ends 7 below the centre. With both 14
  // thick, they meet in a square corner around the middle, which the dot then covers.
  ui::MakePanel(*face, "", RectTransform::At({0.5f, 0.5f}, {18.0f, 0.0f}, {50.0f, 14.0f}),
                palette::kTitle, 7.0f, false);
  ui::MakePanel(*face, "", RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, {26.0f, 26.0f}),
                palette::kButtonOrange, eng::ui_style::kPill, false);
  // The face spans -200 to -20 and the badge 0 to 200, so the pair is 400 wide with a gap of 20
  // and sits centred in the holder.
  auto badge =
      ui::MakePanel(*holder, "", RectTransform::At({0.5f, 0.5f}, {100.0f, 0.0f}, {200.0f, 120.0f}),
                    palette::kButtonGreen, eng::ui_style::kPill, true);
  badge->bevel = 8.0f;
  auto plus = ui::MakeText(*badge, "RescueClockBadge", RectTransform::Stretch(8.0f),
                           Tr("offer.time.badge"), 70.0f, palette::kButtonText, true);
  plus->shadow.enabled = true;
  return holder;
}

}  // namespace

RescueOffer::RescueOffer(Services& services) : PopupBase(services) {}

void RescueOffer::Build(eng::Widget& parent) {
  // Title and message start empty because they depend on the offer; Show sets them before the card
  // opens.
  MakeCard(parent, "RescueOffer", kCard, "", "");
  barPicture_ = BarPicture(*card);
  clockPicture_ = ClockPicture(*card);
  auto pill = ui::MakePanel(*card, "RescuePricePill", ui::FromTop(0.0f, 650.0f, {330.0f, 112.0f}),
                            palette::kCardInset, eng::ui_style::kPill, false);
  // The clear-bar price matches the starting value of offer_; Show replaces it each time.
  price_ = ui::MakeCoinAmount(*pill, "RescuePrice",
                              RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 100.0f}),
                              std::to_string(prices::kClearBar), 62.0f, palette::kTitle);
  // Gives outside code the text widget inside price_, so both names refer to the same text.
  price = price_.text;
  payButton = ui::MakeButton(*card, "RescuePay", ui::FromTop(0.0f, 830.0f, {620.0f, 160.0f}), "",
                             palette::kButtonGreen, [this] { Pay(); });
  giveUpButton = ui::MakeButton(*card, "RescueGiveUp", ui::FromTop(0.0f, 1010.0f, {620.0f, 130.0f}),
                                Tr("offer.giveUp"), palette::kButtonGrey, [this] { GiveUp(); });
}

void RescueOffer::Show(int offer) {
  if (!root) return;
  // Every value but 1 becomes the time offer, so Show(7) makes Offer() return 0 and Pay can rely
  // on one of two values.
  offer_ = offer == kClearBarOffer ? kClearBarOffer : kAddTimeOffer;
  const bool bar = offer_ == kClearBarOffer;
  popup_.title->SetText(Tr(bar ? "offer.bar.title" : "offer.time.title"));
  popup_.message->SetText(Tr(bar ? "offer.bar.message" : "offer.time.message"));
  payButton->label()->SetText(Tr(bar ? "offer.bar.pay" : "offer.time.pay"));
  price_.SetText(std::to_string(bar ? prices::kClearBar : prices::kAddTime));
  // Exactly one picture is active, as both occupy the same part of the card.
  barPicture_->SetActive(bar);
  clockPicture_->SetActive(!bar);
  Open();
}

void RescueOffer::Pay() {
  // Chosen at the tap, so a handler set after Build still counts. The reference avoids copying the
  // std::function, and an unset handler makes the tap do nothing.
  const auto& pay = offer_ == kClearBarOffer ? onClearBar : onAddTime;
  if (pay) pay();
}

void RescueOffer::GiveUp() {
  // The offer closes itself: the lose popup follows, and nothing later would close it.
  Hide();
  if (onGiveUp) onGiveUp();
}

}  // namespace tripile
