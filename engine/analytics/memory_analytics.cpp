/*
 * Records analytics calls in vectors instead of sending them. Each service keeps its own list and,
 * when given one, also appends to a shared log, whose order then shows how calls to the two
 * services interleave. Prerequisite checks are queued and answered from a settable public field on
 * Pump.
 */
#include "engine/analytics/memory_analytics.h"

#include <utility>

namespace eng {

std::ostream& operator<<(std::ostream& out, const AnalyticsCall& call) {
  out << (call.service == AnalyticsCall::Service::Json ? "json " : "params ") << call.event;
  if (call.json) out << " " << *call.json;
  for (const auto& p : call.params) {
    out << " " << p.name << "=";
    std::visit([&](const auto& v) { out << v; }, p.value);
  }
  return out;
}

void MemoryJsonAnalytics::ReportEvent(std::string_view name) {
  Record({AnalyticsCall::Service::Json, std::string(name), std::nullopt, {}});
}

void MemoryJsonAnalytics::ReportEvent(std::string_view name, std::string_view json) {
  Record({AnalyticsCall::Service::Json, std::string(name), std::string(json), {}});
}

void MemoryJsonAnalytics::Record(AnalyticsCall call) {
  // The shared log gets its copy first, since the move below gives the contents away.
  if (shared_) shared_->push_back(call);
  calls.push_back(std::move(call));
}

void MemoryParamAnalytics::LogEvent(std::string_view name, std::vector<AnalyticsParam> params) {
  AnalyticsCall call{AnalyticsCall::Service::Params, std::string(name), std::nullopt,
                     std::move(params)};
  if (shared_) shared_->push_back(call);
  calls.push_back(std::move(call));
}

void MemoryParamAnalytics::CheckPrerequisites(std::function<void(PrerequisiteStatus)> done) {
  pendingChecks_.push_back(std::move(done));
}

void MemoryParamAnalytics::Pump() {
  // Emptied before the callbacks run, so a check asked for by one waits for the next Pump.
  auto checks = std::move(pendingChecks_);
  pendingChecks_.clear();
  for (auto& done : checks)
    if (done) done(prerequisites);
}

}  // namespace eng
