/*
 * Turns the calls of two analytics services into JSON objects and hands each to the AnalyticsFile
 * the service was given by reference, which must outlive it. Event calls go to the file at once,
 * while prerequisite checks wait in a queue until Pump answers them. Readiness is only a flag and
 * holds back no event.
 */
#include "engine/analytics/local_analytics.h"

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace eng {

void LocalJsonAnalytics::ReportEvent(std::string_view name) {
  nlohmann::ordered_json line;
  line["service"] = "json";
  line["event"] = name;
  line["json"] = nullptr;
  file_.Append(std::move(line));
}

void LocalJsonAnalytics::ReportEvent(std::string_view name, std::string_view json) {
  nlohmann::ordered_json line;
  line["service"] = "json";
  line["event"] = name;
  line["json"] = json;
  file_.Append(std::move(line));
}

void LocalParamAnalytics::LogEvent(std::string_view name, std::vector<AnalyticsParam> params) {
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  // Parameters keep their order, and with a repeated name the last value wins.
  for (auto& p : params) std::visit([&](auto& v) { values[p.name] = std::move(v); }, p.value);
  nlohmann::ordered_json line;
  line["service"] = "params";
  line["event"] = name;
  line["params"] = std::move(values);
  file_.Append(std::move(line));
}

void LocalParamAnalytics::CheckPrerequisites(std::function<void(PrerequisiteStatus)> done) {
  pendingChecks_.push_back(std::move(done));
}

void LocalParamAnalytics::Pump() {
  if (pendingChecks_.empty()) return;
  // Taken out first, so a callback that asks for another check queues it for the next Pump.
  auto checks = std::move(pendingChecks_);
  pendingChecks_.clear();
  const PrerequisiteStatus answer =
      forced_ ? *forced_
              : (file_.IsOpen() ? PrerequisiteStatus::Available
                                : PrerequisiteStatus::UnavailableNoStorage);
  for (auto& done : checks)
    if (done) done(answer);
}

void LocalParamAnalytics::MakeReady() {
  if (ready_) return;
  ready_ = true;
  log::Info("Parameter analytics ready, writing to {}", file_.Path().string());
}

}  // namespace eng
