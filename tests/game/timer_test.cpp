// The level countdown in the whole headless scene: whole-second ticks, the failure one second
// after zero with the add-time offer, stop and resume, the win that stops it, and the rescue.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/collect/countdown_presenter.h"
#include "game/level/level_controller.h"
#include "game/play/selectable_object.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Countdown : public ::testing::Test {
 protected:
  GameFixture f{{.level = 3}};

  // Replaces the level's own countdown with one of `seconds`, as the spawner starts it.
  void Restart(int seconds) {
    f.level().SetLevelTime(seconds);
    f.level().StartCountdown(seconds);
  }

  int Failures() {
    int n = 0;
    for (const std::string& e : f.Events(eng::AnalyticsCall::Service::Params))
      n += e == "Level_Failed";
    return n;
  }

  // Runs frames until `seconds` have passed since `from`.
  void RunTo(double from, double seconds) {
    while (GameTime(f) - from < seconds - 1e-6) f.Frames(1);
  }
  // Three frames either side of a tick.
  static constexpr double kBefore = -3.0 * kFrame;
  static constexpr double kAfter = 3.0 * kFrame;
};

struct CountCase {
  int seconds;
  int shownFrom;  // what the text shows at the start
};

class CountdownRun : public Countdown, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountdownRun, ShowsEverySecondDownToZeroAndFailsOneSecondLater) {
  const CountCase& c = GetParam();
  const double start = GameTime(f);
  Restart(c.seconds);
  EXPECT_EQ(f.countdown().Text(), std::to_string(c.shownFrom));
  EXPECT_EQ(f.ui().CountdownText(), f.countdown().Text());
  // Each tick on time, measured from the start, so a drift of the ticks adds up and shows.
  for (int k = 1; k <= c.shownFrom; ++k) {
    RunTo(start, k + kBefore);
    ASSERT_EQ(f.countdown().Text(), std::to_string(c.shownFrom - k + 1)) << "before second " << k;
    RunTo(start, k + kAfter);
    ASSERT_EQ(f.countdown().Text(), std::to_string(c.shownFrom - k)) << "after second " << k;
    ASSERT_EQ(f.view().SecondsLeft(), c.shownFrom - k);
  }
  // "0" stands for a whole second, then the level is lost with the add-time offer.
  const double end = c.shownFrom + 1.0;
  RunTo(start, end + kBefore);
  EXPECT_EQ(f.countdown().Text(), "0");
  EXPECT_EQ(Failures(), 0);
  EXPECT_FALSE(f.ui().RescueShown());
  RunTo(start, end + kAfter);
  // The pill keeps showing "0" while the add-time offer is open.
  EXPECT_EQ(f.countdown().Text(), "0");
  EXPECT_EQ(f.ui().CountdownText(), "0");
  EXPECT_EQ(Failures(), 1);
  EXPECT_TRUE(f.ui().RescueShown());
  EXPECT_EQ(f.ui().RescueOffer(), 0);
  EXPECT_TRUE(f.view().TouchBlocked());
  EXPECT_FALSE(f.countdown().IsRunning());
  f.Seconds(2.0f);
  EXPECT_EQ(Failures(), 1);
}

INSTANTIATE_TEST_SUITE_P(Lengths, CountdownRun,
                         ::testing::Values(CountCase{90, 90}, CountCase{1, 1}, CountCase{0, 0},
                                           CountCase{-3, 0}));

TEST_F(Countdown, AWinInTheFirstSecondKeepsTheFullTime) {
  const int full = f.view().LevelTime();
  ASSERT_GT(full, 1);
  EXPECT_EQ(f.countdown().Text(), std::to_string(full));
  // Everything but one triple leaves the field the way the magnet takes objects; the triple is
  // then played into the bar and the last landing wins.
  const std::string type = f.Field().front()->objectType;
  auto left = RestingObjects(f, type);
  left.resize(3);
  for (SelectableObject* o : std::vector<SelectableObject*>(f.Field()))
    if (std::find(left.begin(), left.end(), o) == left.end()) f.level().RemoveFromField(*o, false);
  for (SelectableObject* o : left) f.level().SendToBar(*o);
  ASSERT_TRUE(f.RunUntil([&] { return f.Field().empty(); }, 0.9f));
  EXPECT_EQ(f.view().SecondsLeft(), full);
  EXPECT_FALSE(f.countdown().IsRunning());
  f.Seconds(3.0f);
  EXPECT_EQ(f.view().SecondsLeft(), full);
  EXPECT_EQ(f.countdown().Text(), std::to_string(full));
  EXPECT_TRUE(f.ui().VictoryShown());
  EXPECT_EQ(Failures(), 0);
}

TEST_F(Countdown, StoppedAtFortyTwoAndResumedShowsFortyTwoAgainThenTicksAFullSecondLater) {
  Restart(50);
  f.Seconds(8.5f);
  ASSERT_EQ(f.countdown().Text(), "42");
  f.level().StopCountdown();
  EXPECT_FALSE(f.countdown().IsRunning());
  f.Seconds(10.0f);
  EXPECT_EQ(f.countdown().Text(), "42");
  EXPECT_EQ(f.view().SecondsLeft(), 42);

  const double resumed = GameTime(f);
  f.level().ResumeCountdown();
  EXPECT_EQ(f.countdown().Text(), "42");
  RunTo(resumed, 1.0 + kBefore);
  EXPECT_EQ(f.countdown().Text(), "42");
  RunTo(resumed, 1.0 + kAfter);
  EXPECT_EQ(f.countdown().Text(), "41");
}

TEST_F(Countdown, TakingTheAddTimeOfferRestartsAtSixty) {
  Restart(2);
  f.Seconds(3.0f + 3.0f * kFrame);
  ASSERT_TRUE(f.ui().RescueShown());
  ASSERT_EQ(f.ui().RescueOffer(), 0);
  ASSERT_TRUE(f.PressControl("RescuePay"));
  EXPECT_FALSE(f.ui().RescueShown());
  EXPECT_FALSE(f.view().TouchBlocked());
  EXPECT_EQ(f.countdown().Text(), "60");
  EXPECT_EQ(f.view().SecondsLeft(), 60);
  const double taken = GameTime(f);
  RunTo(taken, 1.0 + kBefore);
  EXPECT_EQ(f.countdown().Text(), "60");
  RunTo(taken, 1.0 + kAfter);
  EXPECT_EQ(f.countdown().Text(), "59");
  // The level time is the level's, not the rescue's.
  EXPECT_EQ(f.view().LevelTime(), 2);
}

}  // namespace
}  // namespace tripile::testing
