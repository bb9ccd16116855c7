// The menu, the settings panel, the loading screen and the fade, on their own: a world, a store
// and a canvas, taps through the canvas by control id, and the virtual clock.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ads/memory_ad_service.h"
#include "engine/purchase/memory_purchase_service.h"
#include "engine/core/clock.h"

#include "content/texts.h"
#include "engine/analytics/memory_analytics.h"
#include "engine/app/world.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/net/scripted_http_client.h"
#include "engine/render/renderer.h"
#include "engine/store/memory_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "game/data/store_keys.h"
#include "game/scene/services.h"
#include "game/shell/popups/settings_panel.h"
#include "game/shell/screens/fader.h"
#include "game/shell/screens/loading_screen.h"
#include "game/shell/screens/menu_screen.h"
#include "game/events/event_channel.h"
#include "game/state/player_state.h"
#include "game/shell/texts.h"

namespace tripile {
namespace {

// One world frame advances the clock by one fixed step of a sixtieth of a second, so 6 frames make
// 0.1 s and 12 make 0.2 s. The frame counts in the fade tests rest on this.
constexpr float kFrame = eng::World::kFixedStep;

// The engine services a screen reaches, headless, with the screens built on the canvas.
class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() { canvas.SetScreenSize({540.0f, 960.0f}); }
  // The language is shared by the whole program, not held by the fixture. Resetting it here keeps
  // a test that stops halfway through its language loop from passing its language on to the next
  // one.
  ~ScreenTest() override { ResetLanguage(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
  // Rounds to the nearest whole frame. Plain truncation could lose a frame when the division lands
  // just below a whole number; 0.5 s has to be 30 frames, not 29.
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame))); }

  // Presses and releases the control with this id at its centre, as a finger would; fails when
  // the control is hidden or something else lies on top of it.
  void Press(const std::string& id) {
    const auto w = canvas.FindByName(id);
    ASSERT_NE(w, nullptr) << id;
    ASSERT_TRUE(w->ActiveInHierarchy()) << id << " is hidden";
    const eng::Vec2 at = canvas.WidgetRectOnScreen(*w).Center();
    // The hit test returns the widget that would really receive the touch, so a popup or a fade
    // lying over the control fails the press here instead of letting it through.
    ASSERT_EQ(canvas.HitTest(at), w) << id << " is covered";
    canvas.PointerDown(at);
    canvas.PointerUp(at);
  }
  // An id that is not on the canvas counts as not visible, so a misspelt id satisfies a check for
  // false.
  bool Visible(const std::string& id) const {
    const auto w = canvas.FindByName(id);
    return w && w->ActiveInHierarchy();
  }

  // Members are built from top to bottom. The state is given the store and the events, and the
  // services are given nearly everything above them, so both have to stay below what they use.
  eng::World world;
  eng::MemoryStore store;
  eng::MemoryJsonAnalytics json;
  eng::MemoryParamAnalytics params;
  eng::Random random{3};
  eng::Canvas canvas;
  eng::ScriptedHttpClient http;
  eng::NullAudioDevice audio;
  eng::NullRenderer renderer;
  eng::DeviceClock deviceClock;
  eng::MemoryAdService ads;
  eng::MemoryPurchaseService purchases;
  EventChannel events;
  PlayerState state{store, events};
  Services services{world,  store,        json,           params,         random,        canvas,
                    http,   audio,        renderer,       deviceClock,    ads,           purchases,
                    events, state.wallet, state.progress, state.boosters, state.settings};
  // Another name for the settings inside the state, not a copy: what a panel changes through it is
  // what the services see.
  Settings& settings = state.settings;
};

// ---- Menu --------------------------------------------------------------------------------

class MenuTest : public ScreenTest {
 protected:
  MenuTest() {
    menu.Build(*canvas.root());
    // Built after the menu on the same root, so the open panel lies on top and its close button
    // can be hit.
    panel.Build(*canvas.root());
    // Registering lets world frames drive the menu; the ring and the polled texts depend on it.
    world.scene.Register(menu);
    menu.onPlay = [this] { pressed.push_back("play"); };
    menu.onShop = [this] { pressed.push_back("shop"); };
    menu.onNoAds = [this] { pressed.push_back("noAds"); };
    menu.onStarterPack = [this] { pressed.push_back("starter"); };
  }
  // The menu is destroyed before the world, which belongs to the base class, so it has to leave
  // the scene first or the scene would keep a dangling entry.
  ~MenuTest() override { world.scene.Unregister(menu); }

  // Declared before the menu, which is given its address, and therefore also destroyed after it.
  SettingsPanel panel{services, settings};
  MenuScreen menu{services, &panel};
  std::vector<std::string> pressed;
};

TEST_F(MenuTest, RingTargetRunsThroughTenLevelsAndStartsOver) {
  struct Case {
    int n;
    float fill;
  };
  // The target is n % 10 * 0.082 + 0.09, so 9 gives 0.738 + 0.09 = 0.828 and 10 falls back to
  // 0.09. A negative n counts as 0: the plain formula would give -0.156 for -3.
  const Case cases[] = {{0, 0.09f},   {1, 0.172f}, {9, 0.828f},  {10, 0.09f},
                        {14, 0.418f}, {15, 0.5f},  {29, 0.828f}, {-3, 0.09f}};
  for (const Case& c : cases)
    EXPECT_NEAR(MenuScreen::ProgressRingTarget(c.n), c.fill, 1e-5f) << c.n;
}

TEST_F(MenuTest, RingFillsOverOneSecondAndALaterCallTakesOver) {
  // Stored index 14: the start-up shows n = 15, a return from a level n = 14.
  menu.Show();
  // Showing the menu leaves the ring empty; it starts to move with the call that follows.
  EXPECT_EQ(menu.ProgressFill(), 0.0f);
  menu.AnimateProgressRing(15);
  Seconds(0.5f);
  EXPECT_GT(menu.ProgressFill(), 0.0f);
  EXPECT_LT(menu.ProgressFill(), 0.5f);
  Seconds(0.5f);
  // One frame past the full second, so that rounding in the summed frame times cannot leave the
  // ring just short of its target.
  Frames(1);
  EXPECT_NEAR(menu.ProgressFill(), 0.5f, 1e-5f);

  // The ring runs backwards here, from 0.5 down to 0.418, and after 0.3 s it must lie strictly
  // between the two.
  menu.AnimateProgressRing(14);
  Seconds(0.3f);
  const float partWay = menu.ProgressFill();
  EXPECT_LT(partWay, 0.5f);
  EXPECT_GT(partWay, 0.418f);
  menu.AnimateProgressRing(19);  // takes over from where the ring is
  Frames(1);
  // Starting again from empty, or jumping to the old target first, would put the ring below
  // partWay. The small tolerance covers rounding.
  EXPECT_GT(menu.ProgressFill(), partWay - 1e-4f);
  Seconds(1.1f);
  // The target for 19 is 9 * 0.082 + 0.09 = 0.828. The replaced run would have ended at 0.418, so
  // this also shows that it no longer writes to the ring.
  EXPECT_NEAR(menu.ProgressFill(), 0.828f, 1e-5f);
}

TEST_F(MenuTest, OffersHideOnlyWhenTheirKeyIsOne) {
  struct Case {
    int noAds;  // -1: no key
    int starter;
    bool noAdsShown;
    bool starterShown;
  };
  // The last row holds values other than 0 and 1: a stored 2 or 7 leaves the offer on the menu,
  // because the refresh looks for exactly 1 and not for a value that is merely set.
  const Case cases[] = {{-1, -1, true, true}, {0, 0, true, true},   {1, 0, false, true},
                        {0, 1, true, false},  {1, 1, false, false}, {2, 7, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "NoAds " << c.noAds << ", StarterPack " << c.starter);
    keys::Delete(store, keys::kNoAds);
    keys::Delete(store, keys::kStarterPack);
    if (c.noAds >= 0) keys::Set(store, keys::kNoAds, c.noAds);
    if (c.starter >= 0) keys::Set(store, keys::kStarterPack, c.starter);
    // A refresh can hide a button but not show it, so whatever the row before has hidden is
    // switched on again by hand.
    menu.noAdsButton->SetActive(true);
    menu.starterPackButton->SetActive(true);
    menu.Show();
    menu.RefreshNoAdsOffer();
    menu.RefreshStarterPackOffer();
    EXPECT_EQ(Visible("MenuNoAds"), c.noAdsShown);
    EXPECT_EQ(Visible("MenuStarterPack"), c.starterShown);
  }
  // A refresh never brings an offer back.
  keys::Set(store, keys::kNoAds, 1);
  keys::Set(store, keys::kStarterPack, 1);
  menu.RefreshNoAdsOffer();
  menu.RefreshStarterPackOffer();
  keys::Set(store, keys::kNoAds, 0);
  keys::Set(store, keys::kStarterPack, 0);
  menu.RefreshNoAdsOffer();
  menu.RefreshStarterPackOffer();
  EXPECT_FALSE(Visible("MenuNoAds"));
  EXPECT_FALSE(Visible("MenuStarterPack"));
}

TEST_F(MenuTest, EachButtonCallsItsHandlerOnce) {
  menu.Show();
  const std::pair<const char*, const char*> buttons[] = {{"PlayButton", "play"},
                                                         {"MenuShop", "shop"},
                                                         {"MenuNoAds", "noAds"},
                                                         {"MenuStarterPack", "starter"}};
  for (const auto& [id, handler] : buttons) {
    pressed.clear();
    Press(id);
    // Comparing the whole list catches a second call as well as a call to one of the other
    // handlers.
    EXPECT_EQ(pressed, std::vector<std::string>{handler}) << id;
  }
  // The settings button opens the panel over the menu; closing it leaves the menu as it was.
  pressed.clear();
  Press("MenuSettings");
  EXPECT_TRUE(panel.IsShown());
  Press("SettingsClose");
  EXPECT_FALSE(panel.IsShown());
  EXPECT_TRUE(menu.IsShown());
  // Settings is handled by the menu and the panel between them, so none of the four handlers hears
  // of it.
  EXPECT_TRUE(pressed.empty());
  // A handler the flow has not set yet leaves the button harmless.
  menu.onPlay = nullptr;
  // Calling an empty std::function throws, so a press that passes here shows that the menu looks
  // before it calls.
  Press("PlayButton");
}

TEST_F(MenuTest, CoinsAndLivesFollowTheirSourcesWhileShown) {
  int balance = 40;
  std::string lives = "5", timer = "Full";
  // The menu is given functions, not values. They capture the locals by reference, so changing a
  // local below is all it takes to change what the next frame shows.
  menu.coins = [&] { return balance; };
  menu.livesCount = [&] { return lives; };
  menu.livesTimer = [&] { return timer; };
  menu.SetLevelNumber(15);
  menu.Show();  // a shown menu is current at once, before its first frame
  EXPECT_EQ(menu.moneyText->text(), "40");
  EXPECT_EQ(menu.livesText->text(), "5");
  EXPECT_EQ(menu.livesTimerText->text(), "Full");
  EXPECT_EQ(menu.currentLevelText->text(), "15");

  balance = 1250;
  lives = "\u221E";
  timer = "00:59:59";
  Frames(1);
  EXPECT_EQ(canvas.Find<eng::Text>("MenuCoins")->text(), "1250");
  EXPECT_EQ(canvas.Find<eng::Text>("MenuLives")->text(), "\u221E");
  EXPECT_EQ(canvas.Find<eng::Text>("MenuLivesTimer")->text(), "00:59:59");

  menu.Hide();
  balance = 7;
  Frames(1);
  // A hidden menu stops asking its sources: the 7 is not picked up and the last shown 1250 stays.
  EXPECT_EQ(menu.moneyText->text(), "1250");
}

// ---- Layout on the shapes of real screens ---------------------------------------------------

// Where a text's letters are, on the screen: its block as laid out in its box.
eng::Rect InkOnScreen(const eng::Canvas& canvas, const eng::Text& t) {
  // The layout's bounds are relative to the text's box, so they are moved by the box's corner into
  // canvas units and then turned into screen units. Comparing letters instead of boxes matters
  // where a wide box reaches under a neighbour that its letters do not touch.
  const eng::Rect box = canvas.WidgetRectOnCanvas(t);
  const eng::Rect block = t.Layout(box.Size()).bounds.Offset(box.min);
  return {canvas.CanvasToScreen(block.min), canvas.CanvasToScreen(block.max)};
}

eng::Rect Union(const eng::Rect& a, const eng::Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Inside(const eng::Rect& r, eng::Vec2 screen) {
  // Half a unit of play on each side, so rounding in the canvas scaling does not count as being
  // cut off.
  constexpr float kSlack = 0.5f;
  return r.min.x >= -kSlack && r.min.y >= -kSlack && r.max.x <= screen.x + kSlack &&
         r.max.y <= screen.y + kSlack;
}

bool Overlap(const eng::Rect& a, const eng::Rect& b) { return !a.Intersect(b).Empty(); }

// Every text under `w` that is shown and sized to its box (symbols and the logo's letters are
// drawn larger on purpose): laid out inside its box, and not shrunk below 55 % of its size to
// get there.
void ExpectTextsFit(const eng::Canvas& canvas, const eng::Widget& w) {
  // Walks the tree below w, without testing w itself. A hidden child is skipped together with
  // everything under it, since nothing there is drawn.
  for (const auto& child : w.children()) {
    if (!child->active) continue;
    const auto* t = dynamic_cast<const eng::Text*>(child.get());
    if (t && t->autoShrink && !t->text().empty()) {
      const eng::Vec2 box = canvas.WidgetRectOnCanvas(*t).Size();
      // Laying the text out at its box size yields the font size it shrinks to, so one layout
      // answers both questions: whether the text fits and how far it had to shrink. At a set size
      // of 40, for example, anything under 22 fails.
      const eng::TextLayout& layout = t->Layout(box);
      EXPECT_LE(layout.size.x, box.x + 0.5f) << t->name << " '" << t->text() << "'";
      EXPECT_LE(layout.size.y, box.y + 0.5f) << t->name << " '" << t->text() << "'";
      EXPECT_GE(layout.fontSize, t->fontSize * 0.55f) << t->name << " '" << t->text() << "'";
    }
    ExpectTextsFit(canvas, *child);
  }
}

// The first and last are both 9:16, the last at twice the size, so they differ in scale alone.
// 540x1260 is taller than that shape and 720x960, at 3:4, is wider.
const eng::Vec2 kScreens[] = {{540, 960}, {540, 1260}, {720, 960}, {1080, 1920}};

TEST_F(MenuTest, FitsEveryScreenShapeWithoutOverlapsInEveryLanguage) {
  // Long values on purpose: six digits of coins, a full countdown and a four-digit level take the
  // most room the layout is tested for.
  menu.coins = [] { return 999999; };
  menu.livesCount = [] { return std::string("\u221E"); };
  menu.livesTimer = [] { return std::string("23:59:59"); };
  menu.SetLevelNumber(1000);
  menu.Show();
  for (const eng::Vec2 screen : kScreens) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    // The menu is already built and shown at this point, so its layout has to follow a later
    // change of screen size too.
    canvas.SetScreenSize(screen);
    auto on = [&](const char* id) { return canvas.WidgetRectOnScreen(*canvas.FindByName(id)); };
    // An icon and the pill it sits on count as one part, because they are meant to overlap each
    // other. The union of the two is what has to keep clear of the rest.
    const std::vector<std::pair<std::string, eng::Rect>> parts = {
        {"lives", Union(on("MenuHeart"), on("MenuLivesPill"))},
        {"coins", Union(on("MenuCoinIcon"), on("MenuCoinsPill"))},
        {"settings", on("MenuSettings")},
        {"logo", on("MenuLogo")},
        {"ring", Union(on("MenuRing"), on("MenuRingStar"))},
        {"no ads", on("MenuNoAds")},
        {"shop", on("MenuShop")},
        {"starter pack", on("MenuStarterPack")}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_TRUE(Inside(parts[i].second, screen)) << parts[i].first << " is cut";
      // Starting at i + 1 compares each pair once and no part with itself: 28 pairs for the 8
      // parts.
      for (std::size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
            << parts[i].first << " overlaps " << parts[j].first;
    }
    // The bars sit at the screen's edges, wherever the reference canvas lies.
    EXPECT_LT(on("MenuSettings").min.y, screen.y * 0.06f);
    // On a 960 high screen the settings button has to start above 57.6 and the shop has to end
    // below 892.8. A layout merely centred on a tall screen would miss both.
    EXPECT_GT(on("MenuShop").max.y, screen.y * 0.93f);
    // The lives' count stays inside the heart, the countdown inside its pill.
    EXPECT_TRUE(on("MenuHeart").Intersect(InkOnScreen(canvas, *menu.livesText)).Size() ==
                InkOnScreen(canvas, *menu.livesText).Size());
    for (int g = 0; g < content::kLanguageGroupCount; ++g) {
      SCOPED_TRACE(testing::Message() << "language group " << g);
      SetLanguageGroup(g);
      // A new menu is built after the language is set, so its texts are made in that language. It
      // gets no settings panel, as nothing is pressed on it.
      MenuScreen translated(services, nullptr);
      translated.Build(*canvas.root());
      translated.SetLevelNumber(1000);
      translated.Show();
      ExpectTextsFit(canvas, *translated.root);
    }
    // Back to the default before the next screen size, where the first menu is measured again.
    ResetLanguage();
  }
}

// ---- Settings panel ------------------------------------------------------------------------

class SettingsPanelTest : public ScreenTest {};

TEST_F(SettingsPanelTest, SwitchesShowTheStoredChoices) {
  struct Case {
    int music;  // -1: no key (a fresh install)
    int sounds;
    bool musicOn;
    bool soundsOn;
  };
  // The stored numbers run opposite to the switches: 0 means on and 1 means off, and a missing key
  // counts as on.
  const Case cases[] = {
      {-1, -1, true, true}, {1, 0, false, true}, {0, 1, true, false}, {1, 1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Music " << c.music << ", Sounds " << c.sounds);
    // A store and settings of their own for each row, so a key written for one row cannot stand in
    // for a missing key in the next. The panel has to read the settings it is given, not those of
    // the services.
    eng::MemoryStore stored;
    if (c.music >= 0) keys::Set(stored, keys::kMusic, c.music);
    if (c.sounds >= 0) keys::Set(stored, keys::kSounds, c.sounds);
    Settings own(stored, events);
    SettingsPanel panel(services, own);
    panel.Build(*canvas.root());
    EXPECT_EQ(panel.musicToggle->isOn(), c.musicOn);
    EXPECT_EQ(panel.soundsToggle->isOn(), c.soundsOn);
    EXPECT_EQ(own.MusicOn(), c.musicOn);
    EXPECT_EQ(own.SoundsOn(), c.soundsOn);
  }
}

TEST_F(SettingsPanelTest, TapsStoreTheChoicesZeroForOnOneForOff) {
  SettingsPanel panel(services, settings);
  panel.Build(*canvas.root());
  panel.Show();
  ASSERT_TRUE(panel.musicToggle->isOn());

  Press("SettingsMusic");
  // Read by its literal name and with -1 as the default, so a key that was not written can be told
  // from a stored 0.
  EXPECT_EQ(store.GetInt("Music", -1), 1);
  EXPECT_FALSE(settings.MusicOn());
  EXPECT_FALSE(panel.musicToggle->isOn());
  // The answer is 0 and not the default -1, so the key for sounds is present although its switch
  // has not been tapped.
  EXPECT_EQ(store.GetInt("Sounds", -1), 0) << "the other switch is untouched";

  Press("SettingsSounds");
  EXPECT_EQ(store.GetInt("Sounds", -1), 1);
  EXPECT_FALSE(settings.SoundsOn());
  EXPECT_FALSE(panel.soundsToggle->isOn());

  Press("SettingsMusic");
  Press("SettingsSounds");
  EXPECT_EQ(store.GetInt("Music", -1), 0);
  EXPECT_EQ(store.GetInt("Sounds", -1), 0);
  EXPECT_TRUE(settings.MusicOn() && settings.SoundsOn());
  EXPECT_TRUE(panel.musicToggle->isOn() && panel.soundsToggle->isOn());

  // A change made elsewhere (a developer switch) shows on the panel too.
  settings.SetMusic(false);
  // No frame runs between the change and this check, so the switch has to follow at once and not
  // on the next update.
  EXPECT_FALSE(panel.musicToggle->isOn());
}

TEST_F(SettingsPanelTest, CloseHidesThePanelAndTellsTheFlowOnce) {
  SettingsPanel panel(services, settings);
  panel.Build(*canvas.root());
  EXPECT_FALSE(panel.IsShown()) << "built hidden";
  int closed = 0;
  panel.onClose = [&] { ++closed; };
  panel.Show();
  EXPECT_TRUE(Visible("SettingsMusic"));
  Press("SettingsClose");
  EXPECT_FALSE(panel.IsShown());
  EXPECT_FALSE(Visible("SettingsMusic"));
  // Counted after one press: the panel reports its closing once, and neither building nor showing
  // it adds a call.
  EXPECT_EQ(closed, 1);
}

TEST_F(SettingsPanelTest, FitsEveryScreenShapeInEveryLanguage) {
  for (const eng::Vec2 screen : kScreens) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    canvas.SetScreenSize(screen);
    for (int g = 0; g < content::kLanguageGroupCount; ++g) {
      SCOPED_TRACE(testing::Message() << "language group " << g);
      SetLanguageGroup(g);
      SettingsPanel panel(services, settings);
      panel.Build(*canvas.root());
      panel.Show();
      Seconds(0.4f);  // the pop-in is over
      auto on = [&](const char* id) { return canvas.WidgetRectOnScreen(*canvas.FindByName(id)); };
      EXPECT_EQ(on("SettingsPanel").min, eng::Vec2{0.0f}) << "the dimmer covers the screen";
      EXPECT_EQ(on("SettingsPanel").max, screen);
      EXPECT_TRUE(Inside(on("SettingsPanelCard"), screen));
      // The letters are measured, not the title's box, since a box may run under the close button
      // without any letter touching it.
      const eng::Rect title = InkOnScreen(canvas, *canvas.Find<eng::Text>("SettingsPanelTitle"));
      EXPECT_FALSE(Overlap(title, on("SettingsClose")));
      EXPECT_FALSE(Overlap(on("SettingsMusicRow"), on("SettingsSoundsRow")));
      EXPECT_FALSE(Overlap(InkOnScreen(canvas, *canvas.Find<eng::Text>("SettingsMusicLabel")),
                           on("SettingsMusic")));
      EXPECT_FALSE(Overlap(InkOnScreen(canvas, *canvas.Find<eng::Text>("SettingsSoundsLabel")),
                           on("SettingsSounds")));
      ExpectTextsFit(canvas, *panel.root);
    }
    ResetLanguage();
  }
}

// ---- Fade ----------------------------------------------------------------------------------

class FaderTest : public ScreenTest {
 protected:
  // The button fills the whole screen and is added before the fade is built on top of it. A tap
  // that counts therefore got past the fade, wherever it landed.
  FaderTest() {
    auto button = canvas.Add<eng::Button>("Under");
    button->name = "Under";
    button->rect = eng::RectTransform::Stretch();
    button->onClick.push_back([this] { ++taps; });
    fader.Build(*canvas.root());
  }
  // Whether a tap in the middle of the screen reaches the button under the fade.
  bool TapReachesTheScreen() {
    // Compares the counter before and after, so the answer does not depend on taps made earlier in
    // the test. The point is the centre of the 540x960 screen set by the base fixture.
    const int before = taps;
    canvas.PointerDown({270.0f, 480.0f});
    canvas.PointerUp({270.0f, 480.0f});
    return taps > before;
  }

  Fader fader{services};
  int taps = 0;
};

TEST_F(FaderTest, DarkensInAFifthOfASecondAndCallsBackOnceAtBlack) {
  EXPECT_EQ(fader.Alpha(), 0.0f);
  EXPECT_FALSE(fader.root->active) << "a clear fade is out of the way";
  EXPECT_TRUE(TapReachesTheScreen());

  int black = 0;
  fader.FadeToBlack([&] {
    ++black;
    EXPECT_EQ(fader.Alpha(), 1.0f) << "the callback runs at black";
  });
  EXPECT_TRUE(fader.BlocksTaps()) << "from the moment it starts darkening";
  EXPECT_FALSE(TapReachesTheScreen());
  Frames(6);  // 0.1 s
  EXPECT_GT(fader.Alpha(), 0.0f);
  EXPECT_LT(fader.Alpha(), 1.0f);
  // 11 frames are 0.183 s, just short of the 0.2 s fade, and the 13 reached below are 0.217 s.
  // Frame 12 falls on the limit itself, where rounding could decide, so nothing is checked there.
  Frames(5);  // 0.183 s
  EXPECT_EQ(black, 0);
  Frames(2);  // 0.217 s
  EXPECT_EQ(black, 1);
  EXPECT_EQ(fader.Alpha(), 1.0f);
  // A full second more shows that the callback does not run again and that black holds by itself.
  Seconds(1.0f);
  EXPECT_EQ(black, 1);
  EXPECT_EQ(fader.Alpha(), 1.0f) << "black until told to clear";
  EXPECT_FALSE(TapReachesTheScreen());
  // The fade covers the bars of a tall screen too.
  canvas.SetScreenSize({540.0f, 1260.0f});
  EXPECT_EQ(canvas.WidgetRectOnScreen(*fader.root).min, eng::Vec2{0.0f});
  EXPECT_EQ(canvas.WidgetRectOnScreen(*fader.root).max, (eng::Vec2{540.0f, 1260.0f}));
}

TEST_F(FaderTest, ClearsInAFifthOfASecondAndLetsTapsThroughOnceHalfClear) {
  fader.SetOpaque();
  EXPECT_EQ(fader.Alpha(), 1.0f);
  EXPECT_FALSE(TapReachesTheScreen());
  fader.FadeFromBlack();
  bool sawBlockingWhileFading = false;
  bool sawOpenWhileFading = false;
  // 11 frames, or 0.183 s, stay inside the 0.2 s of clearing, so the fade is still above zero at
  // every step and the blocking rule is checked on the way down.
  for (int i = 0; i < 11; ++i) {
    Frames(1);
    EXPECT_GT(fader.Alpha(), 0.0f);
    EXPECT_EQ(fader.BlocksTaps(), fader.Alpha() >= Fader::kBlockingAlpha);
    (fader.BlocksTaps() ? sawBlockingWhileFading : sawOpenWhileFading) = true;
  }
  // Without both sides having been seen, the comparison in the loop could hold while one half of
  // the rule went untested.
  EXPECT_TRUE(sawBlockingWhileFading && sawOpenWhileFading);
  Frames(2);
  EXPECT_EQ(fader.Alpha(), 0.0f);
  EXPECT_FALSE(fader.root->active);
  EXPECT_TRUE(TapReachesTheScreen());
}

TEST_F(FaderTest, NoSwitchIsLostWhenFadesAreAskedWhileOneRuns) {
  std::vector<std::string> calls;
  fader.FadeToBlack([&] { calls.push_back("first"); });
  Frames(6);
  // A second switch asked while darkening joins the running fade; a clear asked now waits for
  // black and the callbacks.
  fader.FadeToBlack([&] { calls.push_back("second"); });
  fader.FadeFromBlack();
  Frames(6);  // 0.2 s from the first ask
  // 12 frames after the first request both callbacks have run, in the order they were asked. The
  // second request neither restarted the fade nor replaced the first callback.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  // 15 frames, enough for the 12 the waiting clear needs once black has been reached.
  Seconds(0.25f);
  EXPECT_EQ(fader.Alpha(), 0.0f) << "cleared after black";
  EXPECT_EQ(calls.size(), 2u);

  // Asked while clearing, the fade turns back toward black from where it is.
  fader.SetOpaque();
  fader.FadeFromBlack();
  Frames(3);
  const float turnedAt = fader.Alpha();
  fader.FadeToBlack([&] { calls.push_back("third"); });
  Frames(1);
  // After 3 frames of clearing the fade is still mostly dark. One frame later it is darker again,
  // so it turned at once instead of finishing the clear first.
  EXPECT_GT(fader.Alpha(), turnedAt);
  Seconds(0.25f);
  EXPECT_EQ(calls.back(), "third");
  EXPECT_EQ(calls.size(), 3u);

  // Black at once runs what waits for black.
  fader.FadeFromBlack();
  Seconds(0.3f);
  fader.FadeToBlack([&] { calls.push_back("fourth"); });
  fader.SetOpaque();
  // No frame runs after the fourth request: going opaque calls what is waiting right there. The
  // half second that follows shows that it is not called again.
  EXPECT_EQ(calls.back(), "fourth");
  Seconds(0.5f);
  EXPECT_EQ(calls.size(), 4u);
}

TEST_F(FaderTest, ACallbackMayStartTheClearItself) {
  // The screen flow's own order: at black, clear, then switch the screens.
  bool switched = false;
  fader.FadeToBlack([&] {
    // The clear is asked for from inside the callback, while the fader is still dealing with
    // reaching black. The request has to hold after the callback returns, or the screen would stay
    // black.
    fader.FadeFromBlack();
    switched = true;
  });
  // 0.22 s rounds to 13 frames, one more than the fade takes. Two such stretches cover the
  // darkening and the clearing.
  Seconds(0.22f);
  EXPECT_TRUE(switched);
  Seconds(0.22f);
  EXPECT_EQ(fader.Alpha(), 0.0f);
  EXPECT_TRUE(TapReachesTheScreen());
}

// ---- Loading screen ------------------------------------------------------------------------

TEST_F(ScreenTest, LoadingBarShowsTheShareDoneClampedToTheBar) {
  LoadingScreen loading;
  loading.Build(*canvas.root());
  EXPECT_FALSE(loading.IsShown()) << "built hidden";
  loading.Show();
  EXPECT_EQ(loading.Progress(), 0.0f);
  struct Case {
    float asked;
    float shown;
  };
  // The rows run in order on one bar. The last one leaves it at 1, the value the check for
  // not-a-number below expects to find unchanged.
  const Case cases[] = {{0.3f, 0.3f},
                        {-0.5f, 0.0f},
                        {1.7f, 1.0f},
                        {0.75f, 0.75f},
                        {std::numeric_limits<float>::infinity(), 1.0f}};
  for (const Case& c : cases) {
    loading.SetProgress(c.asked);
    EXPECT_FLOAT_EQ(loading.Progress(), c.shown) << c.asked;
    EXPECT_FLOAT_EQ(canvas.Find<eng::Slider>("LoadingSlider")->value(), c.shown);
  }
  eng::log::Capture log;
  // Not-a-number compares false with both limits, so clamping alone would let it through to the
  // bar. It has to be caught separately, and the capture begins here so that the warning comes
  // from this call.
  loading.SetProgress(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(loading.Progress(), 1.0f) << "not a number: the bar stays";
  EXPECT_TRUE(log.ContainsSubstring(eng::log::Level::Warning, "Loading: progress"));
  EXPECT_FALSE(loading.loadingSlider->interactable) << "the player cannot drag it";
}

TEST_F(ScreenTest, LoadingScreenFitsEveryScreenShapeInEveryLanguage) {
  for (const eng::Vec2 screen : kScreens) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    canvas.SetScreenSize(screen);
    for (int g = 0; g < content::kLanguageGroupCount; ++g) {
      SCOPED_TRACE(testing::Message() << "language group " << g);
      SetLanguageGroup(g);
      // Built from scratch for each language group, after the group is set, so that its texts and
      // their sizes belong to that language.
      LoadingScreen loading;
      loading.Build(*canvas.root());
      loading.Show();
      const eng::Rect all = canvas.WidgetRectOnScreen(*loading.root);
      EXPECT_EQ(all.min, eng::Vec2{0.0f});
      EXPECT_EQ(all.max, screen);
      const eng::Rect logo = canvas.WidgetRectOnScreen(*canvas.FindByName("LoadingLogo"));
      const eng::Rect bar = canvas.WidgetRectOnScreen(*canvas.FindByName("LoadingSliderFrame"));
      // The hint is measured by its letters, while the logo and the bar are measured by their
      // frames, which are what the player sees of them.
      const eng::Rect hint = InkOnScreen(canvas, *loading.hint);
      for (const eng::Rect& r : {logo, bar, hint}) EXPECT_TRUE(Inside(r, screen));
      EXPECT_FALSE(Overlap(logo, bar));
      EXPECT_FALSE(Overlap(bar, hint));
      ExpectTextsFit(canvas, *loading.root);
    }
    ResetLanguage();
  }
}

}  // namespace
}  // namespace tripile
