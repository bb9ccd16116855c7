#pragma once
// Two clocks: the frame clock (game time, advanced once per frame by the loop: real time in a
// window, virtual when headless or in tests) and the device clock (wall time, local and UTC),
// which tests and tools can pin to a chosen moment.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

// A moment named by text such as "2026-03-07T09:30:00" (see ParseIsoTime).
struct IsoMoment {
  std::chrono::system_clock::time_point utc;
  // The offset of local time from UTC at that moment: the text's own, or the device zone's.
  long long localOffsetSeconds = 0;
  bool offsetGiven = false;  // the text carried "Z" or an offset
};

// Either a moment or a message saying what is wrong with the text.
struct IsoParse {
  std::optional<IsoMoment> moment;
  std::string error;
};

// The device zone's offset from UTC, in seconds, for a local wall time given as seconds since
// 1970-01-01 00:00 local.
using ZoneOffsetForLocal = std::function<long long(std::int64_t localSeconds)>;
long long SystemZoneOffsetForLocal(std::int64_t localSeconds);

// Reads an ISO 8601 date and time: "YYYY-MM-DDTHH:MM[:SS[.fraction]]" optionally followed by
// "Z" or an offset "+hh:mm", "-hh:mm", "+hhmm" or "+hh". Without a zone the time is the device's
// local time, and `zone` gives its offset. Years 1678 to 2261 (the device clock's range).
IsoParse ParseIsoTime(std::string_view text,
                      const ZoneOffsetForLocal& zone = SystemZoneOffsetForLocal);

class DeviceClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Duration = std::chrono::system_clock::duration;

  // How a pinned clock moves: Frozen only when Advance is called; WithGameTime also by every
  // Tick, so a headless run driven by its frame clock sees the device time pass with game time.
  enum class PinMode { Frozen, WithGameTime };

  // Current UTC time.
  TimePoint NowUtc() const;
  // Offset of local time from UTC, in seconds, at the current moment.
  long long LocalOffsetSeconds() const;
  bool IsPinned() const { return pinned_.has_value(); }
  bool FollowsGameTime() const { return pinned_ && mode_ == PinMode::WithGameTime; }

  // Pins the clock (for tests and tools); the pinned time can then be moved by hand.
  void Pin(TimePoint utc, PinMode mode = PinMode::Frozen) {
    pinned_ = utc;
    advancedSeconds_ = 0.0;
    mode_ = mode;
  }
  // Pins both the time and the local offset of a parsed moment.
  void Pin(const IsoMoment& moment, PinMode mode = PinMode::Frozen) {
    Pin(moment.utc, mode);
    PinLocalOffset(moment.localOffsetSeconds);
  }
  void PinLocalOffset(long long seconds) { pinnedOffset_ = seconds; }
  // Moves a pinned clock; an unpinned one follows the system and ignores these.
  void Advance(Duration d) {
    if (pinned_) *pinned_ += d;
  }
  // Seconds with their fraction. Successive calls add up exactly as the frame clock sums its
  // frame times, so the two never drift apart by rounding.
  void Advance(double seconds) {
    if (pinned_) advancedSeconds_ += seconds;
  }
  // The frame time of one frame: moves the clock only when pinned WithGameTime.
  void Tick(float frameSeconds) {
    if (FollowsGameTime()) Advance(static_cast<double>(frameSeconds));
  }
  void Unpin() {
    pinned_.reset();
    pinnedOffset_.reset();
    advancedSeconds_ = 0.0;
    mode_ = PinMode::Frozen;
  }

  static DeviceClock& Shared();

 private:
  std::optional<TimePoint> pinned_;
  std::optional<long long> pinnedOffset_;
  double advancedSeconds_ = 0.0;  // fractional advances since the pin, summed in seconds
  PinMode mode_ = PinMode::Frozen;
};

}  // namespace eng
