// A pack's cooldown: the countdown and its label, the button it holds back, and what the stored
// start gives when the game starts or comes back: a cooldown still running, one that ran out
// while the game was closed, a start that cannot be read, and one in the future (the clock set
// back), which never locks the pack longer than its cooldown.
#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/store/memory_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/store_keys.h"
#include "game/data/time_forms.h"
#include "game/rewards/pack_timer.h"
#include "game/rewards/scene_pack.h"

namespace tripile {
namespace {

using namespace std::chrono_literals;
using eng::log::Level;

constexpr float kFrame = 1.0f / 60.0f;
const auto kNow = std::chrono::sys_days(std::chrono::year(2026) / 3 / 7) + 9h + 30min;

class PackTimerTest : public ::testing::Test {
 protected:
  PackTimerTest() {
    clock.Pin(kNow);
    pill = std::make_shared<eng::Widget>();
    label = pill->Add<eng::Text>();
    pill->SetActive(false);
    button = std::make_shared<eng::Button>("Watch");
    timer.buyButton = button;
    timer.timerText = label;
  }
  void StartedAgo(std::chrono::system_clock::duration ago) {
    keys::Set(store, keys::kRewardedPack, forms::WriteUtcStamp(clock.NowUtc() - ago));
  }

  eng::MemoryStore store;
  eng::DeviceClock clock;
  std::shared_ptr<eng::Widget> pill;
  std::shared_ptr<eng::Text> label;
  std::shared_ptr<eng::Button> button;
  PackTimer timer{store, clock, keys::kRewardedPack};
};

TEST_F(PackTimerTest, AFreshCooldownFirstReadsFiveFiftyNineFiftyNineAndHoldsTheButton) {
  timer.StartCountdown(PackTimer::kCooldownSeconds);
  EXPECT_TRUE(pill->active);
  EXPECT_FALSE(button->interactable);
  timer.Update(kFrame);
  EXPECT_EQ(label->text(), "Available in: 05:59:59");
  for (int i = 0; i < 60; ++i) timer.Update(kFrame);
  EXPECT_EQ(label->text(), "Available in: 05:59:58");
  EXPECT_FALSE(button->interactable);
  EXPECT_TRUE(pill->active);
}

TEST_F(PackTimerTest, TheEndFreesTheButtonOnTheNextFrame) {
  timer.StartCountdown(0.05f);
  timer.Update(kFrame);
  timer.Update(kFrame);
  EXPECT_TRUE(timer.counting);
  timer.Update(kFrame);  // below zero: the countdown ends
  EXPECT_FALSE(timer.counting);
  EXPECT_FLOAT_EQ(timer.remaining, 0.0f);
  EXPECT_FALSE(button->interactable);
  timer.Update(kFrame);
  EXPECT_TRUE(button->interactable);
  EXPECT_FALSE(pill->active);
}

TEST_F(PackTimerTest, TheLabelShowsTheHoursOfTheDayPart) {
  EXPECT_EQ(DayClock(21599.98f), "05:59:59");
  EXPECT_EQ(DayClock(3600.0f), "01:00:00");
  EXPECT_EQ(DayClock(59.9f), "00:00:59");
  EXPECT_EQ(DayClock(0.0f), "00:00:00");
  EXPECT_EQ(DayClock(-3.0f), "00:00:00");
  EXPECT_EQ(DayClock(90000.0f), "01:00:00");  // a day and an hour: the day is not shown
}

struct RestoreCase {
  const char* name;
  std::chrono::seconds startedAgo;
  bool running;
  float remaining;  // when running
};

TEST_F(PackTimerTest, RestoreCountsTheTimeAwayFromTheStoredStart) {
  const RestoreCase cases[] = {
      {"an hour ago", 1h, true, 5.0f * 3600.0f},
      {"five hours ago", 5h, true, 3600.0f},
      {"a second short of six hours", 6h - 1s, true, 1.0f},
      {"exactly six hours ago", 6h, false, 0.0f},
      {"seven hours ago, the game closed", 7h, false, 0.0f},
      {"long ago", 24h * 400, false, 0.0f},
  };
  for (const RestoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartedAgo(c.startedAgo);
    const int flushes = store.FlushCount();
    EXPECT_EQ(timer.RestoreFromStore(), c.running);
    EXPECT_EQ(timer.counting, c.running);
    EXPECT_NEAR(timer.remaining, c.remaining, 1.0f);
    // An expired cooldown's key is deleted and the store flushed; a running one stays.
    EXPECT_EQ(keys::Has(store, keys::kRewardedPack), c.running);
    EXPECT_EQ(store.FlushCount(), flushes + (c.running ? 0 : 1));
    timer.Update(kFrame);
    EXPECT_EQ(button->interactable, !c.running);
  }
}

TEST_F(PackTimerTest, RestoreWithoutAKeyLeavesAnyCountdownAlone) {
  EXPECT_FALSE(timer.RestoreFromStore());
  EXPECT_FALSE(timer.counting);
  EXPECT_EQ(store.FlushCount(), 0);
}

TEST_F(PackTimerTest, AnExpiredRestoreStopsACountdownStillRunningInMemory) {
  timer.StartCountdown(PackTimer::kCooldownSeconds);
  StartedAgo(8h);  // the app was away for longer than the cooldown
  EXPECT_FALSE(timer.RestoreFromStore());
  EXPECT_FALSE(timer.counting);
  EXPECT_FLOAT_EQ(timer.remaining, 0.0f);
}

TEST_F(PackTimerTest, AnUnreadableStartLeavesThePackReadyAndTheKeyInPlace) {
  eng::log::Capture log;
  keys::Set(store, keys::kRewardedPack, "soon\x1b[31m");
  timer.StartCountdown(100.0f);
  EXPECT_FALSE(timer.RestoreFromStore());
  EXPECT_FALSE(timer.counting);
  EXPECT_TRUE(keys::Has(store, keys::kRewardedPack));
  EXPECT_TRUE(log.ContainsSubstring(Level::Warning, "which is not a time; the pack is ready"));
  // The text from the store is escaped in the line.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find('\x1b'), std::string::npos);
}

TEST_F(PackTimerTest, AStartInTheFutureCountsAsOverAndNeverLocksLongerThanTheCooldown) {
  eng::log::Capture log;
  for (const std::chrono::seconds ahead :
       {std::chrono::seconds(1min), std::chrono::seconds(3h), std::chrono::seconds(24h * 30)}) {
    StartedAgo(-ahead);
    EXPECT_FALSE(timer.RestoreFromStore());
    EXPECT_FALSE(timer.counting);
    EXPECT_FALSE(keys::Has(store, keys::kRewardedPack));
  }
  EXPECT_TRUE(log.ContainsSubstring(Level::Warning, "the clock was set back, the pack is ready"));
}

TEST(ScenePackTest, ShowsItsNameWhileReadyAndItsTimeWhileCounting) {
  ScenePack pack;
  pack.packName = "Gift";
  pack._packButton = std::make_shared<eng::Button>();
  pack._timer = std::make_shared<eng::Text>();
  pack.Update(kFrame);
  EXPECT_EQ(pack._timer->text(), "Gift");
  EXPECT_TRUE(pack._packButton->interactable);
  pack.counting = true;
  pack.remaining = 7200.0f;
  pack.Update(kFrame);
  EXPECT_EQ(pack._timer->text(), "01:59:59");
  EXPECT_FALSE(pack._packButton->interactable);
  pack.remaining = 0.01f;
  pack.Update(kFrame);
  EXPECT_FALSE(pack.counting);
  pack.Update(kFrame);
  EXPECT_EQ(pack._timer->text(), "Gift");
  EXPECT_TRUE(pack._packButton->interactable);
}

}  // namespace
}  // namespace tripile
