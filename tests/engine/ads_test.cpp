// The local ad service: the fill setting, loads in game time, the full-screen card with its
// countdown and close button, and the reward only for an ad watched to the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ads/local_ad_service.h"
#include "engine/ads/memory_ad_service.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

using eng::log::Level;

struct FillCase {
  const char* text;
  bool ok;
  eng::AdFill::Mode mode;
  // Compared in each accepted case, so "always" has to carry 1 and "never" 0. For a rejected text
  // neither mode nor rate is read.
  float rate;
};

TEST(AdFill, ReadsAlwaysNeverOrARate) {
  using M = eng::AdFill::Mode;
  const FillCase cases[] = {
      {"always", true, M::Always, 1.0f}, {"NEVER", true, M::Never, 0.0f},
      {"0.5", true, M::Rate, 0.5f},      {"0", true, M::Rate, 0.0f},
      {"1", true, M::Rate, 1.0f},        {"0.25", true, M::Rate, 0.25f},
      {"", false, M::Rate, 0.0f},        {"1.5", false, M::Rate, 0.0f},
      {"-0.1", false, M::Rate, 0.0f},    {"half", false, M::Rate, 0.0f},
      {"0.5x", false, M::Rate, 0.0f},    {"nan", false, M::Rate, 0.0f},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.text);
    const eng::AdFillParse p = eng::ParseAdFill(c.text);
    // Fatal, since the branch below dereferences the optional.
    ASSERT_EQ(p.fill.has_value(), c.ok) << p.error;
    if (c.ok) {
      EXPECT_EQ(p.fill->mode, c.mode);
      EXPECT_EQ(p.fill->rate, c.rate);
      EXPECT_TRUE(p.error.empty());
    } else {
      // The message has to repeat the text in quotes, so an empty setting shows up as "".
      EXPECT_NE(p.error.find(std::string("\"") + c.text + "\""), std::string::npos) << p.error;
      EXPECT_NE(p.error.find("\"always\", \"never\" or a rate from 0 to 1"), std::string::npos);
    }
  }
}

class LocalAds : public ::testing::Test {
 protected:
  // ads takes canvas and random, which are declared before it and so exist first. The callbacks of
  // both units write into one list, which lets a test check their order as well as their number.
  explicit LocalAds(eng::AdFill fill = eng::AdFill::Always())
      : ads(canvas, random, Settings(fill)) {
    ads.Rewarded().onReward = [this] { events.push_back("reward"); };
    ads.Rewarded().onClosed = [this] { events.push_back("rewarded closed"); };
    ads.Interstitial().onClosed = [this] { events.push_back("interstitial closed"); };
  }
  static eng::LocalAdSettings Settings(eng::AdFill fill) {
    eng::LocalAdSettings s;
    s.fill = fill;
    return s;
  }
  // Advances in steps of 1/60 s, with the count rounded to the nearest step: 1.1 s gives 66
  // updates. Plain truncation could lose the last step to float error.
  void Run(float seconds) {
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) ads.Update(dt);
  }
  // A tap through the canvas, as a player's finger.
  bool Tap(const eng::Widget& w) {
    // The result tells whether the canvas took the press, not that w itself got it: during a
    // countdown the card takes it in place of the inactive button.
    const eng::Vec2 p = canvas.WidgetRectOnScreen(w).Center();
    const bool taken = canvas.PointerDown(p);
    canvas.PointerUp(p);
    return taken;
  }
  // Call this while a card is up, as the found widget is dereferenced directly.
  std::string CountdownText() const { return canvas.Find<eng::Text>("AdCountdown")->text(); }
  std::string Message() const { return canvas.Find<eng::Text>("AdMessage")->text(); }

  eng::Canvas canvas;
  eng::Random random{42};
  eng::log::Capture log;
  eng::LocalAdService ads;
  std::vector<std::string> events;
};

TEST_F(LocalAds, BothUnitsLoadInGameTimeAtCreation) {
  EXPECT_FALSE(ads.Interstitial().IsReady());
  EXPECT_FALSE(ads.Rewarded().IsReady());
  // Nothing is ready after 0.9 s and both are after 1.1 s, which brackets the load time without
  // depending on the exact step.
  Run(0.9f);
  EXPECT_FALSE(ads.Rewarded().IsReady());
  Run(0.2f);
  EXPECT_TRUE(ads.Interstitial().IsReady());
  EXPECT_TRUE(ads.Rewarded().IsReady());
  EXPECT_EQ(ads.Card(), nullptr);
  EXPECT_EQ(canvas.FindByName("AdCard"), nullptr);
}

TEST_F(LocalAds, ARewardedAdPaysWhenClosedAfterItsCountdown) {
  Run(1.1f);
  ads.Rewarded().Present();
  ASSERT_TRUE(ads.Rewarded().IsShowing());
  EXPECT_FALSE(ads.Rewarded().IsReady());
  const auto card = canvas.FindByName("AdCard");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(canvas.root()->children().back(), card);  // over every screen
  EXPECT_EQ(canvas.Find<eng::Text>("AdTitle")->text(), "Advertisement");
  EXPECT_EQ(CountdownText(), "5");
  EXPECT_FALSE(ads.CloseButton()->active);

  // Taps during the countdown land on the card and do nothing.
  EXPECT_TRUE(Tap(*ads.CloseButton()));
  // With 0.1 s of the 5 left the text still reads 1, so the remaining seconds are rounded up.
  Run(4.9f);
  EXPECT_EQ(CountdownText(), "1");
  EXPECT_FALSE(ads.CloseButton()->active);
  EXPECT_TRUE(events.empty());

  Run(0.2f);
  EXPECT_TRUE(ads.CloseButton()->active);
  EXPECT_FALSE(canvas.FindByName("AdCountdown")->active);
  EXPECT_EQ(Message(), "Reward earned!");
  EXPECT_TRUE(events.empty());  // paid on close, not before

  EXPECT_TRUE(Tap(*ads.CloseButton()));
  // The reward comes before the close notice, so a handler for closing can already count on it.
  EXPECT_EQ(events, (std::vector<std::string>{"reward", "rewarded closed"}));
  EXPECT_FALSE(ads.Rewarded().IsShowing());
  EXPECT_EQ(canvas.FindByName("AdCard"), nullptr);
  // The next one loads by itself.
  EXPECT_FALSE(ads.Rewarded().IsReady());
  Run(1.1f);
  EXPECT_TRUE(ads.Rewarded().IsReady());
}

TEST_F(LocalAds, AnInterstitialClosesAfterItsShorterCountdownWithoutReward) {
  Run(1.1f);
  ads.Interstitial().Present();
  ASSERT_TRUE(ads.Interstitial().IsShowing());
  EXPECT_EQ(CountdownText(), "3");
  EXPECT_EQ(Message(), "A short break. The game goes on in a moment.");
  Run(3.05f);
  ASSERT_TRUE(ads.CloseButton()->active);
  ads.CloseButton()->Click();
  EXPECT_EQ(events, std::vector<std::string>{"interstitial closed"});
  EXPECT_FALSE(ads.Interstitial().IsShowing());
  Run(1.1f);
  EXPECT_TRUE(ads.Interstitial().IsReady());
}

TEST_F(LocalAds, OnlyOneAdShowsAtATimeAndNoneWithoutALoadedOne) {
  // Runs before any update, so no load has finished and Present only leaves a warning.
  ads.Rewarded().Present();
  EXPECT_FALSE(ads.Rewarded().IsShowing());
  EXPECT_TRUE(log.ContainsSubstring(Level::Warning, "No ad is ready"));
  Run(1.1f);
  ads.Interstitial().Present();
  ads.Rewarded().Present();
  EXPECT_TRUE(ads.Interstitial().IsShowing());
  EXPECT_FALSE(ads.Rewarded().IsShowing());
  EXPECT_TRUE(ads.Rewarded().IsReady());  // kept for later
  EXPECT_TRUE(log.ContainsSubstring(Level::Warning, "already on screen"));
}

class NeverFilled : public LocalAds {
 protected:
  NeverFilled() : LocalAds(eng::AdFill::Never()) {}
};

TEST_F(NeverFilled, NoAdIsEverReadyAndTheRewardedUnitKeepsTrying) {
  Run(120.0f);
  EXPECT_FALSE(ads.Interstitial().IsReady());
  EXPECT_FALSE(ads.Rewarded().IsReady());
  // Filling again: the rewarded unit finds an ad at its next retry (every 30 s), the
  // interstitial only when it is asked to load.
  ads.SetFill(eng::AdFill::Always());
  // A retry can be up to 30 s away and the load takes about 1 s more, so 31.1 s covers the longest
  // wait.
  Run(31.1f);
  EXPECT_TRUE(ads.Rewarded().IsReady());
  // Still empty after the same wait, which shows that this unit doesn't retry by itself.
  EXPECT_FALSE(ads.Interstitial().IsReady());
  ads.Interstitial().Load();
  Run(1.1f);
  EXPECT_TRUE(ads.Interstitial().IsReady());
}

// How many of `loads` interstitial loads found an ad, in order.
std::vector<bool> Fills(float rate, std::uint64_t seed, int loads) {
  eng::Canvas canvas;
  eng::Random random(seed);
  eng::LocalAdSettings s;
  s.fill = eng::AdFill::Rate(rate);
  // Without load time one Update(0) settles a load, so each round of the loop below sees the
  // result of exactly one.
  s.loadSeconds = 0.0f;
  eng::LocalAdService ads(canvas, random, s);
  std::vector<bool> out;
  ads.Update(0.0f);
  for (int i = 0; i < loads; ++i) {
    out.push_back(ads.Interstitial().IsReady());
    // Either branch leads to one new load: closing a shown ad starts it, while after an empty load
    // it has to be asked for. The step of 10 s outlasts the countdown, so the close button is
    // active when clicked.
    if (ads.Interstitial().IsReady()) {
      ads.Interstitial().Present();
      ads.Update(10.0f);
      ads.CloseButton()->Click();
    } else {
      ads.Interstitial().Load();
    }
    ads.Update(0.0f);
  }
  return out;
}

TEST(LocalAdFill, ARateFillsThatShareOfLoadsRepeatablyForOneSeed) {
  const auto a = Fills(0.3f, 9, 1000);
  EXPECT_EQ(a, Fills(0.3f, 9, 1000));
  // A second seed has to give another sequence; otherwise the equality above would also hold for a
  // fill that ignores the seed.
  EXPECT_NE(a, Fills(0.3f, 10, 1000));
  const auto filled = std::count(a.begin(), a.end(), true);
  // About 300 are expected, with a standard deviation of about 14.5, so the limits lie more than
  // three deviations out. With a fixed seed the count doesn't vary between runs.
  EXPECT_GT(filled, 250);
  EXPECT_LT(filled, 350);
  const auto none = Fills(0.0f, 9, 50);
  EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
}

TEST(MemoryAds, CountsCallsAndRewardsOnlyAWatchedAd) {
  eng::MemoryAdService ads;
  int rewards = 0, closes = 0;
  ads.rewarded.onReward = [&] { ++rewards; };
  ads.rewarded.onClosed = [&] { ++closes; };
  ads.rewarded.Present();
  // presents counts the calls and shown the ads that opened: with no ad ready the first rises and
  // the second stays at 0.
  EXPECT_EQ(ads.rewarded.presents, 1);
  EXPECT_EQ(ads.rewarded.shown, 0);
  ads.rewarded.ready = true;
  ads.rewarded.Present();
  EXPECT_TRUE(ads.rewarded.IsShowing());
  // The argument says whether the ad was watched to the end. Closing is reported either way, the
  // reward only for true.
  ads.rewarded.Finish(false);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closes, 1);
  ads.rewarded.ready = true;
  ads.rewarded.Present();
  ads.rewarded.Finish(true);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 2);
  // Present was called three times, but the first call had no ad ready.
  EXPECT_EQ(ads.rewarded.shown, 2);
}

}  // namespace
