#pragma once
// The desktop analytics services: both write their calls to one AnalyticsFile, one line each.
//   {"service":"json","event":"Level_Started","json":"{\"level\":3}","time":"..."}
//   {"service":"params","event":"Level_Started","params":{"level_id":3},"time":"..."}
#include <functional>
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
  // Ready when the file is open.
  void CheckPrerequisites(std::function<void(bool ok)> done) override;
  void Pump() override;

 private:
  AnalyticsFile& file_;
  std::vector<std::function<void(bool)>> pendingChecks_;
};

}  // namespace eng
