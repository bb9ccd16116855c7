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

class ParamAnalytics {
 public:
  virtual ~ParamAnalytics() = default;
  virtual void LogEvent(std::string_view name, std::vector<AnalyticsParam> params) = 0;
  // Asks whether the service can run; the answer arrives in a later Pump, never during the call.
  virtual void CheckPrerequisites(std::function<void(bool ok)> done) = 0;
  // Delivers pending answers; the main loop calls it once per frame.
  virtual void Pump() = 0;
};

}  // namespace eng
