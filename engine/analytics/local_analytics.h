#pragma once
// The desktop analytics services: both write their calls to one AnalyticsFile, one line each.
//   {"service":"json","event":"Level_Started","json":"{\"level\":3}","time":"..."}
//   {"service":"params","event":"Level_Started","params":{"level_id":3},"time":"..."}
#include <functional>
#include <optional>
#include <vector>

#include "engine/analytics/analytics_file.h"
#include "engine/analytics/json_analytics.h"
#include "engine/analytics/param_analytics.h"

namespace eng {

class LocalJsonAnalytics final : public JsonAnalytics {
 public:
  explicit LocalJsonAnalytics(AnalyticsFile& file) : file_(file) {}
  void ReportEvent(std::string_view name) override;  // "json" is null
  void ReportEvent(std::string_view name, std::string_view json) override;

 private:
  AnalyticsFile& file_;
};

class LocalParamAnalytics final : public ParamAnalytics {
 public:
  explicit LocalParamAnalytics(AnalyticsFile& file) : file_(file) {}
  void LogEvent(std::string_view name, std::vector<AnalyticsParam> params) override;
  // Available when the file is open, unless an answer is forced.
  void CheckPrerequisites(std::function<void(PrerequisiteStatus)> done) override;
  void Pump() override;
  // Writes one info line; events are written to the file before and after alike.
  void MakeReady() override;
  bool IsReady() const override { return ready_; }
  // Makes every later check answer `status` (to see the game without the service).
  void ForceAnswer(PrerequisiteStatus status) { forced_ = status; }

 private:
  AnalyticsFile& file_;
  std::vector<std::function<void(PrerequisiteStatus)>> pendingChecks_;
  std::optional<PrerequisiteStatus> forced_;
  bool ready_ = false;
};

}  // namespace eng
