#pragma once
// The advertising service as the game sees it: an interstitial unit and a rewarded unit. A unit
// says whether an ad is ready, presents it over the game, and loads the next one on request
// without the caller waiting for the result. The rewarded unit tells, through onReward, that an
// ad was watched to the end. Everything happens on the main loop: the service's Update, called
// once per frame, moves loads and showing ads on by the frame time.
#include <functional>

namespace eng {

class AdUnit {
 public:
  virtual ~AdUnit() = default;
  virtual bool IsReady() const = 0;
  // Shows the ready ad over the game. Without one ready (or while another ad shows) it shows
  // nothing: callers ask IsReady first.
  virtual void Present() = 0;
  // Asks for a new ad. A unit already ready, loading or showing ignores it.
  virtual void Load() = 0;
  virtual bool IsShowing() const = 0;

  // Runs when a presented ad has been closed and the game is in view again.
  std::function<void()> onClosed;
};

class RewardedAdUnit : public AdUnit {
 public:
  // Runs once for each ad watched to the end, when it is closed (before onClosed); never for an
  // ad left early.
  std::function<void()> onReward;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual AdUnit& Interstitial() = 0;
  virtual RewardedAdUnit& Rewarded() = 0;
  // Advances loads and the ad on screen by the frame time.
  virtual void Update(float dt) = 0;
};

}  // namespace eng
