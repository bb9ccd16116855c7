#pragma once
// The four text forms of times and durations kept in the store. Each key uses one form, and its
// writer and reader always match. Readers never fail loudly: text that does not parse, or a field
// out of range (month 13, minute 60, ...), reads as missing.
#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace tripile::forms {

using TimePoint = std::chrono::system_clock::time_point;
// 100-nanosecond ticks: the unit of the packed time and of duration text.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Form A ("LastLifeTime"): a local time packed in a signed 64-bit integer, as decimal text. The
// low 62 bits hold the equivalent UTC time in ticks since 0001-01-01; the top two bits are 1 and 0
// (the local-time mark), so the number is negative. The reader gives back the UTC time point.
std::string WritePackedLocal(TimePoint utc);
std::optional<TimePoint> ReadPackedLocal(std::string_view text);

// Form B ("Rewarded_Pack", "Soft_Pack", "InfiniteLivesStartTime"): the UTC wall time as
// "MM/dd/yyyy HH:mm:ss", whole seconds (floored), no zone marker.
std::string WriteUtcStamp(TimePoint utc);
std::optional<TimePoint> ReadUtcStamp(std::string_view text);

// Form C ("date_last_1"): local midnight of the day, "MM/dd/yyyy HH:mm:ss", e.g.
// "03/07/2025 00:00:00". The reader gives the local wall time it names; compare it with
// ToLocal(now, offset). Offsets are clamped to one day either way.
std::string WriteLocalMidnight(TimePoint utc, long long localOffsetSeconds);
std::optional<std::chrono::local_seconds> ReadLocalWallTime(std::string_view text);
std::chrono::local_seconds ToLocal(TimePoint utc, long long localOffsetSeconds);

// Form D ("InfiniteTime"): a duration as [-][d.]hh:mm:ss[.fffffff]; the days part only when not
// zero, seven fraction digits only when there is a fraction. The reader also takes "0." days and
// a shorter fraction.
std::string WriteDuration(Ticks duration);
std::optional<Ticks> ReadDuration(std::string_view text);

}  // namespace tripile::forms
