#pragma once
// The ad service of the desktop game, which has no ad network: an ad is a full-screen card on
// the canvas ("Advertisement"), with a countdown in game time and then a close button. A
// rewarded ad pays its reward when it is closed after the countdown; the close button only
// appears then, so every rewarded ad that is closed was watched to the end.
//
// How often an ad is available is a setting: each load succeeds with the fill rate, drawn from
// the given generator, or always, or never (these two draw nothing). A load takes loadSeconds of
// game time. Both units load at creation and again after each ad is closed; a rewarded load that
// found no ad is retried after retrySeconds, while the interstitial waits for the next Load.
//
// Controls carry stable names: "AdCard" (the full-screen card, taking every tap), "AdTitle",
// "AdMessage", "AdCountdown", "AdProgress" and "AdClose".
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ads/ad_service.h"

namespace eng {

class Canvas;
class Random;
class Widget;
class Text;
class Button;
class UiImage;

struct AdFill {
  enum class Mode { Rate, Always, Never };
  Mode mode = Mode::Rate;
  float rate = 0.8f;  // 0..1, for Mode::Rate

  static AdFill Always() { return {Mode::Always, 1.0f}; }
  static AdFill Never() { return {Mode::Never, 0.0f}; }
  static AdFill Rate(float r) { return {Mode::Rate, r}; }
};

// "always", "never", or a rate from 0 to 1 such as "0.5"; otherwise an error message.
struct AdFillParse {
  std::optional<AdFill> fill;
  std::string error;
};
AdFillParse ParseAdFill(std::string_view text);

struct LocalAdSettings {
  AdFill fill;
  float loadSeconds = 1.0f;
  float retrySeconds = 30.0f;
  float interstitialSeconds = 3.0f;  // the countdown before the close button
  float rewardedSeconds = 5.0f;
};

// The card's texts, in English unless the game gives its own.
struct AdCardTexts {
  std::string title = "Advertisement";
  std::string interstitialMessage = "A short break. The game goes on in a moment.";
  std::string rewardedMessage = "Watch to the end to get your reward.";
  std::string rewardEarned = "Reward earned!";
  std::string close = "Close";
};

class LocalAdService final : public AdService {
 public:
  LocalAdService(Canvas& canvas, Random& random, LocalAdSettings settings = {},
                 AdCardTexts texts = {});
  ~LocalAdService() override;
  LocalAdService(const LocalAdService&) = delete;
  LocalAdService& operator=(const LocalAdService&) = delete;

  AdUnit& Interstitial() override;
  RewardedAdUnit& Rewarded() override;
  void Update(float dt) override;

  const LocalAdSettings& settings() const { return settings_; }
  // Takes effect from the next load.
  void SetFill(AdFill fill) { settings_.fill = fill; }
  // The card while an ad shows, else null.
  std::shared_ptr<Widget> Card() const;
  std::shared_ptr<Button> CloseButton() const;
  // Game seconds left before the close button shows; 0 when none is shown.
  float CountdownLeft() const;

 private:
  class Unit;
  class InterstitialUnit;
  class RewardedUnit;
  friend class Unit;

  bool DrawFill();
  void Show(Unit& unit, float seconds, const std::string& message);
  void UpdateCard(float dt);
  void CloseCard();
  void BuildCard();

  Canvas& canvas_;
  Random& random_;
  LocalAdSettings settings_;
  AdCardTexts texts_;
  std::unique_ptr<InterstitialUnit> interstitial_;
  std::unique_ptr<RewardedUnit> rewarded_;

  Unit* showing_ = nullptr;
  float countdown_ = 0.0f;
  float countdownLength_ = 0.0f;
  std::shared_ptr<Widget> card_;
  std::shared_ptr<Text> message_;
  std::shared_ptr<Text> countdownText_;
  std::shared_ptr<UiImage> progress_;
  std::shared_ptr<Button> close_;
};

}  // namespace eng
