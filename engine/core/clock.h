#pragma once
// Two clocks: the frame clock (game time, advanced once per frame by the loop: real time in a
// window, virtual when headless or in tests) and the device clock (wall time, local and UTC),
// which tests and tools can pin to a chosen moment.
#include <chrono>
#include <optional>

namespace eng {

class FrameClock {
 public:
  double Time() const { return time_; }
  float DeltaTime() const { return delta_; }
  long long FrameCount() const { return frames_; }
  void Advance(float dt) {
    delta_ = dt;
    time_ += dt;
    ++frames_;
  }

 private:
  double time_ = 0.0;
  float delta_ = 0.0f;
  long long frames_ = 0;
};

class DeviceClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  // Current UTC time.
  TimePoint NowUtc() const;
  // Offset of local time from UTC, in seconds, at the current moment.
  long long LocalOffsetSeconds() const;
  // Pins the clock (for tests and tools); the pinned time can then be moved by hand.
  void Pin(TimePoint utc) { pinned_ = utc; }
  void PinLocalOffset(long long seconds) { pinnedOffset_ = seconds; }
  void Advance(std::chrono::seconds s) {
    if (pinned_) *pinned_ += s;
  }
  void Unpin() {
    pinned_.reset();
    pinnedOffset_.reset();
  }

  static DeviceClock& Shared();

 private:
  std::optional<TimePoint> pinned_;
  std::optional<long long> pinnedOffset_;
};

}  // namespace eng
