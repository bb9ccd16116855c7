/*
 * Shows the coin balance above an area whose contents are supplied from outside. Build makes the
 * header and an empty content area, and SetContentHeight later stretches that area and the card
 * together. SetBalance may be called very often, since it rewrites the text only when the number
 * changes.
 */
#include "game/shell/popups/shop_panel.h"

#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/style.h"
#include "engine/ui/text.h"
#include "game/scene/palette.h"
#include "game/shell/texts.h"

namespace tripile {
namespace {

using eng::RectTransform;

constexpr float kCardWidth = 960.0f;
// Where the content area starts, and the card's margin below it.
constexpr float kContentTop = 660.0f;
constexpr float kBottomMargin = 70.0f;

}  // namespace

ShopPanel::ShopPanel(Services& services) : PlainPopup(services) {}

void ShopPanel::Build(eng::Widget& parent) {
  MakeCard(parent, "Shop", {kCardWidth, kContentTop + kBottomMargin}, Tr("shop.title"),
           Tr("shop.header"));
  closeButton = ui::MakeCloseButton(popup_, "ShopClose", [this] {
    Hide();
    if (onClose) onClose();
  });
  // The header: a heap of coins under the title, the friendly line, then the balance.
  ui::MakeCoinHeap(*card, "ShopCoins", ui::FromTop(0.0f, 290.0f, {260.0f, 170.0f}), 3);
  popup_.message->rect = ui::FromTop(0.0f, 440.0f, {kCardWidth - 120.0f, 90.0f});
  auto pill = ui::MakePanel(*card, "ShopBalancePill", ui::FromTop(0.0f, 560.0f, {860.0f, 120.0f}),
                            palette::kCardInset, eng::ui_style::kPill, false);
  balance_ = ui::MakeCoinAmount(*pill, "ShopBalance",
                                RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 100.0f}), "",
                                54.0f, palette::kTitle);
  yourBalance = balance_.text;
  // Needs yourBalance to be set, or it would return at once. The cached value starts at -1, so 0
  // counts as a change and the line gets its first text.
  SetBalance(0);

  content = card->Add<eng::Widget>();
  content->name = "ShopContent";
  // Anchored along the card's top edge, so the area keeps its place when the card grows; the
  // insets of 50 make it 860 wide.
  content->rect.anchorMin = {0.0f, 0.0f};
  content->rect.anchorMax = {1.0f, 0.0f};
  content->rect.pivot = {0.5f, 0.0f};
  content->rect.SetOffsets({50.0f, kContentTop}, {-50.0f, kContentTop});
}

void ShopPanel::SetBalance(int coins) {
  if (!yourBalance || coins == shownBalance_) return;
  shownBalance_ = coins;
  balance_.SetText(Tr("shop.balance", {std::to_string(coins)}));
}

void ShopPanel::SetContentHeight(float height) {
  // A height given before Build is dropped, not remembered.
  if (!content) return;
  height = std::max(height, 0.0f);
  content->rect.SetOffsets({50.0f, kContentTop}, {-50.0f, kContentTop + height});
  // A height of 500 gives a card of 660 + 500 + 70 = 1230; a negative one counts as 0 and gives
  // 730.
  card->SetSizeDelta({kCardWidth, kContentTop + height + kBottomMargin});
}

}  // namespace tripile
