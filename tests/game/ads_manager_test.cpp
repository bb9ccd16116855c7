// Interstitial pacing (level index, the 180 s clock, a rewarded ad in the level, "NoAds") and
// the two notices with their rise and fade.
#include <string>

#include <gtest/gtest.h>

#include "engine/ads/local_ad_service.h"
#include "engine/ads/memory_ad_service.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/core/log.h"
#include "engine/store/memory_store.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/data/store_keys.h"
#include "game/events/event_channel.h"
#include "game/events/game_events.h"
#include "game/shell/ads_manager.h"

namespace tripile {
namespace {

// Both the pacing clock and the tweens advance by this step, so durations in the tests come out as
// whole frames: 60 of them make one second.
constexpr float kFrame = 1.0f / 60.0f;

// Members initialise in declaration order, so the store, service, tweens and event channel must
// stay above ads, which is built from them. The constructor body then builds the notices into
// layer. GoogleTest makes a new fixture for each test, so no clock, flag or stored key carries
// over.
class Ads : public ::testing::Test {
 protected:
  Ads() { ads.BuildNotices(layer); }

  // Frames of play: the pacing clock and the tweens.
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame, because plain truncation could drop one when the
    // float quotient lands just short. For example, 0.49 s is 29.4 frames and runs 29.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
      ads.Update(kFrame);
      tweens.Tick(kFrame);
    }
  }
  // Writes the stored index only and raises no LevelStarted, so a rewarded-ad flag that is already
  // set survives this call.
  void Level(int index) { keys::Set(store, keys::kCurrentLevel, index); }

  eng::MemoryStore store;
  eng::MemoryAdService service;
  eng::TweenManager tweens;
  eng::Widget layer;
  EventChannel events;
  AdsManager ads{store, tweens, &service.interstitial, events};
};

// The first fields after the name set up one exit; the last three are what it must leave behind.
struct PacingCase {
  // Becomes part of the generated test name, so it must be unique and free of spaces and
  // punctuation.
  const char* name;
  int level;  // stored "CurrentLevel" at the exit
  float timer;
  bool rewShowed;
  int noAds;
  bool ready;
  int shown;
  int loads;
  float timerAfter;
};

class Pacing : public Ads, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(Pacing, OneExit) {
  const PacingCase& c = GetParam();
  Level(c.level);
  keys::Set(store, keys::kNoAds, c.noAds);
  ads.SetSecondsSinceInterstitial(c.timer);
  if (c.rewShowed) ads.OnRewardedShown();
  service.interstitial.ready = c.ready;
  ads.TryShowInterstitial();
  EXPECT_EQ(service.interstitial.shown, c.shown);
  // Checked apart from shown, so an exit that is blocked, or has no ad ready, must not even try to
  // present.
  EXPECT_EQ(service.interstitial.presents, c.shown);
  EXPECT_EQ(service.interstitial.loads, c.loads);
  // Exact equality works because no frame runs here: the clock is either the value put in or a
  // plain 0.
  EXPECT_EQ(ads.SecondsSinceInterstitial(), c.timerAfter);
}

// The rows split into two kinds of exit without an ad. Level, clock and rewarded-ad refusals leave
// the clock alone, while NoAds or a missing ad reset it to 0. The 180 and 181 rows fix the limit
// as strictly greater than 180.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pacing,
    ::testing::Values(
        // Index 3 won: the stored index is now 4.
        PacingCase{"WonIndex3ClockPast180", 4, 181.0f, false, 0, true, 1, 0, 0.0f},
        PacingCase{"LaterLevel", 30, 500.0f, false, 0, true, 1, 0, 0.0f},
        // Below index 4 the clock is not touched.
        PacingCase{"Index3", 3, 500.0f, false, 0, true, 0, 0, 500.0f},
        PacingCase{"ClockAtExactly180", 4, 180.0f, false, 0, true, 0, 0, 180.0f},
        PacingCase{"ClockBelow180", 4, 100.0f, false, 0, true, 0, 0, 100.0f},
        // A rewarded ad in this level: none, and the clock keeps running.
        PacingCase{"RewardedAdWatched", 4, 400.0f, true, 0, true, 0, 0, 400.0f},
        // Ads off: nothing presented or loaded, yet the clock restarts.
        PacingCase{"NoAds", 4, 400.0f, false, 1, true, 0, 0, 0.0f},
        // None ready: a load, and the clock restarts all the same.
        PacingCase{"NoneReady", 4, 400.0f, false, 0, false, 0, 1, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ads, TheFirstEligibleExitAfterLaunchAttemptsAtOnce) {
  Level(5);
  service.interstitial.ready = true;
  // A new manager starts at exactly 180, which is not yet enough; this single frame takes it past
  // the limit.
  Run(kFrame);
  ads.TryShowInterstitial();
  EXPECT_EQ(service.interstitial.shown, 1);
  service.interstitial.Finish(true);
  // The next one a full gap of play later.
  service.interstitial.ready = true;
  // The clock went back to 0 at the first ad, so 179 s is still too early. The 1.5 s below brings
  // it to about 180.5, a margin that absorbs rounding over more than ten thousand small additions.
  Run(179.0f);
  ads.TryShowInterstitial();
  EXPECT_EQ(service.interstitial.shown, 1);
  Run(1.5f);
  ads.TryShowInterstitial();
  EXPECT_EQ(service.interstitial.shown, 2);
}

TEST_F(Ads, WithNoAdsEveryEligibleExitRestartsTheClockAndNothingIsShownOrLoaded) {
  Level(8);
  keys::Set(store, keys::kNoAds, 1);
  service.interstitial.ready = true;
  for (int exit = 0; exit < 3; ++exit) {
    // Each round has to pass 180 by itself, since the exit before it put the clock back to 0.
    Run(181.0f);
    ads.TryShowInterstitial();
    EXPECT_EQ(ads.SecondsSinceInterstitial(), 0.0f);
  }
  EXPECT_EQ(service.interstitial.presents, 0);
  EXPECT_EQ(service.interstitial.loads, 0);
}

TEST_F(Ads, WithTheLocalServiceAnEligibleExitPutsTheAdCardOnScreen) {
  for (const bool filled : {true, false}) {
    SCOPED_TRACE(filled);
    eng::Canvas canvas;
    eng::Random random(1);
    eng::LocalAdSettings settings;
    settings.fill = filled ? eng::AdFill::Always() : eng::AdFill::Never();
    eng::LocalAdService local(canvas, random, settings);
    // A fresh manager per pass starts its own clock at 180. It is declared after the local service
    // whose interstitial it points to, so it is destroyed first.
    AdsManager paced(store, tweens, &local.Interstitial(), events);
    Level(4);
    // 90 frames, or 1.5 s, lift the clock over the limit and step the local service before the
    // exit.
    for (int i = 0; i < 90; ++i) {
      paced.Update(kFrame);
      local.Update(kFrame);
    }
    paced.TryShowInterstitial();
    EXPECT_EQ(canvas.FindByName("AdCard") != nullptr, filled);
    EXPECT_EQ(local.Interstitial().IsShowing(), filled);
    // Holds for both passes: the clock restarts whether or not an ad was filled.
    EXPECT_EQ(paced.SecondsSinceInterstitial(), 0.0f);
  }
}

TEST_F(Ads, WithoutAnAdUnitThePacingStillRuns) {
  // A null interstitial is a valid argument, and an eligible exit must still reset the clock.
  AdsManager bare(store, tweens, nullptr, events);
  Level(4);
  bare.SetSecondsSinceInterstitial(200.0f);
  bare.TryShowInterstitial();
  EXPECT_EQ(bare.SecondsSinceInterstitial(), 0.0f);
}

TEST_F(Ads, ARunStartsAGapPastAndALevelStartForgetsTheRewardedAd) {
  EXPECT_EQ(ads.SecondsSinceInterstitial(), 180.0f);
  ads.OnRewardedShown();
  Level(6);
  ads.SetSecondsSinceInterstitial(400.0f);
  ads.TryShowInterstitial();
  EXPECT_EQ(service.interstitial.presents, 0);
  // The manager hears this through the shared channel and drops its rewarded flag. The refused
  // exit left the clock at 400, so the next attempt can present without more play.
  events.Raise(events::LevelStarted{6, false});
  EXPECT_FALSE(ads.RewardedShownThisLevel());
  service.interstitial.ready = true;
  ads.TryShowInterstitial();
  EXPECT_EQ(service.interstitial.presents, 1);
}

// A rising notice moves towards negative y, so the sign is flipped to give a positive height.
float Height(const eng::Text& t) { return -t.anchoredPosition().y; }

TEST_F(Ads, ANoticeRisesFromTheCentreFadesAndHides) {
  // Left somewhere else by a previous showing: it starts again at the centre, opaque white.
  ads.noAds->SetAnchoredPosition({30.0f, -70.0f});
  ads.noAds->SetColor({0.2f, 0.2f, 0.2f, 0.1f});
  ads.ShowNotice(AdsManager::kNoticeNoAds);
  const eng::Text& t = *ads.noAds;
  EXPECT_TRUE(t.active);
  EXPECT_FALSE(ads.notEnoughCoins->active);
  EXPECT_EQ(t.anchoredPosition(), eng::Vec2(0.0f));
  EXPECT_EQ(t.rect.anchorMin, eng::Vec2(0.5f));
  EXPECT_EQ(t.color(), eng::Color(1.0f));
  Run(0.5f);
  // Halfway through the one-second run, OutQuad gives 0.75, so the height is about 75. InQuad
  // gives 0.25, so alpha is about 0.75: the notice rises quickly at first and fades mostly near
  // the end.
  EXPECT_NEAR(Height(t), 100.0f * eng::Evaluate(eng::Ease::OutQuad, 0.5f), 0.5f);
  EXPECT_NEAR(t.color().a, 1.0f - eng::Evaluate(eng::Ease::InQuad, 0.5f), 0.01f);
  EXPECT_EQ(t.anchoredPosition().x, 0.0f);
  // 29 more frames make 59, one short of the full second, so the notice must still be up. The next
  // 3 frames carry it past the end.
  Run(0.49f);
  EXPECT_TRUE(t.active);
  Run(0.05f);
  EXPECT_FALSE(t.active);
  EXPECT_FLOAT_EQ(Height(t), 100.0f);
  EXPECT_FLOAT_EQ(t.color().a, 0.0f);
}

TEST_F(Ads, ANewNoticeStopsTheRisingOneWhereItIs) {
  ads.ShowNotice(AdsManager::kNoticeNoAds);
  Run(0.3f);
  const float height = Height(*ads.noAds);
  const float alpha = ads.noAds->color().a;
  // These two guards prove the notice was caught in mid-flight, at a height near 51 and alpha near
  // 0.91. Otherwise the unchanged values checked later would show nothing.
  ASSERT_GT(height, 10.0f);
  ASSERT_LT(alpha, 1.0f);
  ads.ShowNotice(AdsManager::kNoticeNotEnoughCoins);
  EXPECT_TRUE(ads.notEnoughCoins->active);
  Run(2.0f);
  // The stopped one stays visible at its place and transparency; the new one ran its course.
  EXPECT_TRUE(ads.noAds->active);
  // Compared exactly, since no tween may touch the stopped notice during the 2 s that follow.
  EXPECT_EQ(Height(*ads.noAds), height);
  EXPECT_EQ(ads.noAds->color().a, alpha);
  EXPECT_FALSE(ads.notEnoughCoins->active);
  EXPECT_FLOAT_EQ(Height(*ads.notEnoughCoins), 100.0f);
}

TEST_F(Ads, TheSameNoticeAgainStartsOverFromTheCentre) {
  ads.ShowNotice(AdsManager::kNoticeNoAds);
  Run(0.6f);
  ads.ShowNotice(AdsManager::kNoticeNoAds);
  // The restart takes effect inside ShowNotice itself, before any frame runs.
  EXPECT_EQ(Height(*ads.noAds), 0.0f);
  EXPECT_EQ(ads.noAds->color().a, 1.0f);
  // Now 1.2 s after the first showing but only 0.6 s into the second.
  Run(0.6f);
  // Still up: the first showing's completion was dropped with it.
  EXPECT_TRUE(ads.noAds->active);
  Run(0.5f);
  EXPECT_FALSE(ads.noAds->active);
}

TEST_F(Ads, AnUnknownNoticeKindIsLoggedAndShowsNothing) {
  // Must exist before the call below so that it catches the warning.
  eng::log::Capture log;
  ads.ShowNotice(7);
  EXPECT_FALSE(ads.noAds->active);
  EXPECT_FALSE(ads.notEnoughCoins->active);
  EXPECT_TRUE(log.ContainsSubstring(eng::log::Level::Warning, "no notice of kind 7"));
}

}  // namespace
}  // namespace tripile
