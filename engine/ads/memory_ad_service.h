#pragma once
// An ad service for tests: nothing is drawn and nothing loads by itself. A test sets whether an
// ad is ready, counts the calls, and ends a showing ad by hand, watched to the end or not.
#include "engine/ads/ad_service.h"

namespace eng {

class MemoryAdUnit final : public RewardedAdUnit {
 public:
  bool IsReady() const override { return ready; }
  // Counts every call; shows (and uses up the ready ad) only when one is ready.
  void Present() override;
  void Load() override { ++loads; }
  bool IsShowing() const override { return showing; }
  // Closes the showing ad; a watched rewarded ad runs onReward first.
  void Finish(bool watched);

  bool ready = false;
  bool showing = false;
  int presents = 0;  // calls of Present
  int shown = 0;     // ads actually shown
  int loads = 0;
};

class MemoryAdService final : public AdService {
 public:
  AdUnit& Interstitial() override { return interstitial; }
  RewardedAdUnit& Rewarded() override { return rewarded; }
  void Update(float /*dt*/) override {}

  MemoryAdUnit interstitial;
  MemoryAdUnit rewarded;
};

}  // namespace eng
