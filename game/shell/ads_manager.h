#pragma once
// Ad pacing. For now it holds the two flags that the level flow shares with it; the interstitial
// and rewarded units join it with the ad service.
namespace tripile {

class AdsManager {
 public:
  // Seconds of play since the last interstitial attempt.
  static float timer;
  // A rewarded ad was presented since the last level start; cleared by the spawner.
  static bool rewShowed;
};

}  // namespace tripile
