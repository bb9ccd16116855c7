#pragma once
// Analytics services that keep their calls in memory, for tests. Each records its own calls, and
// both can also append to one shared log that shows which service was called first.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/analytics/json_analytics.h"
#include "engine/analytics/param_analytics.h"

namespace eng {

struct AnalyticsCall {
  enum class Service { Json, Params };
  Service service = Service::Json;
  std::string event;
  std::optional<std::string> json;     // the JSON service's text; empty when sent by name only
  std::vector<AnalyticsParam> params;  // the parameter service's list

  bool operator==(const AnalyticsCall&) const = default;
};

using AnalyticsCallLog = std::vector<AnalyticsCall>;

std::ostream& operator<<(std::ostream& out, const AnalyticsCall& call);

class MemoryJsonAnalytics final : public JsonAnalytics {
 public:
  explicit MemoryJsonAnalytics(AnalyticsCallLog* shared = nullptr) : shared_(shared) {}
  void ReportEvent(std::string_view name) override;
  void ReportEvent(std::string_view name, std::string_view json) override;

  AnalyticsCallLog calls;

 private:
  void Record(AnalyticsCall call);
  AnalyticsCallLog* shared_;
};

class MemoryParamAnalytics final : public ParamAnalytics {
 public:
  explicit MemoryParamAnalytics(AnalyticsCallLog* shared = nullptr) : shared_(shared) {}
  void LogEvent(std::string_view name, std::vector<AnalyticsParam> params) override;
  void CheckPrerequisites(std::function<void(PrerequisiteStatus)> done) override;
  void Pump() override;
  void MakeReady() override { ++readyCalls; }
  bool IsReady() const override { return readyCalls > 0; }

  AnalyticsCallLog calls;
  PrerequisiteStatus prerequisites = PrerequisiteStatus::Available;  // the next Pump's answer
  int readyCalls = 0;

 private:
  AnalyticsCallLog* shared_;
  std::vector<std::function<void(PrerequisiteStatus)>> pendingChecks_;
};

}  // namespace eng
