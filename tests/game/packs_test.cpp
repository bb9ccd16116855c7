// The packs as a player meets them: what a grant gives (and what it must not), the thank-you
// panel, the starter pack that is sold once, the remove-ads offer, amounts kept in the 32-bit
// range, the purchase report, the booster deal paid in coins and the free pack paid by an ad,
// their cooldowns across the background and a closed game, the packs screen's parts and its
// scrolling, and buying through the confirmation sheet and the store of purchases.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "content/packs.h"
#include "engine/purchase/memory_purchase_service.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/collect/booster.h"
#include "game/collect/booster_manager.h"
#include "game/data/store_keys.h"
#include "game/data/time_forms.h"
#include "game/rewards/packs_manager.h"
#include "game/rewards/shop_manager.h"
#include "game/shell/ads_manager.h"
#include "game/shell/lives_manager.h"
#include "game/shell/popups/purchase_sheet.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

using S = eng::AnalyticsCall::Service;
using namespace std::chrono_literals;

// Options for a game that stays on the menu, so no level is being played when the test begins.
// They are returned by value, so a test can still set a purchase store or an ad fill before it
// builds the fixture.
GameOptionsForTest OnMenu(int level = 5, int coins = 0) {
  return {.level = level, .coins = coins, .stayOnMenu = true};
}

PacksManager& Packs(GameFixture& f) { return *f.session().Scene().Get<PacksManager>(); }
ShopManager& Shop(GameFixture& f) { return *f.session().Scene().Get<ShopManager>(); }
// This is the stored balance. The wallet in memory is a second copy of it, so tests that care
// about both also compare State().wallet.Balance().
int Money(GameFixture& f) { return keys::Get(f.store(), keys::kMoney); }
// The four stocks as stored, in the order of kBoosterStock, so that one comparison covers all of
// them. Place 0 is the magnet, which the in-level test reads back from its label.
std::array<int, 4> Stocks(GameFixture& f) {
  std::array<int, 4> out{};
  for (std::size_t i = 0; i < 4; ++i) out[i] = keys::Get(f.store(), keys::kBoosterStock[i]);
  return out;
}
// The array is taken by value, so the caller's snapshot from before the grant stays as it was and
// can be used again later in the test.
std::array<int, 4> Plus(std::array<int, 4> a, int n) {
  for (int& v : a) v += n;
  return a;
}
int IndexOf(GameFixture& f, std::string_view name) {
  const auto& packs = Packs(f).allPacks;
  for (std::size_t i = 0; i < packs.size(); ++i)
    if (packs[i]->name == name) return static_cast<int>(i);
  // ADD_FAILURE marks the test as failed and carries on. The fatal FAIL() would not compile here,
  // because it may only be used in a function that returns void.
  ADD_FAILURE() << "no pack " << name;
  return -1;
}
RewardedPack& Pack(GameFixture& f, std::string_view name) {
  return *Packs(f).allPacks[static_cast<std::size_t>(IndexOf(f, name))];
}
bool OnScreen(GameFixture& f, std::string_view id) {
  return eng::FindControlOnScreen(f.session().Canvas(), id).has_value();
}
// A missing text gives a placeholder that holds its id instead of stopping the test, so the failed
// comparison tells which widget was not found.
std::string TextOf(GameFixture& f, std::string_view id) {
  auto t = f.session().Canvas().Find<eng::Text>(id);
  return t ? t->text() : "<no text " + std::string(id) + ">";
}
// False means either hidden, by itself or through a parent, or not in the canvas at all. It does
// not ask whether the widget can be tapped; OnScreen looks for a control instead.
bool Active(GameFixture& f, std::string_view id) {
  auto w = f.session().Canvas().FindByName(id);
  return w && w->ActiveInHierarchy();
}
// The fixture's start time as a UTC moment. Tests count stored cooldown starts back from it and
// compare fresh stamps with it.
forms::TimePoint FixtureNow() { return eng::ParseIsoTime(kFixtureNow).moment->utc; }

// ---- What a grant gives ------------------------------------------------------------------

TEST(PackGrant, TheThankYouPanelComesFromTheThirdLevelOnAndTheCoinsShowAtOnce) {
  // Levels count from 0, so 0 and 1 are the first two levels, where no panel may appear, and 2 is
  // the first one where it must. 7 stands for a player further on.
  for (const int level : {0, 1, 2, 7}) {
    SCOPED_TRACE(level);
    GameFixture f(OnMenu(level, 30));
    Packs(f).GrantPack(IndexOf(f, "CoinsBag"));
    EXPECT_EQ(Packs(f).ConfirmationShown(), level > 1);
    EXPECT_EQ(Money(f), 1530);
    // No frame has run since the grant, so the stored money and the wallet must both have been
    // changed by the grant itself: 30 + 1500 = 1530 in each.
    EXPECT_EQ(f.session().State().wallet.Balance(), 1530);
    // The menu's label is read only after a frame, and below only if the menu is showing at this
    // level.
    f.Frames(1);
    if (f.ui().MenuShown()) {
      EXPECT_EQ(TextOf(f, "MenuCoins"), "1530");
    }
  }
}

TEST(PackGrant, ABundleAddsEachBoosterAndNoCoinsAndHidesItsCoinLabel) {
  GameFixture f(OnMenu(5, 40));
  const auto before = Stocks(f);
  RewardedPack& bundle = Pack(f, "BoosterBundle");
  ASSERT_NE(bundle.amountOfMoney, nullptr);
  EXPECT_FALSE(bundle.amountOfMoney->parent()->active) << "money 0: the coin chip is hidden";
  EXPECT_EQ(bundle.amountOfMagnets->text(), "x3");
  EXPECT_EQ(bundle.amountOfFreeze->text(), "x3");
  Packs(f).GrantPack(IndexOf(f, "BoosterBundle"));
  EXPECT_EQ(Stocks(f), Plus(before, 3));
  EXPECT_EQ(Money(f), 40) << "0 coins are added";
  EXPECT_EQ(f.session().State().wallet.Balance(), 40);
  // This bundle carries no minutes, so it must not touch the lives.
  EXPECT_FALSE(f.session().Scene().Get<LivesManager>()->IsInfinite());
}

TEST(PackGrant, ABundleWithMinutesStartsInfiniteLivesOfThatLength) {
  GameFixture f(OnMenu(5));
  Packs(f).GrantPack(IndexOf(f, "MegaBundle"));
  // The length is stored as hours, minutes and seconds, so this bundle's hour reads 01:00:00 and
  // the starter pack's half hour reads 00:30:00.
  EXPECT_EQ(keys::Get(f.store(), keys::kInfiniteTime), "01:00:00");
  auto* lives = f.session().Scene().Get<LivesManager>();
  EXPECT_TRUE(lives->IsInfinite());
  f.Frames(1);
  EXPECT_EQ(TextOf(f, "MenuLives"), LivesManager::kInfinityText);
  EXPECT_EQ(Money(f), 1500);
}

TEST(PackGrant, RemovingAdsGrantsNothingElseEvenWithAmountsSet) {
  GameFixture f(OnMenu(5, 10));
  RewardedPack& noAds = Pack(f, "NoAdsPack");
  // The offer is given amounts of every kind on purpose. With zeros, a grant that wrongly handed
  // them out would look the same as one that did not.
  noAds.money = 500;
  noAds.magnets = noAds.undos = noAds.mixes = noAds.freezes = 5;
  noAds.minutesOfInfinite = 30;
  const auto before = Stocks(f);
  Packs(f).OpenStarter();
  f.ui().OpenPacksScreen(1);
  f.Frames(1);
  // The button has to be reachable before the grant, or its absence afterwards would prove
  // nothing.
  ASSERT_TRUE(OnScreen(f, "NoAdsPackBuy"));
  Packs(f).GrantPack(IndexOf(f, "NoAdsPack"));
  EXPECT_EQ(keys::Get(f.store(), keys::kNoAds), 1);
  EXPECT_EQ(Money(f), 10);
  EXPECT_EQ(Stocks(f), before);
  EXPECT_FALSE(keys::Has(f.store(), keys::kInfiniteTime));
  EXPECT_FALSE(f.session().Scene().Get<LivesManager>()->IsInfinite());
  // The done look covers the offer, and the menu's no-ads button is gone.
  EXPECT_TRUE(noAds.doneLook->active);
  EXPECT_FALSE(OnScreen(f, "NoAdsPackBuy"));
  EXPECT_FALSE(Active(f, "MenuNoAds"));
}

TEST(PackGrant, APlaceOutsideTheListGrantsNothing) {
  GameFixture f(OnMenu(5, 10));
  const auto before = Stocks(f);
  // The number of events so far, to show that a refused grant is not reported as a purchase
  // either.
  const std::size_t events = f.analytics().size();
  const int size = static_cast<int>(Packs(f).allPacks.size());
  // One below the first place, one past the last, and one far past it. Valid places run from 0 to
  // size - 1.
  for (const int index : {-1, size, size + 100}) Packs(f).GrantPack(index);
  EXPECT_EQ(Money(f), 10);
  EXPECT_EQ(Stocks(f), before);
  EXPECT_EQ(f.analytics().size(), events);
  EXPECT_FALSE(Packs(f).ConfirmationShown());
  EXPECT_TRUE(f.log().ContainsSubstring(eng::log::Level::Warning, "nothing is granted"));
}

TEST(PackGrant, ThePurchaseIsReportedToBothServicesFirstAsValidJson) {
  GameFixture f(OnMenu(5));
  RewardedPack& pack = Pack(f, "CoinsHandful");
  // The quotes and the backslash break a JSON string unless they are escaped, and the last two
  // bytes are one accented letter in UTF-8, which must come through whole.
  const std::string name = "Coins \"Deluxe\" \\ 5\xC3\xA9";
  pack.name = name;
  // Start-up may have sent events already, so the two calls are found by their place after this
  // count, not from the front of the list.
  const std::size_t from = f.analytics().size();
  pack.GrantContents();
  ASSERT_EQ(f.analytics().size(), from + 2);
  const eng::AnalyticsCall& json = f.analytics()[from];
  const eng::AnalyticsCall& params = f.analytics()[from + 1];
  EXPECT_EQ(json.service, S::Json);
  EXPECT_EQ(json.event, "Item_Purchased");
  ASSERT_TRUE(json.json.has_value());
  // With exceptions turned off, text that is not JSON gives a discarded value instead of throwing,
  // so the next check can fail and print the text.
  const auto parsed = nlohmann::json::parse(*json.json, nullptr, false);
  ASSERT_FALSE(parsed.is_discarded()) << *json.json;
  // The parsed values are compared, not the text, so spacing and the way characters are escaped do
  // not matter. The item must equal the raw name again.
  EXPECT_EQ(parsed, (nlohmann::json{{"item", name}}));
  EXPECT_EQ(params.service, S::Params);
  EXPECT_EQ(params.event, "Item_Purchased");
  EXPECT_EQ(params.params, (std::vector<eng::AnalyticsParam>{{"item_name", name}}));
}

TEST(PackGrant, AmountsStopAtTheTopOfThe32BitRange) {
  // The balance starts 100 below the top and the bundle brings 1500 coins, so a plain sum would
  // pass the range by 1400 and wrap or be undefined. Each booster stock starts 2 below the top for
  // the same reason.
  GameFixture f({.level = 5,
                 .coins = INT_MAX - 100,
                 .stayOnMenu = true,
                 .prepare = [](eng::KeyValueStore& s) {
                   for (std::size_t i = 0; i < 4; ++i) {
                     keys::Set(s, keys::kBoosterFirstStock[i], 1);
                     keys::Set(s, keys::kBoosterStock[i], INT_MAX - 2);
                   }
                 }});
  Packs(f).GrantPack(IndexOf(f, "MegaBundle"));
  EXPECT_EQ(Money(f), INT_MAX);
  EXPECT_EQ(f.session().State().wallet.Balance(), INT_MAX);
  EXPECT_EQ(Stocks(f), (std::array<int, 4>{INT_MAX, INT_MAX, INT_MAX, INT_MAX}));
  // The free reward adds to the stocks by its own call, so it has to stop at the top as well, here
  // starting from stocks that are already full.
  Shop(f).GrantFreeReward();
  EXPECT_EQ(Stocks(f), (std::array<int, 4>{INT_MAX, INT_MAX, INT_MAX, INT_MAX}));
  f.Frames(1);
  EXPECT_EQ(TextOf(f, "MenuCoins"), "2147483647");
}

// ---- The starter pack, sold once ---------------------------------------------------------

TEST(StarterPack, GrantedItLeavesBothListsForGoodAndTheMenu) {
  GameFixture f(OnMenu(5));
  PacksManager& packs = Packs(f);
  // The heights and the next offer's place are taken before the grant, because the checks below
  // measure how far they change.
  const float menuHeight = packs.MenuList()->ContentHeight();
  const float levelHeight = packs.InLevelList()->ContentHeight();
  const float noAdsBefore = Pack(f, "NoAdsPack").gameObject->anchoredPosition().y;
  const auto before = Stocks(f);
  // Only the menu list's offer is granted. The offer in the level's list has another name but is
  // the same pack, so it must go too.
  packs.GrantPack(IndexOf(f, "StarterPack"));
  EXPECT_EQ(keys::Get(f.store(), keys::kStarterPack), 1);
  EXPECT_EQ(Stocks(f), Plus(before, 2));
  EXPECT_EQ(Money(f), 600);
  EXPECT_EQ(keys::Get(f.store(), keys::kInfiniteTime), "00:30:00");
  for (const char* name : {"StarterPack", "StarterPackInLevel"}) {
    EXPECT_FALSE(Pack(f, name).gameObject->active) << name;
    EXPECT_TRUE(Pack(f, name).Gone()) << name;
  }
  EXPECT_FLOAT_EQ(packs.MenuList()->ContentHeight(), menuHeight - 490.0f);
  EXPECT_FLOAT_EQ(packs.InLevelList()->ContentHeight(), levelHeight - 490.0f);
  // The offer below moves up by exactly what the list lost. Places are measured downwards from the
  // top, so moving up makes y smaller.
  EXPECT_FLOAT_EQ(Pack(f, "NoAdsPack").gameObject->anchoredPosition().y, noAdsBefore - 490.0f);
  EXPECT_FALSE(Active(f, "MenuStarterPack"));
  // A second grant of the other list's offer does not shrink a list again.
  packs.GrantPack(IndexOf(f, "StarterPackInLevel"));
  EXPECT_FLOAT_EQ(packs.MenuList()->ContentHeight(), menuHeight - 490.0f);
  EXPECT_FLOAT_EQ(packs.InLevelList()->ContentHeight(), levelHeight - 490.0f);
}

TEST(StarterPack, AfterARestartItIsNotShownAnywhere) {
  // The first game runs only to measure the list with the starter pack still in it. It ends with
  // its block, and the number is kept for the second game.
  float fresh = 0.0f;
  {
    GameFixture f(OnMenu(5));
    fresh = Packs(f).MenuList()->ContentHeight();
  }
  // The key is written before the game starts, as after a purchase in an earlier run, so the lists
  // must leave the offer out while they are being set up, without any grant.
  GameFixture f({.level = 5, .stayOnMenu = true, .prepare = [](eng::KeyValueStore& s) {
                   keys::Set(s, keys::kStarterPack, 1);
                 }});
  EXPECT_FALSE(Pack(f, "StarterPack").gameObject->active);
  EXPECT_FALSE(Pack(f, "StarterPackInLevel").gameObject->active);
  EXPECT_FLOAT_EQ(Packs(f).MenuList()->ContentHeight(), fresh - 490.0f);
  EXPECT_FALSE(Active(f, "MenuStarterPack"));
  f.ui().OpenPacksScreen(1);
  f.Frames(1);
  EXPECT_FALSE(OnScreen(f, "StarterPackBuy"));
  EXPECT_TRUE(OnScreen(f, "NoAdsPackBuy"));
}

// ---- The booster deal and the free pack --------------------------------------------------

TEST(BoosterDeal, ExactlyItsPriceBuysItAndStartsItsCooldown) {
  // The balance equals the price, the smallest amount that may buy the deal, and must end at
  // exactly 0. The next test starts one coin lower.
  GameFixture f(OnMenu(5, content::kCoinPackPrice));
  const auto before = Stocks(f);
  f.ui().OpenPacksScreen(2);
  f.Frames(1);
  ASSERT_TRUE(f.PressControl("BoosterDealBuy"));
  EXPECT_EQ(Money(f), 0);
  EXPECT_EQ(f.session().State().wallet.Balance(), 0);
  EXPECT_EQ(Stocks(f), Plus(before, 2));
  EXPECT_EQ(keys::Get(f.store(), keys::kSoftPack), forms::WriteUtcStamp(FixtureNow()));
  EXPECT_FALSE(keys::Has(f.store(), keys::kRewardedPack));
  // The price waiting to be paid is cleared once the purchase is done.
  EXPECT_EQ(Shop(f).pendingPrice, 0);
  f.Frames(1);
  EXPECT_EQ(TextOf(f, "BoosterDealTimer"), "Available in: 05:59:59");
  EXPECT_EQ(TextOf(f, "PacksCoins"), "0");
  const auto deal = eng::FindControlOnScreen(f.session().Canvas(), "BoosterDealBuy");
  ASSERT_TRUE(deal);
  // The button is still found on the screen but takes no press, because the countdown holds it
  // back until the cooldown ends.
  EXPECT_FALSE(deal->enabled);
}

TEST(BoosterDeal, TooFewCoinsShowTheNoticeAndChangeNothing) {
  // One coin short is the closest case that must be refused, so a check that let the balance fall
  // below zero would be caught here.
  GameFixture f(OnMenu(5, content::kCoinPackPrice - 1));
  const auto before = Stocks(f);
  f.ui().OpenPacksScreen(2);
  f.Frames(1);
  ASSERT_TRUE(f.PressControl("BoosterDealBuy"));
  EXPECT_EQ(Money(f), content::kCoinPackPrice - 1);
  EXPECT_EQ(Stocks(f), before);
  EXPECT_FALSE(keys::Has(f.store(), keys::kSoftPack));
  EXPECT_FALSE(Packs(f).softTimer.counting);
  EXPECT_TRUE(Active(f, "NotEnoughCoinsNotice"));
}

TEST(BoosterDeal, ItsCooldownLeavesTheFreePacksAlone) {
  GameFixture f(OnMenu(5, 1000));
  Packs(f).StartPackCooldown(0);
  const std::string freeStart = keys::Get(f.store(), keys::kRewardedPack);
  // The ten seconds set the two starts apart. Without them both stamps could read the same, and a
  // purchase that overwrote the free pack's key would go unseen.
  f.Seconds(10.0f);
  // Read right before the purchase with no frame in between, so the free pack's remaining time
  // must be the same number afterwards, not just close to it.
  const float freeLeft = Packs(f).rewTimer.remaining;
  Shop(f).PurchasePack(content::kCoinPackPrice);
  EXPECT_TRUE(Packs(f).softTimer.counting);
  EXPECT_EQ(keys::Get(f.store(), keys::kRewardedPack), freeStart);
  EXPECT_TRUE(Packs(f).rewTimer.counting);
  EXPECT_FLOAT_EQ(Packs(f).rewTimer.remaining, freeLeft);
  EXPECT_NE(keys::Get(f.store(), keys::kSoftPack), freeStart) << "ten seconds later";
}

TEST(FreePack, ItsAdStartsTheCooldownAndItsRewardGivesOneOfEachBooster) {
  GameFixture f(OnMenu(5, 25));
  f.Seconds(1.5f);  // the first ad loads
  const auto before = Stocks(f);
  ASSERT_TRUE(f.PressControl("MenuShop"));
  ASSERT_TRUE(f.PressControl("PacksTabFree"));
  EXPECT_TRUE(Active(f, "FreePackRibbon"));
  // The clock has moved on since the fixture's start while the ad loaded, so the expected stamp is
  // taken from the device clock just before the press.
  const std::string presented = forms::WriteUtcStamp(f.session().DeviceClock().NowUtc());
  ASSERT_TRUE(f.PressControl("FreePackWatch"));
  ASSERT_TRUE(f.session().Ads().Rewarded().IsShowing());
  // The cooldown starts when the ad is presented, not when it pays.
  EXPECT_EQ(keys::Get(f.store(), keys::kRewardedPack), presented);
  EXPECT_FALSE(keys::Has(f.store(), keys::kSoftPack));
  EXPECT_EQ(Stocks(f), before);
  // The close button is tried again and again for up to ten seconds, since the ad cannot be closed
  // at once. Only after it closes are the boosters expected.
  ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("AdClose"); }, 10.0f));
  EXPECT_EQ(Stocks(f), Plus(before, 1));
  EXPECT_EQ(Money(f), 25);
  EXPECT_FALSE(Packs(f).softTimer.counting);
  f.Frames(1);
  EXPECT_FALSE(Active(f, "FreePackRibbon"));
  const auto watch = eng::FindControlOnScreen(f.session().Canvas(), "FreePackWatch");
  ASSERT_TRUE(watch);
  EXPECT_FALSE(watch->enabled);
  // rfind with position 0 matches only at the start, so this is a check of the prefix. The last
  // seconds are left open because the time spent in the ad varies.
  EXPECT_EQ(watch->text.rfind("Available in: 05:59:", 0), 0u) << watch->text;
}

TEST(FreePack, NoAdReadyStartsNoCooldown) {
  GameOptionsForTest o = OnMenu(5);
  // No ad ever fills, so even after two seconds of loading time the press finds nothing to show,
  // and a cooldown started by the press alone would be caught.
  o.adFill = eng::AdFill::Never();
  GameFixture f(o);
  f.Seconds(2.0f);
  f.ui().OpenPacksScreen(2);
  f.Frames(1);
  ASSERT_TRUE(f.PressControl("FreePackWatch"));
  EXPECT_FALSE(keys::Has(f.store(), keys::kRewardedPack));
  EXPECT_FALSE(Packs(f).rewTimer.counting);
  EXPECT_TRUE(Active(f, "NoAdsNotice"));
}

TEST(PackCooldowns, TheFirstLabelOfAFreshCooldownReadsFiveFiftyNineFiftyNine) {
  GameFixture f(OnMenu(5));
  f.ui().OpenPacksScreen(2);
  Packs(f).StartPackCooldown(0);
  f.Frames(1);
  // Six hours are 21600 seconds. One frame takes off a sixtieth, which leaves about 21599.98, and
  // the label drops the fraction: 05:59:59.
  EXPECT_EQ(TextOf(f, "FreePackTimer"), "Available in: 05:59:59");
}

TEST(PackCooldowns, FiveHoursInTheBackgroundLeaveAboutAnHour) {
  GameFixture f(OnMenu(5));
  Packs(f).StartPackCooldown(0);
  Packs(f).StartPackCooldown(1);
  f.Seconds(1.0f);
  f.session().OnPause();
  // The clock moves while the game is paused and no frames run, so the countdown in memory cannot
  // have noticed. Only working from the stored start on resume gives the right rest.
  f.session().DeviceClock().Advance(std::chrono::hours(5));
  f.session().OnResume();
  f.Frames(1);
  for (const PackTimer* t : {&Packs(f).rewTimer, &Packs(f).softTimer}) {
    EXPECT_TRUE(t->counting);
    // Six hours less the second played and the five hours away leave 3599 seconds. The 2 seconds
    // of slack cover the frames and the rounding of the stored start.
    EXPECT_NEAR(t->remaining, 3600.0f - 1.0f, 2.0f);
  }
  EXPECT_EQ(TextOf(f, "FreePackTimer").rfind("Available in: 00:59:", 0), 0u)
      << TextOf(f, "FreePackTimer");
}

TEST(PackCooldowns, SevenHoursClosedDeleteTheKeyAndThePackIsUsableAtOnce) {
  GameFixture f({.level = 5, .stayOnMenu = true, .prepare = [](eng::KeyValueStore& s) {
                   // Seven hours are past the six of the cooldown, so this one is over. The other
                   // began two hours ago and has 4 * 3600 = 14400 seconds left, which shows that
                   // the two are restored separately.
                   keys::Set(s, keys::kRewardedPack, forms::WriteUtcStamp(FixtureNow() - 7h));
                   keys::Set(s, keys::kSoftPack, forms::WriteUtcStamp(FixtureNow() - 2h));
                 }});
  EXPECT_FALSE(keys::Has(f.store(), keys::kRewardedPack));
  EXPECT_FALSE(Packs(f).rewTimer.counting);
  EXPECT_TRUE(Packs(f).softTimer.counting);
  EXPECT_NEAR(Packs(f).softTimer.remaining, 4.0f * 3600.0f, 2.0f);
  f.ui().OpenPacksScreen(2);
  f.Frames(1);
  const auto watch = eng::FindControlOnScreen(f.session().Canvas(), "FreePackWatch");
  ASSERT_TRUE(watch);
  EXPECT_TRUE(watch->enabled);
  EXPECT_FALSE(Active(f, "FreePackTimer"));
  EXPECT_TRUE(Active(f, "BoosterDealTimer"));
}

// ---- The packs screen --------------------------------------------------------------------

TEST(PacksScreen, TheMenuOpensItAtThePartEachButtonNames) {
  GameFixture f(OnMenu(2));
  PacksManager& packs = Packs(f);
  struct Case {
    const char* button;
    float scroll;  // -1: the starter part
  };
  for (const Case c :
       {Case{"MenuShop", 0.0f}, Case{"MenuNoAds", -1.0f}, Case{"MenuStarterPack", -1.0f}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(f.PressControl(c.button));
    EXPECT_TRUE(packs.ScreenShown());
    EXPECT_EQ(f.ui().ScreenName(), "packs");
    // The starter part has no fixed place, as it depends on the cards above it, so the case's -1
    // is replaced by the place the manager works out.
    EXPECT_FLOAT_EQ(packs.MenuList()->Scroll(), c.scroll < 0.0f ? packs.SectionTop(1) : c.scroll);
    ASSERT_TRUE(f.PressControl("PacksBack"));
    EXPECT_FALSE(packs.ScreenShown());
    EXPECT_EQ(f.ui().ScreenName(), "menu");
  }
  // The special offer's button leads to the coins.
  f.ui().FromGameToMenu();
  f.Seconds(0.5f);
  ASSERT_TRUE(f.RunUntil([&] { return f.PressControl("SpecialOfferGet"); }, 2.0f));
  EXPECT_TRUE(packs.ScreenShown());
  EXPECT_FLOAT_EQ(packs.MenuList()->Scroll(), 0.0f);
}

// The part's heading lies in the list's window, near its top unless the list ends first.
void ExpectHeadingInView(GameFixture& f, const char* heading) {
  eng::Canvas& canvas = f.session().Canvas();
  // Both rectangles are in canvas units, so they can be compared directly whatever the size of the
  // screen.
  const eng::Rect window = canvas.WidgetRectOnCanvas(*Packs(f).MenuList());
  const eng::Rect head = canvas.WidgetRectOnCanvas(*canvas.FindByName(heading));
  EXPECT_GE(head.min.y, window.min.y) << heading;
  EXPECT_LE(head.max.y, window.max.y) << heading;
}

TEST(PacksScreen, TheTabsJumpToTheirPartsAlsoAfterTheStarterPackIsGone) {
  GameFixture f(OnMenu(5));
  ASSERT_TRUE(f.PressControl("MenuShop"));
  f.Frames(1);
  ASSERT_TRUE(f.PressControl("PacksTabStarter"));
  ExpectHeadingInView(f, "PacksSectionStarter");
  EXPECT_TRUE(OnScreen(f, "StarterPackBuy"));
  ASSERT_TRUE(f.PressControl("PacksTabFree"));
  ExpectHeadingInView(f, "PacksSectionFree");
  EXPECT_TRUE(OnScreen(f, "FreePackWatch"));
  EXPECT_TRUE(OnScreen(f, "BoosterDealBuy"));
  ASSERT_TRUE(f.PressControl("PacksTabShop"));
  EXPECT_FLOAT_EQ(Packs(f).MenuList()->Scroll(), 0.0f);
  EXPECT_TRUE(OnScreen(f, "CoinsHandfulBuy"));

  // Taking the starter pack out moves the parts below it up. A tab that kept its old place would
  // now scroll too far.
  Packs(f).GrantPack(IndexOf(f, "StarterPack"));
  f.Frames(1);
  // At level 5 the grant raises the thank-you panel, so it is closed before the tabs are pressed.
  ASSERT_TRUE(f.PressControl("PackGrantedOk"));
  ASSERT_TRUE(f.PressControl("PacksTabStarter"));
  ExpectHeadingInView(f, "PacksSectionStarter");
  EXPECT_TRUE(OnScreen(f, "NoAdsPackBuy"));
  ASSERT_TRUE(f.PressControl("PacksTabFree"));
  ExpectHeadingInView(f, "PacksSectionFree");
}

TEST(PacksScreen, AFingerDraggedFromABuyButtonScrollsAndBuysNothing) {
  GameFixture f(OnMenu(5));
  ASSERT_TRUE(f.PressControl("MenuShop"));
  f.Frames(1);
  const auto buy = eng::FindControlOnScreen(f.session().Canvas(), "CoinsBagBuy");
  ASSERT_TRUE(buy);
  const eng::Vec2 from = buy->centreOnScreen;
  f.session().PointerDown(from);
  // Ten steps of 30 pixels, each with its own frame, so the list sees a finger moving over time
  // and not one jump of 300.
  for (int i = 1; i <= 10; ++i) {
    f.session().PointerMove(from - eng::Vec2{0.0f, 30.0f * static_cast<float>(i)});
    f.Frames(1);
  }
  f.session().PointerUp(from - eng::Vec2{0.0f, 300.0f});
  f.Seconds(1.0f);
  // 300 screen pixels are 600 canvas pixels at 540 wide, and the list glides on a little.
  EXPECT_GE(Packs(f).MenuList()->Scroll(), 600.0f);
  // The press began on a buy button, but once it has become a scroll, letting go must not count as
  // a tap, so no sheet opens.
  EXPECT_FALSE(Packs(f).PurchaseShown());
  // The wheel takes it back to the top.
  f.session().PointerWheel({270.0f, 600.0f}, 100.0f);
  EXPECT_FLOAT_EQ(Packs(f).MenuList()->Scroll(), 0.0f);
}

TEST(PacksScreen, ALevelNeverPlaysUnderIt) {
  GameFixture f(OnMenu(5));
  f.ui().OpenPacksScreen(0);
  // The level is started by a call while the packs screen is open, not by leaving the screen
  // first, so starting it must close the screen.
  f.ui().StartLevel();
  EXPECT_FALSE(Packs(f).ScreenShown());
}

// ---- Buying through the sheet and the store ----------------------------------------------

struct StoreFixture {
  eng::MemoryPurchaseService store;
  StoreFixture() {
    // Each pack's product gets its own price text, which the sheet then shows, such as $1.99 for
    // the starter pack. Purchases wait in the store until a test calls Answer.
    for (const eng::Product& p : content::PackProducts()) store.prices[p.id] = p.priceText;
  }
};

TEST(PackPurchase, ConfirmBuysThroughTheStoreThenGrants) {
  // The game is handed a plain pointer to this store, so the store is declared first: locals are
  // destroyed in reverse order, and it outlives the game.
  StoreFixture s;
  GameOptionsForTest o = OnMenu(5);
  o.purchases = &s.store;
  GameFixture f(o);
  const auto before = Stocks(f);
  f.ui().OpenPacksScreen(1);
  f.Frames(1);
  ASSERT_TRUE(f.PressControl("StarterPackBuy"));
  ASSERT_TRUE(Packs(f).PurchaseShown());
  EXPECT_EQ(TextOf(f, "PurchaseTitle"), "Starter pack");
  EXPECT_EQ(TextOf(f, "PurchasePrice"), "$1.99");
  ASSERT_TRUE(f.PressControl("PurchaseConfirm"));
  // The press on the buy button only opened the sheet. The confirm is what asks the store, once,
  // with the product's id.
  EXPECT_EQ(s.store.asked, std::deque<std::string>{"starter_pack"});
  // While the store answers, a second confirm asks nothing more.
  const auto waiting = eng::FindControlOnScreen(f.session().Canvas(), "PurchaseConfirm");
  ASSERT_TRUE(waiting);
  EXPECT_FALSE(waiting->enabled);
  f.Frames(2);
  EXPECT_EQ(Money(f), 0) << "nothing before the store's answer";

  // The store fails: nothing is granted, the sheet says so and may be confirmed again.
  ASSERT_TRUE(s.store.Answer(eng::PurchaseOutcome::Failed));
  f.Frames(1);
  EXPECT_EQ(Money(f), 0);
  EXPECT_TRUE(Packs(f).PurchaseShown());
  EXPECT_EQ(TextOf(f, "PurchaseStatus"), "The purchase did not go through.");
  ASSERT_TRUE(f.PressControl("PurchaseConfirm"));
  ASSERT_TRUE(s.store.Answer(eng::PurchaseOutcome::Completed));
  f.Frames(1);
  EXPECT_FALSE(Packs(f).PurchaseShown());
  EXPECT_TRUE(Packs(f).ConfirmationShown());
  EXPECT_EQ(Money(f), 600);
  EXPECT_EQ(Stocks(f), Plus(before, 2));
  // The failed try and the one that went through, two in all. The press that found the button
  // disabled is not among them.
  EXPECT_EQ(s.store.buys, 2);
}

TEST(PackPurchase, CancelBuysNothingAndAPaidPurchaseIsGrantedEvenIfTheSheetWasClosed) {
  StoreFixture s;
  GameOptionsForTest o = OnMenu(5);
  o.purchases = &s.store;
  GameFixture f(o);
  f.ui().OpenPacksScreen(0);
  f.Frames(1);
  ASSERT_TRUE(f.PressControl("CoinsHandfulBuy"));
  ASSERT_TRUE(f.PressControl("PurchaseCancel"));
  EXPECT_FALSE(Packs(f).PurchaseShown());
  // Cancelling before the confirm never reaches the store, unlike the cancel further down, which
  // comes while a purchase is already on its way.
  EXPECT_EQ(s.store.buys, 0);

  ASSERT_TRUE(f.PressControl("CoinsHandfulBuy"));
  ASSERT_TRUE(f.PressControl("PurchaseConfirm"));
  // This closes the sheet but cannot take back what the store was asked, so a completed answer
  // must still give the 500 coins.
  ASSERT_TRUE(f.PressControl("PurchaseCancel"));
  ASSERT_TRUE(s.store.Answer(eng::PurchaseOutcome::Completed));
  f.Frames(1);
  EXPECT_EQ(Money(f), 500);
  // A purchase the store cancels grants nothing.
  ASSERT_TRUE(f.PressControl("PackGrantedOk"));
  ASSERT_TRUE(f.PressControl("CoinsHandfulBuy"));
  ASSERT_TRUE(f.PressControl("PurchaseConfirm"));
  ASSERT_TRUE(s.store.Answer(eng::PurchaseOutcome::Cancelled));
  f.Frames(1);
  EXPECT_EQ(Money(f), 500);
  // An answer of Cancelled closes the sheet, while Failed leaves it open for another try.
  EXPECT_FALSE(Packs(f).PurchaseShown());
}

TEST(PackPurchase, BoughtDuringALevelTheBoosterButtonsShowTheNewStockAndSpendFromIt) {
  GameFixture f({.level = 14, .coins = 0});
  f.Settle();
  const auto before = Stocks(f);
  f.ui().AddTime();  // too few coins: the shop panel with its list
  ASSERT_TRUE(f.ui().ShopShown());
  f.Seconds(0.4f);
  ASSERT_TRUE(f.PressControl("StarterPackInLevelBuy"));
  ASSERT_TRUE(f.PressControl("PurchaseConfirm"));
  f.Frames(2);
  EXPECT_EQ(Stocks(f), Plus(before, 2));
  EXPECT_EQ(TextOf(f, "BoosterMagnetStock"), std::to_string(before[0] + 2));
  // The open panel must follow the grant as well: no coins before, 600 from the starter pack.
  EXPECT_EQ(f.session().Canvas().Find<eng::Text>("ShopBalance")->text(), "Your balance: 600 coins");
  // A use spends from the new stock, not from the one the button held before.
  f.session().Scene().Get<BoosterManager>()->boosters[1]->SpendOne();
  // Two came in and one was spent, so the stock is one above the start. Had the button counted
  // from its old number, it would be one below.
  EXPECT_EQ(keys::Get(f.store(), keys::kBoosterStock[1]), before[1] + 1);
}

// ---- Control ids ----------------------------------------------------------------------------

void Pressable(const eng::Widget& w, std::vector<std::string>& out) {
  // Hidden widgets are collected too, since nothing here asks whether one is active. That is how
  // the sheets' buttons are found while the sheets are closed.
  if (dynamic_cast<const eng::Selectable*>(&w)) out.push_back(w.name);
  for (const auto& c : w.children()) Pressable(*c, out);
}

TEST(PackIds, EveryControlOfThePacksHasItsOwnId) {
  GameFixture f(OnMenu(5));
  eng::Canvas& canvas = f.session().Canvas();
  std::vector<std::string> names;
  for (const char* root : {"PacksScreen", "ShopList", "Purchase", "PackGranted"})
    Pressable(*canvas.FindByName(root), names);
  const std::set<std::string> unique(names.begin(), names.end());
  // A set keeps each name once, so equal sizes mean that no id was used twice.
  EXPECT_EQ(unique.size(), names.size());
  const std::set<std::string> expected{
      "PacksBack",          "PacksTabShop",          "PacksTabStarter",
      "PacksTabFree",       "CoinsHandfulBuy",       "CoinsBagBuy",
      "CoinsChestBuy",      "BoosterBundleBuy",      "MegaBundleBuy",
      "StarterPackBuy",     "NoAdsPackBuy",          "FreePackWatch",
      "BoosterDealBuy",     "StarterPackInLevelBuy", "CoinsHandfulInLevelBuy",
      "CoinsBagInLevelBuy", "CoinsChestInLevelBuy",  "PurchaseConfirm",
      "PurchaseCancel",     "PackGrantedOk"};
  // The whole set is compared, so a button that is added, renamed or removed fails here until the
  // list above is changed to match.
  EXPECT_EQ(unique, expected);
  // No other control of the game shares one of these ids.
  std::vector<std::string> all;
  Pressable(*canvas.root(), all);
  for (const std::string& id : expected) EXPECT_EQ(std::count(all.begin(), all.end(), id), 1) << id;
}

}  // namespace
}  // namespace tripile::testing
