// The packs' views on their own: the starter items' two looks, the second packs manager that
// stays idle, and every text of the packs screen, the shop panel's list and the two sheets
// legible in each of the seven languages.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/texts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/data/store_keys.h"
#include "game/rewards/packs_manager.h"
#include "game/rewards/starter_item.h"
#include "game/shell/popups/purchase_sheet.h"
#include "game/shell/popups/shop_panel.h"
#include "game/shell/texts.h"
#include "support/popup_fixture.h"

namespace tripile::testing {
namespace {

// The packs' views made the way the screen flow makes them, and started.
struct PacksViews {
  explicit PacksViews(PopupFixture& f) : packs(f.services), shop(f.services) {
    eng::Widget& root = *f.canvas.root();
    packs.BuildScreen(root);
    shop.Build(root);
    packs.BuildInLevelList(shop);
    packs.BuildPopups(root);
    packs.EnsureAwake();
    packs.EnsureStarted();
  }
  PacksManager packs;
  ShopPanel shop;
};

TEST(StarterItems, ShowLockedWithTheirLevelUntilTheirKeyIsSet) {
  PopupFixture f;
  keys::Set(f.store, keys::kStarterUnlocked[1], 1);
  keys::Set(f.store, keys::kStarterShownCount[1], 3);
  PacksViews v(f);
  const StarterItem& collector = v.packs.starterItems[0];
  const StarterItem& timer = v.packs.starterItems[1];
  EXPECT_TRUE(collector.locked->active);
  EXPECT_FALSE(collector.unlocked->active);
  EXPECT_EQ(collector._openAtLevel->text(),
            "Lvl. " + std::to_string(content::kCollectorOpenAtLevel));
  EXPECT_FALSE(timer.locked->active);
  EXPECT_TRUE(timer.unlocked->active);
  EXPECT_EQ(timer._amountOfStarters->text(), "3");
  EXPECT_EQ(timer.mainImage->color(), timer.imageSprite);
  EXPECT_NE(collector.mainImage->color(), collector.imageSprite);
}

TEST(PacksManagerTest, OneWithoutItsViewsStillKeepsItsCooldowns) {
  PopupFixture f;
  PacksManager bare(f.services);
  bare.EnsureAwake();
  bare.EnsureStarted();
  bare.StartPackCooldown(0);  // its views were never made; nothing breaks
  EXPECT_TRUE(keys::Has(f.store, keys::kRewardedPack));
}

// Each text shown and the size it is drawn at after shrinking to fit its box.
void TextSizes(const eng::Canvas& canvas, const eng::Widget& w,
               std::vector<std::pair<const eng::Text*, float>>& out) {
  if (!w.active) return;
  if (const auto* t = dynamic_cast<const eng::Text*>(&w); t && !t->text().empty()) {
    const eng::Rect r = canvas.WidgetLayoutRect(w);
    out.emplace_back(t, t->Layout(r.Size()).fontSize);
  }
  for (const auto& c : w.children()) TextSizes(canvas, *c, out);
}

TEST(PackTexts, EveryLanguageFitsLegibly) {
  struct English {
    ~English() { ResetLanguage(); }
  } backToEnglish;
  for (int group = 0; group < content::kLanguageGroupCount; ++group) {
    SetLanguageGroup(group);
    PopupFixture f;
    for (const eng::Product& p : content::PackProducts()) f.purchases.prices[p.id] = p.priceText;
    keys::Set(f.store, keys::kMoney, 123456);
    PacksViews v(f);
    v.packs.ShowScreen();
    v.shop.Show();
    v.packs.StartPackCooldown(0);
    v.packs.Update(1.0f / 60.0f);
    v.packs.BuyPack(0);
    v.packs.Sheet()->ShowFailed();
    f.Seconds(1.0f);
    std::vector<std::pair<const eng::Text*, float>> sizes;
    TextSizes(f.canvas, *f.canvas.root(), sizes);
    ASSERT_GT(sizes.size(), 60u);
    // Legible on the smallest phone (40 canvas pixels are 20 screen pixels at 540 wide), and
    // not so shrunk that a text reads far smaller than it was meant to.
    for (const auto& [text, size] : sizes)
      EXPECT_GE(size, std::min(40.0f, text->fontSize) - 0.01f)
          << "group " << group << " \"" << text->text() << "\" in " << text->parent()->name;
  }
}

}  // namespace
}  // namespace tripile::testing
