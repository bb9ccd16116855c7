#pragma once
// The daily reward: once per calendar day (the device's local days) its panel opens with the
// seven days of the streak, today's marked, and the player takes today's reward. The streak keeps
// seven positions and starts over when a day is missed.
//
// The daily check runs once per app start, 0.5 s after it:
//   1. "date_last_1" holds local midnight of the day of the last showing (form C). Elapsed is now
//      (local) minus that midnight: below 24 h nothing is shown; 48 h or more deletes
//      "date_last_1" and "daily_bonus_1" (the streak starts over); else the panel is due.
//   2. Showing: today's midnight goes to "date_last_1", the position p is read from
//      "daily_bonus_1" (missing: 0), the panel shows day p + 1, and (p + 1) mod 7 is stored.
// A date that cannot be read leaves the reward due (one warning; the streak is kept). A stored
// midnight after today's (the clock was set back) is brought back to today's midnight with a
// warning: nothing shows today and the reward is due again from the next midnight, so it cannot
// stay locked until the clock catches up.
// While a level is being played (the first two levels open without the menu) the showing waits
// for the menu, so a level's countdown never runs under the panel.
#include <array>
#include <memory>
#include <span>

#include "engine/scene/behaviour.h"
#include "game/rewards/reward_type.h"

namespace eng {
class Container;
class Widget;
}  // namespace eng

namespace tripile {

class BoosterManager;
class DailyPanel;
class UIManager;
struct Services;

// One day of the streak: one award, or two (the second None when there is one).
struct DailyDay {
  std::array<Award, 2> awards;
};

class DailyReward : public eng::Behaviour {
 public:
  static constexpr float kCheckDelay = 0.5f;
  static constexpr int kStreakDays = 7;

  explicit DailyReward(Services& services);
  ~DailyReward() override;
  void Inject(const eng::Container& c);
  // Starts the daily check: it runs 0.5 s of game time later. The wait is counted on the frame
  // clock by Update rather than in a routine: the check belongs to the app's start, not to the
  // level that may be on screen meanwhile.
  void Start() override;
  void Update(float dt) override;
  // The panel under `layer` (the screen flow's popups), hidden.
  void Build(eng::Widget& layer);

  UIManager* uiManager = nullptr;
  BoosterManager* boosterManager = nullptr;

  // The rewards of the seven days, growing over the week.
  static std::span<const DailyDay> Days();

  // The daily check without its wait: shows now, or once the menu is up.
  void Check();
  // The screen flow: the menu is on screen now; a showing that waited for it happens.
  void OnMenuShown();
  // Take: credits the shown day's reward and closes the panel.
  void Claim();

  // The position shown now (0 to 6), or -1 while the panel is closed.
  int ShownDay() const { return shownDay_; }
  bool Pending() const { return pending_; }
  bool PanelShown() const;
  // `DailyReards`: the panel.
  DailyPanel* DailyReards() const { return panel_.get(); }

 private:
  bool MenuOnScreen() const;
  void Show();

  Services& services_;
  std::unique_ptr<DailyPanel> panel_;
  double checkAt_ = -1.0;  // frame-clock time of the check; negative once it has run
  int shownDay_ = -1;
  bool pending_ = false;
};

}  // namespace tripile
