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

  // The class-wide state back to its value at the start of a run (see game/scene/shared_state.h).
  static void ResetShared();
};

}  // namespace tripile
