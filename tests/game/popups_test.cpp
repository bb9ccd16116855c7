// The rescue offer, the pause screen and its life warning, the lives popups, the shop panel and
// the special offer: what each shows, which handler each button reaches, which buttons close
// their own popup, and one set of control ids over all of them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/texts.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/data/store_keys.h"
#include "game/shell/texts.h"
#include "game/collect/countdown_presenter.h"
#include "game/shell/popups/life_warning_popup.h"
#include "game/shell/popups/lives_popup.h"
#include "game/shell/popups/pause_popup.h"
#include "game/shell/popups/rescue_offer.h"
#include "game/shell/popups/shop_panel.h"
#include "game/shell/popups/special_offer.h"
#include "game/shell/popups/victory_popup.h"
#include "support/popup_fixture.h"

namespace tripile::testing {
namespace {

// Records which handlers ran, in order.
struct Presses {
  // In order of the presses, so comparing the whole list also shows that no press ran a wrong
  // handler or ran one twice.
  std::vector<std::string> seen;
  // The handler keeps a pointer to this object and its own copy of the label. The Presses object
  // must therefore stay where it is for as long as a button can call it.
  std::function<void()> Record(std::string what) {
    return [this, what] { seen.push_back(what); };
  }
};

// One RescueOffer object serves both offers: Show picks the texts and which of the two handlers
// the single pay button reaches.
TEST(RescueOfferTest, EachOfferShowsItsOwnTextsAndPaysThroughItsOwnHandler) {
  PopupFixture f;
  RescueOffer offer(f.services);
  offer.Build(*f.canvas.root());
  Presses p;
  offer.onClearBar = p.Record("clearBar");
  offer.onAddTime = p.Record("addTime");

  offer.Show(RescueOffer::kClearBarOffer);
  // Time for the popup to finish opening before its texts are read and its buttons pressed; the
  // other tests wait in the same way.
  f.Seconds(0.4f);
  EXPECT_EQ(f.TextOf("RescueOfferTitle"), "Out of space!");
  EXPECT_EQ(offer.payButton->label()->text(), "Clear the bar");
  EXPECT_EQ(f.TextOf("RescuePrice"), "100");
  EXPECT_TRUE(f.Press("RescuePay"));
  // Paying leaves the offer to the flow: it closes it only when the coins were there.
  EXPECT_TRUE(offer.IsShown());

  // Shown again while still open: the second offer replaces the first with no close in between.
  offer.Show(RescueOffer::kAddTimeOffer);
  f.Seconds(0.4f);
  EXPECT_EQ(offer.Offer(), RescueOffer::kAddTimeOffer);
  EXPECT_EQ(f.TextOf("RescueOfferTitle"), "Time is up!");
  EXPECT_EQ(offer.payButton->label()->text(), "+60 seconds");
  EXPECT_TRUE(f.Press("RescuePay"));
  EXPECT_EQ(p.seen, (std::vector<std::string>{"clearBar", "addTime"}));
}

TEST(RescueOfferTest, GivingUpClosesTheOfferBeforeTheLosePopup) {
  PopupFixture f;
  RescueOffer offer(f.services);
  offer.Build(*f.canvas.root());
  bool shownWhenCalled = true;
  // Notes the popup's state at the moment of the call. The flag starts as true, so the test also
  // fails if the handler never runs.
  offer.onGiveUp = [&] { shownWhenCalled = offer.IsShown(); };
  offer.Show(RescueOffer::kClearBarOffer);
  f.Seconds(0.4f);
  EXPECT_TRUE(f.Press("RescueGiveUp"));
  EXPECT_FALSE(offer.IsShown());
  EXPECT_FALSE(shownWhenCalled);
  // A closed popup's button can no longer be pressed, although the widget is still under the root.
  EXPECT_FALSE(f.Press("RescuePay"));
}

TEST(PausePopupTest, ResumeClosesItselfWhileRestartAndHomeLeaveItToTheFlow) {
  PopupFixture f;
  PausePopup pause(f.services);
  pause.Build(*f.canvas.root());
  Presses p;
  pause.onResume = p.Record("resume");
  pause.onRestart = p.Record("restart");
  pause.onHome = p.Record("home");
  pause.Show();
  f.Seconds(0.4f);
  // These two come first because resume closes the popup, after which they could not be pressed.
  EXPECT_TRUE(f.Press("PauseRestart"));
  EXPECT_TRUE(f.Press("PauseHome"));
  EXPECT_TRUE(pause.IsShown());
  EXPECT_TRUE(f.Press("PauseResume"));
  EXPECT_FALSE(pause.IsShown());
  EXPECT_EQ(p.seen, (std::vector<std::string>{"restart", "home", "resume"}));
}

TEST(LifeWarningTest, ConfirmsReachTheFlowAndCancelGoesBackToThePause) {
  PopupFixture f;
  PausePopup pause(f.services);
  pause.Build(*f.canvas.root());
  LifeWarningPopup warning(f.services);
  warning.Build(*f.canvas.root());
  Presses p;
  warning.onRestart = p.Record("restart");
  warning.onHome = p.Record("home");
  warning.onCancel = p.Record("cancel");
  pause.Show();
  warning.Show();
  f.Seconds(0.4f);
  // The warning lies over the pause screen and takes its taps.
  EXPECT_FALSE(f.Visible("PauseResume"));
  EXPECT_EQ(f.TextOf("LifeWarningCost"), "-1");
  EXPECT_TRUE(f.Press("LifeWarningRestart"));
  EXPECT_TRUE(f.Press("LifeWarningHome"));
  EXPECT_TRUE(warning.IsShown());
  EXPECT_TRUE(f.Press("LifeWarningCancel"));
  EXPECT_FALSE(warning.IsShown());
  EXPECT_TRUE(pause.IsShown());
  // The pause screen was open all along and only covered, so its button counts as visible again
  // without another Show or a wait.
  EXPECT_TRUE(f.Visible("PauseResume"));
  EXPECT_EQ(p.seen, (std::vector<std::string>{"restart", "home", "cancel"}));
}

// One class with two modes. Both popups hang under the same root, so the ids have to differ for a
// press to find the right one.
TEST(LivesPopupTest, BothMomentsSellOneLifeOrARefillWithTheirOwnIds) {
  PopupFixture f;
  LivesPopup none(f.services, LivesPopup::Mode::NoLives);
  LivesPopup more(f.services, LivesPopup::Mode::AddLives);
  none.Build(*f.canvas.root());
  more.Build(*f.canvas.root());
  Presses p;
  none.onBuyOne = p.Record("none.one");
  none.onRefill = p.Record("none.refill");
  more.onBuyOne = p.Record("more.one");
  more.onRefill = p.Record("more.refill");

  none.Show();
  // Set after Show here: the countdown text can change while the popup is open.
  none.SetCountdown("04:59");
  f.Seconds(0.4f);
  // The title ids do not follow one pattern: this one has "Popup" in it, the other mode's does
  // not.
  EXPECT_EQ(f.TextOf("NoLivesPopupTitle"), "Out of lives");
  EXPECT_EQ(f.TextOf("NoLivesCountdown"), "Next life in 04:59");
  EXPECT_EQ(none.buyOneButton->label()->text(), "100");
  EXPECT_EQ(none.refillButton->label()->text(), "400");
  EXPECT_TRUE(f.Press("NoLivesBuyOne"));
  EXPECT_TRUE(f.Press("NoLivesRefill"));
  // The second popup is built but not shown yet, so its button cannot be pressed.
  EXPECT_FALSE(f.Press("AddLivesBuyOne"));
  EXPECT_TRUE(none.IsShown());  // the flow closes it when a life was bought

  // Opens over the first popup, which is still shown, and must take the presses from it.
  more.Show();
  more.SetCountdown("00:07");
  f.Seconds(0.4f);
  EXPECT_EQ(f.TextOf("AddLivesTitle"), "Not enough lives");
  EXPECT_EQ(f.TextOf("AddLivesCountdown"), "Next life in 00:07");
  EXPECT_TRUE(f.Press("AddLivesRefill"));
  EXPECT_TRUE(f.Press("AddLivesBuyOne"));
  // The second popup's buttons are pressed in the opposite order, refill first, so handlers
  // swapped between buttons or between popups would change this list.
  EXPECT_EQ(p.seen,
            (std::vector<std::string>{"none.one", "none.refill", "more.refill", "more.one"}));
}

TEST(LivesPopupTest, CloseHidesThePopupThenTellsTheFlow) {
  PopupFixture f;
  LivesPopup none(f.services, LivesPopup::Mode::NoLives);
  none.Build(*f.canvas.root());
  int closed = 0;
  // Adds 1 if the popup is already hidden and 100 if it is still shown. A total of exactly 1 means
  // a single call, made after the hiding; two such calls would give 2, and one made too early 100.
  none.onClose = [&] { closed += none.IsShown() ? 100 : 1; };
  none.Show();
  f.Seconds(0.4f);
  EXPECT_TRUE(f.Press("NoLivesClose"));
  EXPECT_FALSE(none.IsShown());
  EXPECT_EQ(closed, 1);
}

TEST(ShopPanelTest, ShowsTheBalanceAndMakesRoomForItsOffers) {
  PopupFixture f;
  ShopPanel shop(f.services);
  shop.Build(*f.canvas.root());
  shop.SetBalance(120);
  // Read before Show: the text is kept up to date while the panel is hidden.
  EXPECT_EQ(f.TextOf("ShopBalance"), "Your balance: 120 coins");
  shop.SetBalance(0);
  EXPECT_EQ(f.TextOf("ShopBalance"), "Your balance: 0 coins");

  const float before = shop.card->sizeDelta().y;
  // The card grows by the full height asked for, on top of the height it had after Build.
  shop.SetContentHeight(500.0f);
  EXPECT_FLOAT_EQ(shop.card->sizeDelta().y, before + 500.0f);
  // The content area lies on the card, below the balance, as tall as asked.
  shop.Show();
  f.Seconds(0.4f);
  // Measured only after the panel has opened. Canvas y grows downward, so an area whose top is at
  // or past the balance's bottom edge lies below it.
  const eng::Rect area = f.canvas.WidgetRectOnCanvas(*shop.content);
  const eng::Rect card = f.canvas.WidgetRectOnCanvas(*shop.card);
  const eng::Rect balance = f.canvas.WidgetRectOnCanvas(*shop.yourBalance);
  EXPECT_NEAR(area.Size().y, 500.0f, 0.5f);
  EXPECT_GE(area.min.y, balance.max.y);
  EXPECT_LE(area.max.y, card.max.y);
  EXPECT_GE(area.min.x, card.min.x);
  EXPECT_LE(area.max.x, card.max.x);

  int closed = 0;
  // Set while the panel is already open, so the button has to look up its handler when pressed,
  // not when built or shown.
  shop.onClose = [&] { ++closed; };
  EXPECT_TRUE(f.Press("ShopClose"));
  EXPECT_FALSE(shop.IsShown());
  EXPECT_EQ(closed, 1);
}

TEST(SpecialOfferTest, GetItGoesToItsHandlerAndClosesTheCardWithoutOne) {
  PopupFixture f;
  SpecialOffer offer(f.services);
  offer.Build(*f.canvas.root());
  offer.Show();
  f.Seconds(0.4f);
  EXPECT_EQ(f.TextOf("SpecialOfferTitle"), "Special offer");
  // No handler is set yet, so the button just closes the card.
  EXPECT_TRUE(f.Press("SpecialOfferGet"));
  EXPECT_FALSE(offer.IsShown());

  int got = 0;
  offer.onGet = [&] { ++got; };
  offer.Show();
  f.Seconds(0.4f);
  EXPECT_TRUE(f.Press("SpecialOfferGet"));
  EXPECT_EQ(got, 1);
  // With a handler set the card stays open after the press, and here its own close button ends it.
  EXPECT_TRUE(offer.IsShown());
  EXPECT_TRUE(f.Press("SpecialOfferClose"));
  EXPECT_FALSE(offer.IsShown());
}

// Collects the name of each control under a widget, hidden ones included, because the popups are
// only built when this runs. Duplicates are kept, since the test counts them.
void Names(const eng::Widget& w, std::vector<std::string>& out) {
  if (dynamic_cast<const eng::Selectable*>(&w)) out.push_back(w.name);
  for (const auto& c : w.children()) Names(*c, out);
}

TEST(PopupIdsTest, EveryControlOfEveryPopupHasItsOwnId) {
  PopupFixture f;
  // The win time function can be empty here: the popups are built for their ids and never shown.
  VictoryPopup victory(f.services, {}, true);
  VictoryPopup lose(f.services, {}, false);
  RescueOffer rescue(f.services);
  PausePopup pause(f.services);
  LifeWarningPopup warning(f.services);
  LivesPopup none(f.services, LivesPopup::Mode::NoLives);
  LivesPopup more(f.services, LivesPopup::Mode::AddLives);
  ShopPanel shop(f.services);
  SpecialOffer special(f.services);
  eng::Widget& root = *f.canvas.root();
  victory.Build(root);
  lose.Build(root);
  rescue.Build(root);
  pause.Build(root);
  warning.Build(root);
  none.Build(root);
  more.Build(root);
  shop.Build(root);
  special.Build(root);

  std::vector<std::string> names;
  Names(root, names);
  const std::set<std::string> unique(names.begin(), names.end());
  // The set drops repeated names, so two controls with one id would make it smaller than the list.
  EXPECT_EQ(unique.size(), names.size());
  const std::set<std::string> expected{
      "VictoryNext",        "VictoryContinue", "VictoryMenu",       "VictoryDouble",
      "VictoryNoThanks",    "LoseRetry",       "LoseHome",          "RescuePay",
      "RescueGiveUp",       "PauseResume",     "PauseRestart",      "PauseHome",
      "LifeWarningRestart", "LifeWarningHome", "LifeWarningCancel", "NoLivesBuyOne",
      "NoLivesRefill",      "NoLivesClose",    "AddLivesBuyOne",    "AddLivesRefill",
      "AddLivesClose",      "ShopClose",       "SpecialOfferGet",   "SpecialOfferClose"};
  // Compared as whole sets: a control added to a popup, removed or renamed fails here until the
  // list above is changed to match.
  EXPECT_EQ(unique, expected);
  // Built hidden: nothing of them is on screen yet.
  for (const std::string& id : expected) EXPECT_FALSE(f.Visible(id)) << id;
}

}  // namespace
}  // namespace tripile::testing

namespace tripile::testing {
namespace {

// Each text of a card and the size it is drawn at after shrinking to fit its box.
void TextSizes(const eng::Canvas& canvas, const eng::Widget& w,
               std::vector<std::pair<const eng::Text*, float>>& out) {
  // Skips whole hidden branches, so a text that a popup keeps switched off is not measured.
  if (!w.active) return;
  if (const auto* t = dynamic_cast<const eng::Text*>(&w); t && !t->text().empty()) {
    // The layout is done for the size the widget really has on the canvas, so the font size is the
    // one after shrinking. The list holds plain pointers into the tree and is valid only while the
    // popups' widgets live.
    const eng::Rect r = canvas.WidgetRectOnCanvas(w);
    out.emplace_back(t, t->Layout(r.Size()).fontSize);
  }
  for (const auto& c : w.children()) TextSizes(canvas, *c, out);
}

// Opens all the popups at once in each language in turn and measures every text on them. They
// overlap, which does not matter, because sizes come from the layout and not from a picture.
TEST(PopupTextsTest, EveryLanguageFitsLegibly) {
  // Declared outside the loop, so the language is put back once, after the last group or on an
  // early exit.
  struct English {
    ~English() { ResetLanguage(); }
  } backToEnglish;
  for (int group = 0; group < content::kLanguageGroupCount; ++group) {
    // Set before the fixture and the popups are made, so no text is left in the previous group's
    // language. Both are new on each pass.
    SetLanguageGroup(group);
    PopupFixture f;
    const auto won = [] { return WinTime{true, 88, 100}; };
    // The level and the money are stored before the popups are built, and the long amount makes
    // the texts that show it wide.
    keys::Set(f.store, keys::kCurrentLevel, 8);
    keys::Set(f.store, keys::kMoney, 12345);
    VictoryPopup victory(f.services, won, true);
    VictoryPopup lose(f.services, won, false);
    // Two objects of the same class, because one can show only one of its two offers at a time.
    RescueOffer bar(f.services), time(f.services);
    PausePopup pause(f.services);
    LifeWarningPopup warning(f.services);
    LivesPopup none(f.services, LivesPopup::Mode::NoLives);
    LivesPopup more(f.services, LivesPopup::Mode::AddLives);
    ShopPanel shop(f.services);
    SpecialOffer special(f.services);
    eng::Widget& root = *f.canvas.root();
    for (auto* p : {&victory, &lose}) p->Build(root);
    bar.Build(root);
    time.Build(root);
    pause.Build(root);
    warning.Build(root);
    none.Build(root);
    more.Build(root);
    shop.Build(root);
    special.Build(root);
    victory.Show();
    lose.SetLoseText(false);
    lose.Show();
    bar.Show(RescueOffer::kClearBarOffer);
    time.Show(RescueOffer::kAddTimeOffer);
    pause.Show();
    warning.Show();
    none.SetCountdown("09:59");
    none.Show();
    more.SetCountdown("09:59");
    more.Show();
    shop.SetBalance(123456);
    shop.Show();
    special.Show();
    // Long enough for the victory popup, whose parts appear one after another and take longer than
    // a plain card to settle.
    f.Seconds(3.0f);
    // Called after the wait, and no time passes before the measuring, so the texts are checked
    // just as this call leaves them.
    victory.DoubleMoney();
    std::vector<std::pair<const eng::Text*, float>> sizes;
    // The lower limit is the larger of 40 and 60 % of the text's own font size. A text set at 60
    // may shrink to 40, since 36 would be too small, and one set at 100 only to 60.
    TextSizes(f.canvas, root, sizes);
    // Legible on the smallest phone (40 canvas pixels are 20 screen pixels at 540 wide), and
    // not so shrunk that a title reads smaller than the lines under it.
    for (const auto& [text, size] : sizes)
      EXPECT_GE(size, std::max(40.0f, text->fontSize * 0.6f))
          << "group " << group << " \"" << text->text() << "\" in " << text->parent()->name;
  }
}

}  // namespace
}  // namespace tripile::testing
