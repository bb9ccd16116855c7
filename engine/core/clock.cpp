#include "engine/core/clock.h"

#include <ctime>

namespace eng {

DeviceClock::TimePoint DeviceClock::NowUtc() const {
  return pinned_ ? *pinned_ : std::chrono::system_clock::now();
}

long long DeviceClock::LocalOffsetSeconds() const {
  if (pinnedOffset_) return *pinnedOffset_;
  const std::time_t t = std::chrono::system_clock::to_time_t(NowUtc());
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

DeviceClock& DeviceClock::Shared() {
  static DeviceClock c;
  return c;
}

}  // namespace eng
