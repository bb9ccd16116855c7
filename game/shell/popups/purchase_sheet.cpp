/*
 * Confirms a purchase through one sheet that is built once and refilled for each offer. Build
 * leaves the title and price empty; Show fills them and clears what the last attempt left behind
 * before it opens the sheet. Confirm only reports the tap, and the owner then drives the sheet
 * through SetWaiting and ShowFailed.
 */
#include "game/shell/popups/purchase_sheet.h"

#include "engine/ui/button.h"
#include "engine/ui/style.h"
#include "engine/ui/text.h"
#include "game/scene/palette.h"
#include "game/shell/texts.h"

namespace tripile {

using eng::RectTransform;
PurchaseSheet::PurchaseSheet(Services& services) : PopupBase(services) {}

void PurchaseSheet::Build(eng::Widget& parent) {
  MakeCard(parent, "Purchase", {900.0f, 820.0f}, "", Tr("purchase.message"));
  title = popup_.title;
  title->wrap = false;
  auto pill = ui::MakePanel(*card, "PurchasePricePill", ui::FromTop(0.0f, 420.0f, {560.0f, 170.0f}),
                            palette::kCardInset, eng::ui_style::kPill, false);
  price = ui::MakeText(*pill, "PurchasePrice", RectTransform::Stretch(16.0f), "", 100.0f,
                       palette::kButtonGreen, true);
  price->wrap = false;
  status = ui::MakeText(*card, "PurchaseStatus", ui::FromTop(0.0f, 548.0f, {800.0f, 70.0f}), "",
                        40.0f, palette::kWarning, false);
  status->SetActive(false);
  // At x 200 and -200 with a width of 360, the two buttons leave 40 between them.
  confirmButton =
      ui::MakeButton(*card, "PurchaseConfirm", ui::FromTop(200.0f, 690.0f, {360.0f, 140.0f}),
                     Tr("purchase.confirm"), palette::kButtonGreen, [this] {
                       if (onConfirm) onConfirm();
                     });
  confirmButton->bevel = 10.0f;
  cancelButton =
      ui::MakeButton(*card, "PurchaseCancel", ui::FromTop(-200.0f, 690.0f, {360.0f, 140.0f}),
                     Tr("purchase.cancel"), palette::kButtonGrey, [this] {
                       // SetWaiting leaves Cancel usable, so onCancel can arrive while a purchase
                       // is still under way.
                       Hide();
                       if (onCancel) onCancel();
                     });
  cancelButton->bevel = 10.0f;
}

void PurchaseSheet::Show(const std::string& titleText, const std::string& priceText) {
  // Before Build there are no widgets to fill, so the call does nothing.
  if (!root) return;
  title->SetText(titleText);
  price->SetText(priceText);
  SetWaiting(false);
  status->SetActive(false);
  Open();
}

void PurchaseSheet::SetWaiting(bool waiting) {
  if (confirmButton) confirmButton->interactable = !waiting;
  if (!status) return;
  status->SetActive(waiting);
  if (waiting) {
    status->SetColor(palette::kText);
    status->SetText(Tr("purchase.waiting"));
  }
}

void PurchaseSheet::ShowFailed() {
  // This call hides the status line, so the line has to be switched on after it. The colour is set
  // again because waiting leaves it at kText.
  SetWaiting(false);
  status->SetColor(palette::kWarning);
  status->SetText(Tr("purchase.failed"));
  status->SetActive(true);
}

}  // namespace tripile
