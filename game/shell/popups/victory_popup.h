#pragma once
// The popup at the end of a level. In its victory form (vicPop) it grades the win by the share of
// time left with one to three stars, pays the level's coins the moment it shows, and offers to
// double them; its buttons depend on how far the player has come. In its lose form it only grows
// in and shows what the loss costs: "-1" life, or "∞" while lives are unlimited, with a retry and
// a way home.
//
//   VictoryPopup victory(services, &timer, &spawner, /*vicPop=*/true);
//   victory.Build(levelScreen);
//   victory.onNext = [&] { flow.FromGameToGame(); };
//   victory.Show();  // grades, pays, starts the star reveals
#include <array>
#include <functional>
#include <memory>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/shell/popups/star.h"
#include "game/shell/popup_base.h"

namespace eng {
class Button;
class Text;
class Widget;
}  // namespace eng

namespace tripile {

struct Services;

// What the grade of a win reads: whether the level was won, the seconds left and its whole time.
struct WinTime {
  bool won = false;
  int secondsLeft = 0;
  int levelTime = 0;
};

class VictoryPopup : public eng::Behaviour, public ui::PlainPopup {
 public:
  static constexpr float kScaleInSeconds = 0.8f;
  static constexpr float kNoThanksDelay = 2.5f;
  // When each star is revealed, counted from the moment the popup shows.
  static constexpr std::array<float, 3> kStarDelays{1.0f, 1.5f, 2.0f};

  // `winTime` tells, when the popup shows, whether the level was won and in what time.
  VictoryPopup(Services& services, std::function<WinTime()> winTime, bool vicPop);

  // Builds the popup under `parent`, hidden.
  void Build(eng::Widget& parent);
  // Shows the popup and, for a won level, grades the win and pays its coins at once.
  void Show() override;
  // Hides the popup and ends its star and button routines.
  void Hide() override;

  // The doubling offer paid out: the shown coins double, the base coins are paid once more.
  void DoubleMoney();
  // The lose form's life cost: "∞" while lives are unlimited, else "-1".
  void SetLoseText(bool infinite);

  const bool vicPop;

  // The victory form.
  std::array<Star, 3> stars;
  std::shared_ptr<eng::Text> time;             // "42 s"
  std::shared_ptr<eng::Text> earnedMoneyText;  // "15"
  std::shared_ptr<eng::Text> doubleAmount;     // "+15"
  std::shared_ptr<eng::Button> doubleReward;
  std::shared_ptr<eng::Button> noThanks;
  std::shared_ptr<eng::Button> nextLevel;
  std::shared_ptr<eng::Button> continueButton;
  std::shared_ptr<eng::Button> toMenuButton;
  int earnedCoins = 0;
  int baseReward = 0;
  bool rewardDoubled = false;
  // The lose form.
  std::shared_ptr<eng::Text> loseText;
  std::shared_ptr<eng::Button> retryButton;
  std::shared_ptr<eng::Button> homeButton;

  // Set by the screen flow. Victory: next level, continue (after the second win), menu, the
  // doubling offer (a rewarded ad that ends in DoubleMoney) and declining it. Lose: retry, home.
  std::function<void()> onNext, onContinue, onMenu, onDouble, onNoThanks;
  std::function<void()> onRetry, onHome;
  // Told the stars of each win it grades (1 to 3), once the coins are paid.
  std::function<void(int stars)> onGraded;

 private:
  void BuildVictory();
  void BuildLose();
  void Grade();
  // The card is shorter when its lower row of buttons has nothing to show.
  void FitCard();
  eng::Routine StarRoutine(int index, float delay);
  eng::Routine NoThanksRoutine();

  std::function<WinTime()> winTime_;
  ui::CoinAmount coins_;
  ui::CoinAmount doubleChip_;
  std::shared_ptr<eng::Text> loseMessage_;
  eng::Tween scaleIn_;
};

}  // namespace tripile
