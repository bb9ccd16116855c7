// Lives: the catch-up arithmetic when the game starts or resumes, infinite periods, using and
// adding lives, and the countdown that regenerates them while frames run on the device clock.
#include <chrono>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/store/memory_store.h"
#include "game/data/store_keys.h"
#include "game/data/time_forms.h"
#include "game/shell/lives_manager.h"
#include "game/shell/timer_display.h"

namespace tripile {
namespace {

using namespace std::chrono_literals;
using eng::log::Level;

constexpr float kFrame = 1.0f / 60.0f;
const std::string kInfinity = LivesManager::kInfinityText;
// The countdown subtracts float frame times from float seconds: over ten minutes of 60 Hz frames
// it ends about 0.12 s late.
constexpr double kFloatDrift = 0.2;

// 2026-03-07 09:30 local, an hour east of UTC.
const auto kNow = std::chrono::sys_days(std::chrono::year(2026) / 3 / 7) + 8h + 30min;

class Lives : public ::testing::Test {
 protected:
  Lives() {
    clock.Pin(kNow, eng::DeviceClock::PinMode::WithGameTime);
    clock.PinLocalOffset(3600);
  }

  // What a last session left in the store: its count, the save `closedSeconds` ago (negative:
  // the clock has since been set back) and the countdown then.
  void Saved(std::optional<int> count, double closedSeconds, std::optional<float> timerTime) {
    if (count) keys::Set(store, keys::kLives, *count);
    using Duration = std::chrono::system_clock::duration;
    const auto then = clock.NowUtc() - std::chrono::duration_cast<Duration>(
                                           std::chrono::duration<double>(closedSeconds));
    keys::Set(store, keys::kLastLifeTime, forms::WritePackedLocal(then));
    if (timerTime) keys::Set(store, keys::kTimerTime, *timerTime);
  }
  void InfiniteFrom(std::chrono::system_clock::duration ago, std::optional<std::string> length) {
    keys::Set(store, keys::kInfiniteLivesStartTime, forms::WriteUtcStamp(clock.NowUtc() - ago));
    if (length) keys::Set(store, keys::kInfiniteTime, *length);
  }
  void Open() {
    display.EnsureAwake();
    lives.EnsureAwake();
    lives.EnsureStarted();
  }
  // Frames of game time, the device clock moving with them.
  void Run(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
      clock.Tick(kFrame);
      lives.Update(kFrame);
      display.Update(kFrame);
    }
  }
  // Runs until `done` holds; returns the game seconds it took, or -1.
  template <typename F>
  double RunUntil(F done, float maxSeconds) {
    for (int i = 0; i < static_cast<int>(maxSeconds / kFrame); ++i) {
      if (done()) return i * static_cast<double>(kFrame);
      Run(kFrame);
    }
    return -1.0;
  }
  int StoredLives() const { return keys::Get(store, keys::kLives, -99); }

  eng::MemoryStore store;
  eng::DeviceClock clock;
  eng::log::Capture log;
  TimerDisplay display{store};
  LivesManager lives{store, clock, display};
};

struct RestoreCase {
  const char* name;
  std::optional<int> stored;  // "Lives"; none: missing
  double closedSeconds;
  std::optional<float> timerTime;  // none: missing
  bool atStart;  // true: the game starts (RestoreLives(true)); false: RefreshLives
  int lives;
  const char* timer;  // the countdown text right after
  bool running;
};

class Restore : public Lives, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(Restore, CatchesUpOnTheTimeAway) {
  const RestoreCase& c = GetParam();
  Saved(c.stored, c.closedSeconds, c.timerTime);
  if (c.atStart) {
    Open();
  } else {
    display.EnsureAwake();
    lives.EnsureAwake();
    lives.RefreshLives();
  }
  EXPECT_EQ(lives.lives, c.lives);
  EXPECT_EQ(StoredLives(), c.lives);
  EXPECT_EQ(lives.livesText.text, std::to_string(c.lives));
  EXPECT_EQ(display.timerText.text, c.timer);
  EXPECT_EQ(display.running, c.running);
  EXPECT_FALSE(lives.IsInfinite());
  EXPECT_FALSE(log.ContainsSubstring(Level::Warning, ""));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Restore,
    ::testing::Values(
        // 900 s past the stored countdown: one whole period, plus the countdown that ran out.
        RestoreCase{"TwoOfFiveClosed1000s", 2, 1000, 100.0f, true, 4, "05:00", true},
        // The running game already granted the countdown's life.
        RestoreCase{"SameThroughRefresh", 2, 1000, 100.0f, false, 3, "05:00", true},
        RestoreCase{"Closed50s", 2, 50, 100.0f, true, 2, "00:50", true},
        // Exactly the stored countdown: it is not over yet, and ends on the next frame.
        RestoreCase{"ClosedExactlyTheCountdown", 4, 100, 100.0f, true, 4, "00:00", true},
        RestoreCase{"OneSecondPastTheLastLife", 4, 101, 100.0f, true, 5, "Full", false},
        RestoreCase{"LongAwayFillsUp", 1, 100000, 600.0f, true, 5, "Full", false},
        RestoreCase{"LongAwayThroughRefresh", 1, 100000, 600.0f, false, 5, "Full", false},
        // The clock set back 200 s before the save: the countdown is longer by that much.
        RestoreCase{"ClockSetBack", 2, -200, 100.0f, true, 2, "05:00", true},
        // An hour back: 01:01:40 to go, of which the short form shows no hours.
        RestoreCase{"ClockSetBackAnHour", 2, -3600, 100.0f, true, 2, "01:40", true},
        RestoreCase{"MissingTimerTimeIsOnePeriod", 1, 700, std::nullopt, true, 2, "08:20", true},
        RestoreCase{"NoLivesJustSaved", 0, 0, 600.0f, true, 0, "10:00", true},
        RestoreCase{"FreshInstallIsFull", std::nullopt, 0, std::nullopt, true, 5, "Full", false},
        RestoreCase{"FullStaysFull", 5, 5000, 300.0f, true, 5, "Full", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
  const char* name;
  int storedLives;
  const char* lastLifeTime;  // null: written 0 s ago
  float timerTime;
  int lives;
  const char* timer;
  const char* warning;
};

class Damaged : public Lives, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(Damaged, ReadsSafelyWithAWarning) {
  const DamagedCase& c = GetParam();
  Saved(c.storedLives, 0, c.timerTime);
  if (c.lastLifeTime) keys::Set(store, keys::kLastLifeTime, c.lastLifeTime);
  Open();
  EXPECT_EQ(lives.lives, c.lives);
  EXPECT_EQ(StoredLives(), c.lives);
  EXPECT_EQ(display.timerText.text, c.timer);
  EXPECT_TRUE(log.ContainsSubstring(Level::Warning, c.warning));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Damaged,
    ::testing::Values(
        // Unparsable, and a number that is not a packed local time: both count as now.
        DamagedCase{"UnparsableLastLifeTime", 2, "yesterday", 100.0f, 2, "01:40", "not a time"},
        DamagedCase{"UnmarkedLastLifeTime", 2, "638000000000000000", 100.0f, 2, "01:40",
                    "not a time"},
        DamagedCase{"NegativeLives", -3, nullptr, 100.0f, 0, "01:40", "read as 0"},
        DamagedCase{"MoreThanMaxLives", 1000, nullptr, 100.0f, 5, "Full", "read as 5"},
        DamagedCase{"NegativeTimerTime", 2, nullptr, -50.0f, 2, "10:00", "one recovery period"}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored text of 20 MB, with a terminal escape in front: its warning quotes its start, escaped,
// and stays a line of a normal length (it once wrote the whole value and rotated the log).
TEST_F(Lives, AHugeStoredTextGivesAShortWarning) {
  const std::string huge = "\x1b[2J" + std::string(20 * 1024 * 1024, '7');
  for (const keys::StringKey* key :
       {&keys::kLastLifeTime, &keys::kInfiniteLivesStartTime, &keys::kInfiniteTime}) {
    SCOPED_TRACE(key->name);
    for (const keys::StringKey* other :
         {&keys::kLastLifeTime, &keys::kInfiniteLivesStartTime, &keys::kInfiniteTime})
      keys::Delete(store, *other);
    log.Clear();
    Saved(2, 0, 100.0f);
    keys::Set(store, *key, huge);
    lives.RestoreLives(true);
    ASSERT_TRUE(log.ContainsSubstring(Level::Warning, "\"" + std::string(key->name) + "\" holds"));
    for (const auto& line : log.Lines()) {
      EXPECT_LE(line.text.size(), 200u) << line.text.substr(0, 200);
      EXPECT_NE(line.text.find("\\x1B[2J7777"), std::string::npos) << line.text.substr(0, 200);
    }
  }
}

struct InfiniteCase {
  const char* name;
  std::chrono::system_clock::duration startedAgo;  // negative: in the future
  std::optional<std::string> length;               // "InfiniteTime"; none: missing
  const char* timer;
};

class InfiniteAtStart : public Lives, public ::testing::WithParamInterface<InfiniteCase> {};

TEST_P(InfiniteAtStart, ShowsWhatIsLeftOfThePeriodAndWritesNothing) {
  const InfiniteCase& c = GetParam();
  Saved(3, 1000, 100.0f);
  InfiniteFrom(c.startedAgo, c.length);
  Open();
  EXPECT_TRUE(lives.IsInfinite());
  EXPECT_EQ(lives.livesText.text, kInfinity);
  EXPECT_EQ(display.timerText.text, c.timer);
  // The count is the stored one, not caught up.
  EXPECT_EQ(lives.lives, 3);
  EXPECT_EQ(StoredLives(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InfiniteAtStart,
    ::testing::Values(InfiniteCase{"MissingLengthIsOneHour", 10min, std::nullopt, "00:50:00"},
                      InfiniteCase{"HalfAnHour", 0s, "00:30:00", "00:30:00"},
                      // Hours wrap at 24 in the text.
                      InfiniteCase{"TwentyFiveHours", 0s, "1.01:00:00", "01:00:00"},
                      InfiniteCase{"TwoDaysLeft", 1h, "2.01:00:00", "00:00:00"},
                      InfiniteCase{"UnreadableLengthIsOneHour", 0s, "soon", "01:00:00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lives, AnInfinitePeriodFoundOverIsDeletedAndTheLivesCatchUp) {
  Saved(2, 1000, 100.0f);
  InfiniteFrom(2h, "01:00:00");
  const int flushes = store.FlushCount();
  Open();
  EXPECT_FALSE(keys::Has(store, keys::kInfiniteLivesStartTime));
  EXPECT_GT(store.FlushCount(), flushes);
  EXPECT_FALSE(lives.IsInfinite());
  EXPECT_EQ(lives.lives, 4);
  EXPECT_EQ(display.timerText.text, "05:00");
}

TEST_F(Lives, AnInfinitePeriodStartingInTheFutureRunsItsLengthFromNow) {
  // Granted, then the device clock was set back a day: the period neither ends nor lasts a day.
  Saved(5, 0, 600.0f);
  InfiniteFrom(-24h, "01:00:00");
  Open();
  EXPECT_TRUE(lives.IsInfinite());
  EXPECT_EQ(display.timerText.text, "01:00:00");
  EXPECT_EQ(keys::Get(store, keys::kInfiniteLivesStartTime), forms::WriteUtcStamp(clock.NowUtc()));
  EXPECT_TRUE(log.ContainsSubstring(Level::Warning, "in the future"));
  // An hour later, after a restart, it is over.
  clock.Advance(3600.0);
  lives.RestoreLives(true);
  EXPECT_FALSE(lives.IsInfinite());
  EXPECT_FALSE(keys::Has(store, keys::kInfiniteLivesStartTime));
}

TEST_F(Lives, AnUnreadableInfiniteStartIsDropped) {
  Saved(2, 0, 100.0f);
  keys::Set(store, keys::kInfiniteLivesStartTime, "not a date");
  Open();
  EXPECT_FALSE(lives.IsInfinite());
  EXPECT_FALSE(keys::Has(store, keys::kInfiniteLivesStartTime));
  EXPECT_EQ(display.timerText.text, "01:40");
  EXPECT_TRUE(log.ContainsSubstring(Level::Warning, "not a time"));
}

TEST_F(Lives, StartingAnInfinitePeriodFillsTheLivesAndShowsItsHours) {
  Saved(1, 0, 300.0f);
  Open();
  ASSERT_EQ(lives.lives, 1);
  const int flushes = store.FlushCount();
  lives.StartInfiniteLives(25h);
  EXPECT_TRUE(lives.IsInfinite());
  EXPECT_EQ(lives.livesText.text, kInfinity);
  EXPECT_EQ(display.timerText.text, "01:00:00");
  EXPECT_EQ(StoredLives(), 5);
  EXPECT_EQ(lives.lives, 5);
  EXPECT_EQ(keys::Get(store, keys::kInfiniteLivesStartTime), forms::WriteUtcStamp(kNow));
  EXPECT_GT(store.FlushCount(), flushes);
  Run(1.0f);
  EXPECT_EQ(display.timerText.text, "00:59:59");
}

TEST_F(Lives, AnInfinitePeriodEndsOnTheDisplayAndThenShowsTheCount) {
  Open();
  lives.StartInfiniteLives(std::chrono::duration_cast<forms::Ticks>(10s));
  Run(9.0f);
  EXPECT_TRUE(lives.IsInfinite());
  EXPECT_EQ(display.timerText.text, "00:00:01");
  const double took = RunUntil([&] { return !lives.IsInfinite(); }, 2.0f);
  EXPECT_NEAR(took, 1.0, 2.5 * kFrame);
  EXPECT_EQ(lives.livesText.text, "5");
  Run(kFrame);
  EXPECT_EQ(display.timerText.text, "Full");
  // Saved during the period, the count stays what the period gave.
  EXPECT_EQ(StoredLives(), 5);
}

TEST_F(Lives, APeriodThatEndedWhileTheGameWasAwayStopsTheDisplay) {
  Open();
  lives.StartInfiniteLives(1h);
  lives.OnPause();
  clock.Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(2h));
  lives.OnResume();
  EXPECT_FALSE(lives.IsInfinite());
  EXPECT_FALSE(display.running);
  EXPECT_EQ(display.timerText.text, "Full");
  EXPECT_EQ(lives.livesText.text, "5");
}

TEST_F(Lives, LifeChangesDuringAnInfinitePeriodLeaveItsCountdownAlone) {
  Saved(3, 0, 100.0f);
  InfiniteFrom(0s, "01:00:00");
  Open();
  ASSERT_TRUE(lives.IsInfinite());
  lives.AddLife();
  lives.AddLife();
  EXPECT_EQ(lives.lives, 5);
  EXPECT_EQ(StoredLives(), 5);
  EXPECT_TRUE(lives.IsInfinite());
  EXPECT_TRUE(display.running);
  EXPECT_EQ(lives.livesText.text, kInfinity);
  lives.UseLife();
  EXPECT_EQ(lives.lives, 4);
  EXPECT_TRUE(lives.IsInfinite());
  EXPECT_EQ(lives.livesText.text, kInfinity);
  EXPECT_EQ(display.timerText.text, "01:00:00");
}

TEST_F(Lives, AfterAPeriodEndsBelowTheMaximumLivesKeepRegenerating) {
  // Two lives in the store under a period with ten minutes left.
  Saved(2, 0, 100.0f);
  InfiniteFrom(50min, "01:00:00");
  Open();
  ASSERT_TRUE(lives.IsInfinite());
  Run(601.0f);
  // The period's ten minutes count as one regenerated life, and the next countdown starts.
  EXPECT_FALSE(lives.IsInfinite());
  EXPECT_EQ(lives.lives, 3);
  EXPECT_EQ(StoredLives(), 3);
  EXPECT_EQ(lives.livesText.text, "3");
  EXPECT_TRUE(display.running);
  const int flushes = store.FlushCount();
  Run(60.0f);
  EXPECT_EQ(store.FlushCount(), flushes);  // no save every frame
  const double took = RunUntil([&] { return lives.lives == 4; }, 600.0f);
  EXPECT_NEAR(took, 539.0, kFloatDrift);
}

TEST_F(Lives, RegenerationNeverTakesLivesWhenTheClockWasSetBack) {
  Saved(2, 0, 100.0f);
  Open();
  lives.lastLifeTime = clock.NowUtc() + 1h;
  lives.RegenerateLives();
  EXPECT_EQ(lives.lives, 2);
  EXPECT_EQ(StoredLives(), 2);
  EXPECT_EQ(display.timerText.text, "10:00");
}

TEST_F(Lives, TheCountdownRegeneratesLivesWhileFramesRun) {
  Saved(3, 0, 600.0f);
  Open();
  Run(1.0f);
  EXPECT_EQ(display.timerText.text, "09:59");
  Run(540.0f);
  EXPECT_EQ(display.timerText.text, "00:59");
  const double first = RunUntil([&] { return lives.lives == 4; }, 120.0f);
  EXPECT_NEAR(first, 59.0, kFloatDrift);
  EXPECT_EQ(StoredLives(), 4);
  EXPECT_EQ(lives.livesText.text, "4");
  EXPECT_EQ(display.timerText.text, "10:00");
  const double second = RunUntil([&] { return lives.lives == 5; }, 700.0f);
  EXPECT_NEAR(second, 600.0, kFloatDrift);
  EXPECT_FALSE(display.running);
  EXPECT_EQ(display.timerText.text, "Full");
  Run(60.0f);
  EXPECT_EQ(lives.lives, 5);
}

TEST_F(Lives, UsingALifeSavesAndStartsTheCountdown) {
  Open();
  ASSERT_EQ(display.timerText.text, "Full");
  const int flushes = store.FlushCount();
  lives.UseLife();
  EXPECT_EQ(lives.lives, 4);
  EXPECT_EQ(StoredLives(), 4);
  EXPECT_EQ(lives.livesText.text, "4");
  EXPECT_EQ(display.timerText.text, "10:00");
  EXPECT_TRUE(display.running);
  EXPECT_EQ(store.FlushCount(), flushes + 1);
  EXPECT_EQ(keys::Get(store, keys::kLastLifeTime), forms::WritePackedLocal(clock.NowUtc()));
  // Saved before the countdown starts: the full display's 600 s.
  EXPECT_EQ(keys::Get(store, keys::kTimerTime), 600.0f);

  // A second life 100 s later leaves the countdown running and saves what is left of it.
  Run(100.0f);
  lives.UseLife();
  EXPECT_EQ(lives.lives, 3);
  EXPECT_NEAR(keys::Get(store, keys::kTimerTime), 500.0f, 0.05f);
  EXPECT_EQ(display.timerText.text, "08:20");
}

TEST_F(Lives, UsingALifeAtZeroAndAddingOneAtTheMaximumDoNothing) {
  Saved(0, 0, 300.0f);
  Open();
  const int flushes = store.FlushCount();
  lives.UseLife();
  EXPECT_EQ(lives.lives, 0);
  EXPECT_EQ(StoredLives(), 0);
  EXPECT_EQ(store.FlushCount(), flushes);
  EXPECT_EQ(display.timerText.text, "05:00");

  for (int i = 0; i < 5; ++i) lives.AddLife();
  EXPECT_EQ(lives.lives, 5);
  EXPECT_EQ(display.timerText.text, "Full");
  lives.AddLife();
  EXPECT_EQ(lives.lives, 5);
  EXPECT_EQ(StoredLives(), 5);
  EXPECT_FALSE(display.running);
}

TEST_F(Lives, AddingALifeBelowTheMaximumKeepsTheRunningCountdown) {
  Saved(2, 0, 300.0f);
  Open();
  lives.AddLife();
  EXPECT_EQ(lives.lives, 3);
  EXPECT_EQ(display.timerText.text, "05:00");
  // Adding saves no time.
  EXPECT_EQ(keys::Get(store, keys::kTimerTime), 300.0f);
}

TEST_F(Lives, PauseAndResumeCountTheTimeInTheBackground) {
  Saved(2, 0, 600.0f);
  Open();
  Run(100.0f);
  lives.OnPause();
  EXPECT_NEAR(keys::Get(store, keys::kTimerTime), 500.0f, 0.05f);
  // 1600 s away: the running countdown ended after 500 s, then one more whole period.
  clock.Advance(1600.0);
  lives.OnResume();
  EXPECT_EQ(lives.lives, 4);
  EXPECT_EQ(display.timerText.text, "01:40");

  lives.OnQuit();
  EXPECT_EQ(StoredLives(), 4);
  EXPECT_EQ(keys::Get(store, keys::kLastLifeTime), forms::WritePackedLocal(clock.NowUtc()));
}

TEST_F(Lives, AStrayIsInfiniteFlagDoesNotGiveEndlessLives) {
  keys::Set(store, keys::kIsInfinite, 1);
  display.EnsureAwake();
  EXPECT_TRUE(display.isInfinite);
  EXPECT_EQ(display.timerText.text, "00:00:00");
  lives.EnsureAwake();
  lives.EnsureStarted();
  EXPECT_FALSE(lives.IsInfinite());
  EXPECT_EQ(display.timerText.text, "Full");
}

TEST_F(Lives, TheDisplayStartsInTheFiniteFormWithoutTheFlag) {
  display.EnsureAwake();
  EXPECT_FALSE(display.isInfinite);
  EXPECT_EQ(display.timerText.text, "00:00");
  display.Update(kFrame);
  EXPECT_EQ(display.timerText.text, "Full");
}

TEST_F(Lives, SceneValuesOutOfRangeFallBackToTheDefaults) {
  lives.maxLives = 0;
  lives.lifeRecoveryTimeInSeconds = -1.0f;
  Saved(1, 0, 100.0f);
  Open();
  EXPECT_EQ(lives.maxLives, 5);
  EXPECT_EQ(lives.lifeRecoveryTimeInSeconds, 600.0f);
  EXPECT_EQ(lives.lives, 1);
}

TEST_F(Lives, ATextSinkHearsEachChangeOnce) {
  std::vector<std::string> shown;
  display.timerText.onChanged = [&](const std::string& t) { shown.push_back(t); };
  Saved(4, 0, 2.0f);
  Open();
  Run(3.0f);
  const std::vector<std::string> expected = {"00:00", "00:02", "00:01", "00:00", "Full"};
  EXPECT_EQ(shown, expected);
}

struct FormatCase {
  float seconds;
  bool withHours;
  const char* text;
};

TEST(TimerDisplayFormat, ShowsMinutesAndSecondsOrHoursOfTheDay) {
  const FormatCase cases[] = {
      {0.0f, false, "00:00"},       {59.4f, false, "00:59"},
      {299.9996f, false, "05:00"},  // rounded to the millisecond, as a time span is built
      {299.99f, false, "04:59"},    {600.0f, false, "10:00"},
      {3700.0f, false, "01:40"},                                   // the short form has no hours
      {3700.0f, true, "01:01:40"},  {90000.0f, true, "01:00:00"},  // 25 hours: hours of the day
      {86399.0f, true, "23:59:59"}, {-5.0f, true, "00:00:00"},
      {1.0e30f, false, "00:00"},  // kept in range, not overflowed
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TimerDisplay::FormatTime(c.seconds, c.withHours), c.text);
  }
}

}  // namespace
}  // namespace tripile
