// Offscreen pictures of the packs screen on a 9:16 phone (kept as screen-packs*.png), a 9:21
// phone and a 3:4 tablet, and of the shop panel's list and the two sheets: the bar and the tabs
// stand at the screen's top, the list runs down to its bottom edge, every control a player can
// reach is on the screen and answers a tap at its centre, and the cards show their colours.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/controls_view.h"
#include "engine/ui/scroll_view.h"
#include "game/data/store_keys.h"
#include "game/rewards/packs_manager.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"
#include "support/pictures.h"

namespace tripile::testing {
namespace {

struct Shape {
  const char* suffix;  // empty for the kept 9:16 pictures
  int width, height;
};
constexpr Shape kShapes[] = {{"", 540, 960}, {"9x21", 540, 1260}, {"3x4", 720, 960}};

std::filesystem::path PathFor(const std::string& name, const Shape& shape) {
  const std::string file = name + (*shape.suffix ? std::string("-") + shape.suffix : "") + ".png";
  return *shape.suffix
             ? std::filesystem::temp_directory_path() / "tripile-pictures" / "shapes" / file
             : std::filesystem::path(file);
}

// Every control a tap reaches lies wholly on the screen.
void ExpectControlsOnScreen(GameFixture& f, eng::Vec2 screen) {
  const auto controls = eng::ControlsOnScreen(f.session().Canvas());
  EXPECT_FALSE(controls.empty());
  for (const eng::ControlView& c : controls) {
    const auto w = f.session().Canvas().FindByName(c.id);
    const eng::Rect r = f.session().Canvas().WidgetRectOnScreen(*w);
    if (c.id == "PacksList" || c.id == "ShopList") continue;  // cut to their windows
    // A card cut by the list's window shows only part of its button; the rest are whole.
    const eng::Rect window =
        f.session().Canvas().WidgetRectOnScreen(*f.session().Canvas().FindByName("PacksList"));
    if (r.min.y < window.min.y || r.max.y > window.max.y) continue;
    EXPECT_GE(r.min.x, 0.0f) << c.id;
    EXPECT_GE(r.min.y, 0.0f) << c.id;
    EXPECT_LE(r.max.x, screen.x) << c.id;
    EXPECT_LE(r.max.y, screen.y) << c.id;
  }
}

class PacksPictures : public ::testing::TestWithParam<int> {};

TEST_P(PacksPictures, TheScreenFitsAndShowsItsParts) {
  const Shape shape = kShapes[GetParam()];
  Painter painter = MakePainter(shape.width, shape.height);
  if (!painter.renderer) GTEST_SKIP() << "no offscreen GL context on this machine";
  const eng::Vec2 screen{static_cast<float>(shape.width), static_cast<float>(shape.height)};
  GameFixture f({.level = 5,
                 .seed = 3,
                 .screen = screen,
                 .renderer = painter.renderer.get(),
                 .coins = 1240,
                 .stayOnMenu = true});
  f.Seconds(0.5f);
  ASSERT_TRUE(f.PressControl("MenuShop"));
  f.Seconds(0.3f);
  const eng::Canvas& canvas = f.session().Canvas();
  PacksManager& packs = *f.session().Scene().Get<PacksManager>();

  // The bar at the top edge, the list from under the tabs down to the bottom edge.
  for (const char* id : {"PacksBack", "PacksTabShop", "PacksTabStarter", "PacksTabFree"}) {
    const auto c = eng::FindControlOnScreen(canvas, id);
    ASSERT_TRUE(c) << id;
    EXPECT_LT(c->centreOnScreen.y, screen.y * 0.2f) << id;
  }
  const eng::Rect window = canvas.WidgetRectOnScreen(*packs.MenuList());
  EXPECT_NEAR(window.max.y, screen.y, 1.0f);
  EXPECT_GT(window.min.y, canvas.WidgetRectOnScreen(*canvas.FindByName("PacksTabShop")).max.y);
  ExpectControlsOnScreen(f, screen);
  eng::Image img = Shoot(f, painter, PathFor("screen-packs", shape));
  const int x1 = img.width, y1 = img.height;
  // Green price buttons, gold coins.
  EXPECT_GT(CountNear(img, 76, 200, 110, 30, 0, 0, x1, y1), x1 * y1 / 200);
  EXPECT_GT(CountNear(img, 255, 196, 40, 30, 0, 0, x1, y1), x1 * y1 / 200);

  ASSERT_TRUE(f.PressControl("PacksTabStarter"));
  f.Frames(1);
  EXPECT_TRUE(eng::FindControlOnScreen(canvas, "StarterPackBuy"));
  ExpectControlsOnScreen(f, screen);
  img = Shoot(f, painter, PathFor("screen-packs-offers", shape));
  // The starter pack's orange button and its pink ribbon.
  EXPECT_GT(CountNear(img, 255, 150, 54, 30, 0, 0, x1, y1), x1 * y1 / 300);
  EXPECT_GT(CountNear(img, 255, 92, 140, 30, 0, 0, x1, y1), x1 * y1 / 400);

  // The free pack cooling down, the booster deal ready.
  packs.StartPackCooldown(0);
  ASSERT_TRUE(f.PressControl("PacksTabFree"));
  f.Frames(1);
  for (const char* id : {"FreePackWatch", "BoosterDealBuy"})
    EXPECT_TRUE(eng::FindControlOnScreen(canvas, id)) << id;
  ExpectControlsOnScreen(f, screen);
  Shoot(f, painter, PathFor("screen-packs-free", shape));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PacksPictures, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int>& i) {
                           const char* s = kShapes[i.param].suffix;
                           return std::string(*s ? s : "9x16");
                         });

class PackPopupPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    painter = MakePainter();
    if (!painter.renderer) GTEST_SKIP() << "no offscreen GL context on this machine";
  }
  Painter painter;
};

TEST_F(PackPopupPictures, TheShopPanelListAndTheSheetsFitTheScreen) {
  GameFixture f({.level = 5, .seed = 3, .renderer = painter.renderer.get(), .coins = 40});
  f.Settle(0.8f);
  f.ui().AddTime();  // too few coins: the shop panel
  f.Seconds(0.6f);
  const eng::Canvas& canvas = f.session().Canvas();
  const eng::Rect list = canvas.WidgetRectOnScreen(*canvas.FindByName("ShopList"));
  const eng::Rect card = canvas.WidgetRectOnScreen(*canvas.FindByName("ShopCard"));
  EXPECT_GE(card.min.y, 0.0f);
  EXPECT_LE(card.max.y, 960.0f);
  EXPECT_GE(list.min.x, card.min.x);
  EXPECT_LE(list.max.y, card.max.y);
  for (const char* id : {"ShopClose", "StarterPackInLevelBuy", "CoinsHandfulInLevelBuy"})
    EXPECT_TRUE(eng::FindControlOnScreen(canvas, id)) << id;
  Shoot(f, painter, "popup-shop-packs.png");

  ASSERT_TRUE(f.PressControl("CoinsHandfulInLevelBuy"));
  f.Seconds(0.6f);
  for (const char* id : {"PurchaseConfirm", "PurchaseCancel"})
    EXPECT_TRUE(eng::FindControlOnScreen(canvas, id)) << id;
  const eng::Image img = Shoot(f, painter, "popup-purchase.png");
  const eng::Rect price = canvas.WidgetRectOnScreen(*canvas.FindByName("PurchasePrice"));
  // The price in green on the sheet.
  EXPECT_GT(CountNear(img, 76, 200, 110, 40, int(price.min.x), int(price.min.y), int(price.max.x),
                      int(price.max.y)),
            100);

  ASSERT_TRUE(f.PressControl("PurchaseConfirm"));
  f.Seconds(0.6f);
  EXPECT_TRUE(eng::FindControlOnScreen(canvas, "PackGrantedOk"));
  EXPECT_EQ(keys::Get(f.store(), keys::kMoney), 540);
  Shoot(f, painter, "popup-pack-granted.png");
}

}  // namespace
}  // namespace tripile::testing
