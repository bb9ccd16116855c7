#pragma once
// The parameter analytics service: an event name with named parameters, each a 64-bit integer or
// a string. Fire and forget, after an asynchronous start-up check.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

struct AnalyticsParam {
  std::string name;
  std::variant<std::int64_t, std::string> value;

  bool operator==(const AnalyticsParam&) const = default;
};

// The answer of the start-up check: whether what the service needs on this device is there.
enum class PrerequisiteStatus {
  Available,
  UnavailableDisabled,   // switched off on purpose (tests, a setting)
  UnavailableNoStorage,  // nowhere to keep the events
  UnavailableOther,
};
std::string_view ToString(PrerequisiteStatus status);

class ParamAnalytics {
 public:
  virtual ~ParamAnalytics() = default;
  // Sent as usual whatever the start-up check said; delivery is the service's matter.
  virtual void LogEvent(std::string_view name, std::vector<AnalyticsParam> params) = 0;
  // Checks (and where it can, fixes) what the service needs; the answer arrives in a later
  // Pump, never during the call.
  virtual void CheckPrerequisites(std::function<void(PrerequisiteStatus)> done) = 0;
  // Delivers pending answers; the main loop calls it once per frame.
  virtual void Pump() = 0;
  // Takes the service's default instance after a positive check: it is then ready for events.
  virtual void MakeReady() = 0;
  virtual bool IsReady() const = 0;
};

}  // namespace eng
