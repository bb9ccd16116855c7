/*
 * Builds the packs screen and passes its clicks on to the owner. Build creates a scrolling list,
 * then the bar and the tabs that lie over it, and leaves the screen hidden until Show. The list
 * stays empty here; its owner fills it, and also decides what the back button and the tabs do
 * through the handlers. The balance is pushed in with SetCoins rather than polled.
 */
#include "game/shell/screens/packs_screen.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/style.h"
#include "engine/ui/text.h"
#include "game/scene/palette.h"
#include "game/shell/texts.h"
#include "game/shell/ui_kit.h"

namespace tripile {
namespace {

using eng::RectTransform;
using eng::Vec2;

constexpr float kTopMargin = 56.0f;
constexpr float kPillHeight = 112.0f;
// The tabs are 104 high, so they end at 304, which is 26 above the list's top at kListTop.
constexpr float kTabsTop = 200.0f;
constexpr Vec2 kTab{310.0f, 104.0f};

// Makes one tab, hung from the screen's top edge; x is its centre, counted from the middle of the
// screen. The label fills the tab but for 10 on each side and may shrink, so a long translation
// still fits.
std::shared_ptr<eng::Button> Tab(eng::Widget& screen, const std::string& name, float x,
                                 const std::string& label, eng::Color colour,
                                 std::function<void()> onClick) {
  auto b = ui::MakeButton(screen, name,
                          RectTransform::At({0.5f, 0.0f}, {x, kTabsTop}, kTab, {0.5f, 0.0f}), label,
                          colour, std::move(onClick));
  b->bevel = 8.0f;
  b->label()->fontSize = 48.0f;
  b->label()->autoShrink = true;
  b->label()->rect = RectTransform::Stretch(10.0f);
  return b;
}

}  // namespace

// Takes the widgets out of the parent, since their callbacks hold `this`. Nothing is done if Build
// was never called or the root is already detached.
PacksScreen::~PacksScreen() {
  if (root && root->parent()) root->parent()->RemoveChild(*root);
}

// A button whose handler is unset does nothing; calling the empty function would throw.
void PacksScreen::Run(const std::function<void()>& handler) {
  if (handler) handler();
}

void PacksScreen::Build(eng::Widget& parent) {
  // The sky covers the whole screen; the bar and the tabs are pinned to its top edge and the
  // list runs from under them to the screen's bottom edge, in the reference canvas's width.
  auto screen = ui::MakeBackdrop(parent, "PacksScreen");
  root = screen;

  // Added before the bar on purpose: later children are drawn over earlier ones, and the cards
  // have to pass under the bar.
  list = screen->Add<eng::ScrollView>();
  list->name = "PacksList";
  // Both anchors are at the middle across, so the width comes from the offsets alone, half the
  // reference width to each side. Down the screen they span its full height, so the list grows
  // with the screen.
  list->rect.anchorMin = {0.5f, 0.0f};
  list->rect.anchorMax = {0.5f, 1.0f};
  list->rect.pivot = {0.5f, 0.0f};
  list->rect.SetOffsets({-eng::Canvas::kReferenceSize.x * 0.5f, kListTop},
                        {eng::Canvas::kReferenceSize.x * 0.5f, 0.0f});

  // The bar over the list's top edge: a band of the sky's colour, so cards scroll under it.
  auto band = ui::MakePanel(
      *screen, "PacksBar",
      RectTransform::At({0.5f, 0.0f}, {0.0f, -400.0f}, {4000.0f, 400.0f + kListTop}, {0.5f, 0.0f}),
      palette::kSkyTop, 0.0f, false);
  band->shadow.enabled = true;
  band->shadow.offset = {0.0f, 8.0f};
  band->shadow.blur = 20.0f;
  band->shadow.color = palette::kPanelShade;

  backButton = ui::MakeIconButton(
      *screen, "PacksBack",
      RectTransform::At({0.0f, 0.0f}, {40.0f, kTopMargin - 4.0f}, {120.0f, 120.0f}, {0.0f, 0.0f}),
      "<", palette::kButtonBlue, [this] { Run(onBack); });
  backButton->label()->rect.anchoredPosition.y = -6.0f;
  // Stands 60 left of the middle because the coins on the right reach 396 in from their edge, and
  // the back button only 160 from its own.
  auto title = ui::MakeText(
      *screen, "PacksTitle",
      RectTransform::At({0.5f, 0.0f}, {-60.0f, kTopMargin - 4.0f}, {420.0f, 120.0f}, {0.5f, 0.0f}),
      Tr("packs.title"), 84.0f, palette::kButtonText, true);
  title->wrap = false;
  title->shadow.enabled = true;
  title->shadow.offset = {0.0f, 5.0f};
  title->shadow.color = {0.1f, 0.0f, 0.3f, 0.35f};

  auto coinsPill = ui::MakePanel(
      *screen, "PacksCoinsPill",
      RectTransform::At({1.0f, 0.0f}, {-40.0f, kTopMargin}, {320.0f, kPillHeight}, {1.0f, 0.0f}),
      palette::kHudPill, eng::ui_style::kPill);
  ui::MakeCoinIcon(*coinsPill, "PacksCoinIcon",
                   RectTransform::At({0.0f, 0.5f}, {-36.0f, 0.0f}, {128.0f, 128.0f}, {0.0f, 0.5f}));
  coinsText = ui::MakeText(*coinsPill, "PacksCoins", RectTransform::Stretch(), "0", 60.0f,
                           palette::kTitle, true);
  coinsText->rect.SetOffsets({100.0f, 10.0f}, {-24.0f, -10.0f});
  coinsText->wrap = false;

  // 310 + 30 = 340 between centres; the three tabs span 990, just within kCardWidth.
  const float gap = kTab.x + 30.0f;
  shopTab = Tab(*screen, "PacksTabShop", -gap, Tr("packs.tab.shop"), palette::kButtonOrange,
                [this] { Run(onShopTab); });
  starterTab = Tab(*screen, "PacksTabStarter", 0.0f, Tr("packs.tab.starter"),
                   palette::kButtonPurple, [this] { Run(onStarterTab); });
  freeTab = Tab(*screen, "PacksTabFree", gap, Tr("packs.tab.free"), palette::kButtonGreen,
                [this] { Run(onFreeTab); });
  root->SetActive(false);
}

void PacksScreen::SetCoins(int coins) {
  // shownCoins_ starts at -1, so a first balance of 0 is written too. A call before Build returns
  // without recording anything, so the same value is still written later.
  if (!coinsText || coins == shownCoins_) return;
  shownCoins_ = coins;
  coinsText->SetText(std::to_string(coins));
}

void PacksScreen::Show() {
  if (root) root->SetActive(true);
}

void PacksScreen::Hide() {
  if (root) root->SetActive(false);
}

bool PacksScreen::IsShown() const { return root && root->active; }

}  // namespace tripile
