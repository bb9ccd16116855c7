#pragma once
// The JSON analytics service: an event name, optionally with a JSON text. Fire and forget.
#include <string_view>

namespace eng {

class JsonAnalytics {
 public:
  virtual ~JsonAnalytics() = default;
  virtual void ReportEvent(std::string_view name) = 0;
  virtual void ReportEvent(std::string_view name, std::string_view json) = 0;
};

}  // namespace eng
