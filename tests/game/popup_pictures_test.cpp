// Offscreen pictures of the popups over a level in play, on a 9:16 phone (kept as
// popup-<name>.png), on a 9:21 phone and on a 3:4 tablet: each card lies wholly on the screen,
// shows its own colours, and every control it offers is on screen.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/texts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "game/collect/countdown_presenter.h"
#include "game/data/store_keys.h"
#include "game/level/level_controller.h"
#include "game/shell/popups/dev_panel.h"
#include "game/shell/popups/life_warning_popup.h"
#include "game/shell/popups/lives_popup.h"
#include "game/shell/popups/pause_popup.h"
#include "game/shell/popups/rescue_offer.h"
#include "game/shell/popups/shop_panel.h"
#include "game/shell/popups/special_offer.h"
#include "game/shell/popups/victory_popup.h"
#include "game/shell/texts.h"
#include "support/game_fixture.h"
#include "support/pictures.h"

namespace tripile::testing {
namespace {

struct Colour {
  int r, g, b;
};

// One popup as a picture: how to build and show it over the fixture's level, and a colour of
// its own that must be on the card (gold stars, a pink heart, a green button...).
struct PopupCase {
  // Goes into the picture's file name and, with dashes turned to underscores, into the test's
  // name, so it must be unique in the table.
  std::string name;
  // Builds and shows the popup, and hands its card back through the reference. The result owns the
  // popup as a shared_ptr<void>, which lets unrelated popup classes share one table; the caller
  // must keep it for as long as the popup is on screen.
  std::function<std::shared_ptr<void>(GameFixture&, std::shared_ptr<eng::Widget>& card)> show;
  Colour mark;
  float settle = 0.6f;  // seconds after Show, so the pop-in and reveals are over
  int language = content::kEnglish;
};

// Makes a popup from the session's services plus any arguments of its own and builds it under the
// canvas root. It does not show it: each case first sets texts or balances where it needs them,
// then calls Show.
template <typename T, typename... Args>
std::shared_ptr<T> Built(GameFixture& f, Args&&... args) {
  auto p = std::make_shared<T>(f.session().GetServices(), std::forward<Args>(args)...);
  p->Build(*f.session().Canvas().root());
  return p;
}

// Builds the whole table anew on every call. Test registration, the test names and each test body
// all call it and pick cases by index, so the order must be the same each time. Nothing here may
// touch a game at that point: work on the fixture belongs inside the lambdas, which run only in
// the test body.
std::vector<PopupCase> Cases() {
  return {
      {"victory",
       [](GameFixture& f, std::shared_ptr<eng::Widget>& card) {
         // The level is still in play under the card, so its countdown is stopped before the three
         // seconds of settling. The popup gets its win time from the fixed numbers in the callback
         // below.
         f.level().StopCountdown();
         // Stored before the popup is built, so the level number is in place whichever of Build
         // and Show reads it.
         keys::Set(f.store(), keys::kCurrentLevel, 6);
         auto p = Built<VictoryPopup>(
             f,
             [] {
               return WinTime{true, 84, 120};
             },
             true);
         p->Show();
         card = p->card;
         return std::shared_ptr<void>(p);
       },
       {255, 198, 46},
       3.0f},
      {"victory-first",
       [](GameFixture& f, std::shared_ptr<eng::Widget>& card) {
         f.level().StopCountdown();
         // Differs from the case above in the stored level, 1 instead of 6, and in the first
         // number of the win time, 20 instead of 84.
         keys::Set(f.store(), keys::kCurrentLevel, 1);
         auto p = Built<VictoryPopup>(
             f,
             [] {
               return WinTime{true, 20, 120};
             },
             true);
         p->Show();
         card = p->card;
         return std::shared_ptr<void>(p);
       },
       {255, 198, 46},
       3.0f},
      {"lose",
       [](GameFixture& f, std::shared_ptr<eng::Widget>& card) {
         // The losing form gets an empty function for the win time. Calling an empty std::function
         // throws, so this form must not call it unchecked.
         auto p = Built<VictoryPopup>(f, std::function<WinTime()>{}, false);
         p->SetLoseText(false);
         p->Show();
         card = p->card;
         return std::shared_ptr<void>(p);
       },
       {255, 82, 118},
       1.0f},
      {"lose-infinite",
       [](GameFixture& f, std::shared_ptr<eng::Widget>& card) {
         auto p = Built<VictoryPopup>(f, std::function<WinTime()>{}, false);
         p->SetLoseText(true);
         p->Show();
         card = p->card;
         return std::shared_ptr<void>(p);
       },
       {255, 82, 118},
       1.0f},
      {"rescue-bar",
       [](GameFixture& f, std::shared_ptr<eng::Widget>& card) {
         auto p = Built<RescueOffer>(f);
         p->Show(RescueOffer::kClearBarOffer);
         card = p->card;
         return std::shared_ptr<void>(p);
       },
       {92, 78, 170}},
      {"rescue-time",
       [](GameFixture& f, std::shared_ptr<eng::Widget>& card) {
         auto p = Built<RescueOffer>(f);
         p->Show(RescueOffer::kAddTimeOffer);
         card = p->card;
         return std::shared_ptr<void>(p);
       },
       {74, 156, 255}},
      {"pause",
       [](GameFixture& f, std::shared_ptr<eng::Widget>& card) {
         auto p = Built<PausePopup>(f);
         p->Show();
         card = p->card;
         return std::shared_ptr<void>(p);
       },
       {255, 150, 54}},
      {"life-warning",
       [](GameFixture& f, std::shared_ptr<eng::Widget>& card) {
         auto p = Built<LifeWarningPopup>(f);
         p->Show();
         card = p->card;
         return std::shared_ptr<void>(p);
       },
       {255, 82, 118}},
      {"no-lives",
       [](GameFixture& f, std::shared_ptr<eng::Widget>& card) {
         auto p = Built<LivesPopup>(f, LivesPopup::Mode::NoLives);
         // The popup shows the time it is given as text, so the picture does not depend on a
         // clock.
         p->SetCountdown("07:42");
         p->Show();
         card = p->card;
         return std::shared_ptr<void>(p);
       },
       {255, 82, 118}},
      {"add-lives",
       [](GameFixture& f, std::shared_ptr<eng::Widget>& card) {
         auto p = Built<LivesPopup>(f, LivesPopup::Mode::AddLives);
         p->SetCountdown("03:05");
         p->Show();
         card = p->card;
         return std::shared_ptr<void>(p);
       },
       {255, 82, 118}},
      {"shop",
       [](GameFixture& f, std::shared_ptr<eng::Widget>& card) {
         auto p = Built<ShopPanel>(f);
         p->SetBalance(40);
         p->Show();
         card = p->card;
         return std::shared_ptr<void>(p);
       },
       {255, 198, 46}},
      {"special-offer",
       [](GameFixture& f, std::shared_ptr<eng::Widget>& card) {
         auto p = Built<SpecialOffer>(f);
         p->Show();
         card = p->card;
         return std::shared_ptr<void>(p);
       },
       {255, 96, 160}},
      // The testers' panel is the scene's own, built with the screens and hidden.
      {"dev-panel",
       [](GameFixture& f, std::shared_ptr<eng::Widget>& card) {
         // The panel belongs to the scene, so the case returns an empty pointer. That is why the
         // test checks the card, and not the returned owner, to see that a popup came up.
         DevPanel& p = *f.session().Scene().Get<DevPanel>();
         p.inputField->SetText("12");
         p.Show();
         card = p.card;
         return std::shared_ptr<void>();
       },
       {146, 98, 240}},
      // The longest texts, in Cyrillic.
      {"no-lives-ru",
       [](GameFixture& f, std::shared_ptr<eng::Widget>& card) {
         auto p = Built<LivesPopup>(f, LivesPopup::Mode::NoLives);
         p->SetCountdown("09:59");
         p->Show();
         card = p->card;
         return std::shared_ptr<void>(p);
       },
       {255, 82, 118},
       0.6f,
       content::kRussian},
  };
}

// The suffix has no dash of its own here: it is also used in test names, where a dash is not
// allowed, and the file name adds one.
struct Shape {
  const char* suffix;  // empty for the kept 9:16 picture
  int width, height;
};
// The test suite below runs over indices 0 to 2, so a shape added here is not tested until that
// range grows with it.
constexpr Shape kShapes[] = {{"", 540, 960}, {"9x21", 540, 1260}, {"3x4", 720, 960}};

// Every visible control under `w`.
void Controls(const std::shared_ptr<eng::Widget>& w,
              std::vector<std::shared_ptr<eng::Widget>>& out) {
  // An inactive widget ends the walk for its whole branch, so controls inside a hidden group are
  // left out even if they are active themselves.
  if (!w->active) return;
  if (std::dynamic_pointer_cast<eng::Selectable>(w)) out.push_back(w);
  for (const auto& c : w->children()) Controls(c, out);
}

// The first number picks the popup from Cases(), the second the screen from kShapes.
class PopupPictures : public ::testing::TestWithParam<std::tuple<int, int>> {};

// Shows one popup over a settled level on one screen shape and checks it in two ways: by the
// layout, for the card and its controls, and by the pixels of the picture, for its colours and the
// dimmer.
TEST_P(PopupPictures, CardFitsTheScreenAndShowsItsColours) {
  // Copied out, because the vector that Cases() returns is gone at the end of this statement.
  const PopupCase c = Cases()[static_cast<std::size_t>(std::get<0>(GetParam()))];
  const Shape shape = kShapes[std::get<1>(GetParam())];
  Painter painter = MakePainter(shape.width, shape.height);
  if (!painter.renderer) GTEST_SKIP() << "no offscreen GL context on this machine";
  const eng::Vec2 screen{static_cast<float>(shape.width), static_cast<float>(shape.height)};
  // The fixture gets a raw pointer to the renderer, so the painter is declared before it and
  // destroyed after it.
  GameFixture f({.level = 5, .seed = 3, .screen = screen, .renderer = painter.renderer.get()});
  f.Settle(0.8f);
  // Has to come before the popup is built and shown, so that all its texts are in the case's
  // language.
  SetLanguageGroup(c.language);
  // The language is shared by all tests in the process. The destructor puts it back on every way
  // out, including the early return of a failed ASSERT.
  struct English {
    ~English() { ResetLanguage(); }
  } backToEnglish;
  std::shared_ptr<eng::Widget> card;
  // Not read again, but it must stay: it keeps the popup alive until the end of the test, and
  // holding the card alone would not.
  auto popup = c.show(f, card);
  ASSERT_TRUE(card);
  f.Seconds(c.settle);

  const eng::Canvas& canvas = f.session().Canvas();
  const eng::Rect onScreen = canvas.WidgetRectOnScreen(*card);
  EXPECT_GE(onScreen.min.x, 0.0f);
  EXPECT_GE(onScreen.min.y, 0.0f);
  EXPECT_LE(onScreen.max.x, screen.x);
  EXPECT_LE(onScreen.max.y, screen.y);
  std::vector<std::shared_ptr<eng::Widget>> controls;
  Controls(card, controls);
  EXPECT_FALSE(controls.empty());
  for (const auto& w : controls) {
    // On the screen, and what a tap at its centre reaches.
    const eng::Rect r = canvas.WidgetRectOnScreen(*w);
    EXPECT_GE(r.min.x, 0.0f) << w->name;
    EXPECT_GE(r.min.y, 0.0f) << w->name;
    EXPECT_LE(r.max.x, screen.x) << w->name;
    EXPECT_LE(r.max.y, screen.y) << w->name;
    EXPECT_EQ(canvas.HitTest(r.Center()), w) << w->name;
  }

  // An empty suffix starts with the terminating zero, so "victory" gives popup-victory.png on the
  // first shape and popup-victory-9x21.png on the second.
  const std::string file = std::string("popup-") + c.name +
                           (*shape.suffix ? std::string("-") + shape.suffix : "") + ".png";
  // Only the 9:16 pictures are kept; the other shapes go to the temporary folder.
  const std::filesystem::path path =
      *shape.suffix ? std::filesystem::temp_directory_path() / "tripile-pictures" / "shapes" / file
                    : std::filesystem::path(file);
  const eng::Image img = Shoot(f, painter, path);
  const int x0 = static_cast<int>(onScreen.min.x), y0 = static_cast<int>(onScreen.min.y);
  const int x1 = static_cast<int>(onScreen.max.x), y1 = static_cast<int>(onScreen.max.y);
  // Both colour checks scale with the card. A card of 300 by 400 has an area of 120000, so it
  // needs more than 40000 nearly white pixels and more than 600 near its own colour.
  const int area = (x1 - x0) * (y1 - y0);
  // The white card fills much of its rectangle; its own colour is there too.
  EXPECT_GT(CountNear(img, 255, 255, 255, 6, x0, y0, x1, y1), area / 3);
  EXPECT_GT(CountNear(img, c.mark.r, c.mark.g, c.mark.b, 24, x0, y0, x1, y1), area / 200);
  // The dimmer reaches the screen's corners, beyond the canvas on any shape.
  const std::uint8_t* corner = &img.rgba[0];
  // The bytes are widened to int before they are added, so the sum can reach 765 without wrapping.
  EXPECT_LT(corner[0] + corner[1] + corner[2], 450) << "undimmed sky sums to about 577";
}

// GoogleTest takes only letters, digits and underscores in these names, so "lose-infinite" on the
// second shape becomes lose_infinite_9x21. The empty suffix is spelled out as 9x16.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
  std::string n = Cases()[static_cast<std::size_t>(std::get<0>(info.param))].name;
  for (char& ch : n)
    if (ch == '-') ch = '_';
  const char* s = kShapes[std::get<1>(info.param)].suffix;
  return n + "_" + (*s ? s : "9x16");
}

// Runs every popup on every shape: 14 cases on 3 shapes make 42 tests. A new case is picked up by
// itself through the size of the table.
INSTANTIATE_TEST_SUITE_P(All, PopupPictures,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(Cases().size())),
                                            ::testing::Range(0, 3)),
                         CaseName);

}  // namespace
}  // namespace tripile::testing
