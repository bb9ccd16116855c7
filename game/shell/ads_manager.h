#pragma once
// Ad pacing and the game's short notices. An interstitial may show when the player leaves a
// level, from the stored level index 4 on, at most once per 180 s of running time, and never
// right after a rewarded ad; "NoAds" = 1 switches interstitials off. The notices (no ad
// available, not enough coins, progress that cannot be saved) rise from the centre of the screen
// and fade out over a second.
//
// The lead's wiring: Update every frame (the clock runs on frame time); TryShowInterstitial when
// a level is left for the next level or the menu; ShowNotice from the rewarded offers, the
// shop and the screen flow (which watches whether the store can save). The notice texts are
// BuildNotices' or the screens' own, on a full-screen layer.
#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/store/key_value_store.h"
#include "engine/tween/tween.h"
#include "game/events/event_channel.h"

namespace eng {
class AdUnit;
class Text;
class Widget;
}  // namespace eng

namespace tripile {

class AdsManager : public eng::Behaviour {
 public:
  static constexpr float kInterstitialGap = 180.0f;
  static constexpr int kFirstLevelWithInterstitials = 4;
  static constexpr float kNoticeRise = 100.0f;  // canvas pixels above the centre
  static constexpr float kNoticeSeconds = 1.0f;
  static constexpr int kNoticeNotEnoughCoins = 0;
  static constexpr int kNoticeNoAds = 1;
  static constexpr int kNoticeCannotSave = 2;

  // `interstitial` may be null: there is then no ad to show, and the pacing runs as usual. It
  // hears every level start, which clears the rewarded ad's mark.
  AdsManager(const eng::KeyValueStore& store, eng::TweenManager& tweens, eng::AdUnit* interstitial,
             EventChannel& events);

  // Seconds of play since the last interstitial attempt; 180 at the start of a run, so the first
  // eligible exit attempts one at once.
  float SecondsSinceInterstitial() const { return sinceInterstitial_; }
  void SetSecondsSinceInterstitial(float seconds) { sinceInterstitial_ = seconds; }
  // A rewarded ad was presented since the last level start: the next exit shows no
  // interstitial.
  bool RewardedShownThisLevel() const { return rewardedShown_; }
  void OnRewardedShown() { rewardedShown_ = true; }

  eng::AdUnit* interAdObject;                 // the interstitial unit
  std::shared_ptr<eng::Text> noAds;           // the notice that no ad is available
  std::shared_ptr<eng::Text> notEnoughCoins;  // the notice that coins are lacking
  std::shared_ptr<eng::Text> cannotSave;      // the notice that progress cannot be saved
  eng::Tween noticeRise;
  eng::Tween noticeFade;

  void Update(float dt) override;

  void TryShowInterstitial();
  // Kind 1: no ad available; kind 0: not enough coins; kind 2: progress cannot be saved.
  void ShowNotice(int kind);
  void FlashNotice(const std::shared_ptr<eng::Text>& text);

  // Makes the notices, hidden, as children of `parent` (a layer that fills the screen and lies
  // over the screens), named "NoAdsNotice", "NotEnoughCoinsNotice" and "CannotSaveNotice".
  void BuildNotices(eng::Widget& parent, const std::string& noAdsText = "No ad available",
                    const std::string& notEnoughCoinsText = "Not enough coins",
                    const std::string& cannotSaveText = "Progress cannot be saved");

 private:
  const eng::KeyValueStore& store_;
  eng::TweenManager& tweens_;
  float sinceInterstitial_ = kInterstitialGap;
  bool rewardedShown_ = false;
  Subscription levelStarted_;
};

}  // namespace tripile
