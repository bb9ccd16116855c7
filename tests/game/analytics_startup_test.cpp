// The analytics start-up check: the answer comes on the main loop; "available" makes the service
// ready, any other answer is one error line with its value.
#include <memory>

#include <gtest/gtest.h>

#include "engine/analytics/memory_analytics.h"
#include "engine/core/log.h"
#include "game/shell/analytics_startup.h"

namespace tripile {
namespace {

using eng::PrerequisiteStatus;
using eng::log::Level;

int ErrorLines(const eng::log::Capture& log) {
  int n = 0;
  // The comparison yields a bool that adds 0 or 1, so the sum is the count of Error lines in the
  // capture, whatever their text.
  for (const auto& line : log.Lines()) n += line.level == Level::Error;
  return n;
}

TEST(AnalyticsStartup, AnAvailableServiceIsMadeReadyWhenTheAnswerArrives) {
  eng::log::Capture log;
  eng::MemoryParamAnalytics analytics;
  AnalyticsStartup startup(analytics);
  startup.EnsureAwake();
  // EnsureAwake leaves the answer empty and the service not ready; both change only once Pump
  // takes its turn as the main loop.
  EXPECT_FALSE(startup.answer());
  EXPECT_FALSE(analytics.IsReady());
  analytics.Pump();
  EXPECT_EQ(startup.answer(), PrerequisiteStatus::Available);
  EXPECT_EQ(analytics.readyCalls, 1);
  EXPECT_EQ(ErrorLines(log), 0);
}

TEST(AnalyticsStartup, AnyOtherAnswerIsOneErrorLineWithItsValue) {
  for (const PrerequisiteStatus status :
       {PrerequisiteStatus::UnavailableDisabled, PrerequisiteStatus::UnavailableNoStorage,
        PrerequisiteStatus::UnavailableOther}) {
    SCOPED_TRACE(std::string(eng::ToString(status)));
    eng::log::Capture log;
    eng::MemoryParamAnalytics analytics;
    analytics.prerequisites = status;
    AnalyticsStartup startup(analytics);
    startup.EnsureAwake();
    analytics.Pump();
    // A second turn would bring out a repeated answer, so the single error line expected below
    // covers both turns.
    analytics.Pump();
    EXPECT_EQ(startup.answer(), status);
    EXPECT_EQ(analytics.readyCalls, 0);
    ASSERT_EQ(ErrorLines(log), 1);
    EXPECT_TRUE(log.Contains(Level::Error, "Could not resolve all analytics dependencies: " +
                                               std::string(eng::ToString(status))));
    // Events still go to the service.
    analytics.LogEvent("Level_Started", {{"level_id", 0}});
    EXPECT_EQ(analytics.calls.size(), 1u);
  }
}

TEST(AnalyticsStartup, AnAnswerAfterTheComponentIsGoneIsDropped) {
  eng::log::Capture log;
  eng::MemoryParamAnalytics analytics;
  // This status logs an error line when its answer is handled, so zero error lines after Pump show
  // that the answer was dropped.
  analytics.prerequisites = PrerequisiteStatus::UnavailableOther;
  auto startup = std::make_unique<AnalyticsStartup>(analytics);
  startup->EnsureAwake();
  // The component is destroyed between the question and its answer, while the service lives on;
  // Pump must then not reach the destroyed object.
  startup.reset();
  analytics.Pump();
  EXPECT_EQ(ErrorLines(log), 0);
  EXPECT_EQ(analytics.readyCalls, 0);
}

}  // namespace
}  // namespace tripile
