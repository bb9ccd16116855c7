/*
 * Converts time points and durations to the stored texts and back. Writers split a time into
 * floored seconds and leftover ticks, clamp it to years 1 to 9999 and format it; readers check
 * shape and ranges first and return null on a mismatch. Calendar text shares one formatter and one
 * parser that know nothing of zones, so the public functions decide whether the seconds mean UTC
 * or local time.
 */
#include "game/data/time_forms.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace tripile::forms {
namespace {

using std::chrono::days;
using std::chrono::seconds;
using Clock = std::chrono::system_clock;

constexpr std::int64_t kTicksPerSecond = Ticks::period::den;
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kTicksPerDay = kSecondsPerDay * kTicksPerSecond;
// 0001-01-01 to 1970-01-01, and the last second of 9999-12-31, both from the Unix epoch.
constexpr std::int64_t kFirstCivilSecond = -62'135'596'800;
constexpr std::int64_t kLastCivilSecond = 253'402'300'799;
// The last tick of year 9999, counted from year 1. It is below 2^62, so a valid count never
// touches the two mark bits.
constexpr std::int64_t kMaxPackedTicks =
    (kLastCivilSecond - kFirstCivilSecond + 1) * kTicksPerSecond - 1;
constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
// Bounds the days part so that the unsigned sum in ReadDuration cannot wrap before its range
// check.
constexpr std::int64_t kMaxDays = 10'675'199;  // the most a signed 64-bit tick count holds

static_assert(kFirstCivilSecond ==
              std::chrono::sys_seconds(std::chrono::sys_days(std::chrono::year(1) /
                                                             std::chrono::January / 1))
                  .time_since_epoch()
                  .count());

// A time point as whole seconds since the Unix epoch (floored) and the ticks past them.
struct Split {
  std::int64_t seconds;
  std::int64_t ticks;
};

Split SplitTime(TimePoint tp) {
  const auto d = tp.time_since_epoch();
  // Flooring, not truncating, keeps the leftover ticks between 0 and 9,999,999 even before 1970:
  // half a second before the epoch becomes seconds -1 and ticks 5,000,000.
  const auto s = std::chrono::floor<seconds>(d);
  return {s.count(), std::chrono::floor<Ticks>(d - s).count()};
}

// Null when the time cannot be held by the system clock (its range is narrower than the texts').
std::optional<TimePoint> MakeTime(std::int64_t secs, std::int64_t ticks) {
  // One second is given up at each end, so adding a part of a second afterwards cannot overflow
  // the clock's duration.
  constexpr auto lo = std::chrono::duration_cast<seconds>(Clock::duration::min()).count() + 1;
  constexpr auto hi = std::chrono::duration_cast<seconds>(Clock::duration::max()).count() - 1;
  if (secs < lo || secs > hi) return std::nullopt;
  return TimePoint(std::chrono::duration_cast<Clock::duration>(seconds(secs)) +
                   std::chrono::duration_cast<Clock::duration>(Ticks(ticks)));
}

long long ClampOffset(long long offset) {
  return std::clamp<long long>(offset, -kSecondsPerDay, kSecondsPerDay);
}

std::string FormatCivil(std::int64_t secs) {
  using namespace std::chrono;
  // Keeps the year within four digits, the only width ParseCivil accepts.
  secs = std::clamp(secs, kFirstCivilSecond, kLastCivilSecond);
  const sys_seconds t{seconds(secs)};
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss hms{t - day};
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(ymd.month()),
                     unsigned(ymd.day()), int(ymd.year()), hms.hours().count(),
                     hms.minutes().count(), hms.seconds().count());
}

// Exactly `count` decimal digits at `pos`.
bool Digits(std::string_view s, std::size_t pos, std::size_t count, int& out) {
  // Checked before any character is read. On failure `out` may hold a partial value, so callers
  // must drop it; `count` has to stay small enough for an int, and callers here pass at most 8.
  if (pos + count > s.size()) return false;
  out = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

// "MM/dd/yyyy HH:mm:ss" as seconds since the Unix epoch, read as a civil (zone-free) time.
std::optional<std::int64_t> ParseCivil(std::string_view s) {
  using namespace std::chrono;
  // The length test comes first and makes the fixed-position reads that follow stay in bounds.
  if (s.size() != 19 || s[2] != '/' || s[5] != '/' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
    return std::nullopt;
  int mo = 0, d = 0, y = 0, h = 0, mi = 0, sec = 0;
  if (!Digits(s, 0, 2, mo) || !Digits(s, 3, 2, d) || !Digits(s, 6, 4, y) || !Digits(s, 11, 2, h) ||
      !Digits(s, 14, 2, mi) || !Digits(s, 17, 2, sec))
    return std::nullopt;
  const year_month_day ymd{year(y), month(static_cast<unsigned>(mo)),
                           day(static_cast<unsigned>(d))};
  // ok() refuses days such as February 30 but accepts year 0, which lies before the first civil
  // second, hence the separate year test.
  if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || sec > 59) return std::nullopt;
  const sys_seconds t = sys_days(ymd) + hours(h) + minutes(mi) + seconds(sec);
  return t.time_since_epoch().count();
}

}  // namespace

std::string WritePackedLocal(TimePoint utc) {
  const Split t = SplitTime(utc);
  const std::int64_t secs = std::clamp(t.seconds, kFirstCivilSecond, kLastCivilSecond);
  const auto ticks =
      static_cast<std::uint64_t>((secs - kFirstCivilSecond) * kTicksPerSecond + t.ticks);
  // The mark sets the sign bit, so the cast gives a negative number: the Unix epoch is
  // 621355968000000000 ticks and is written as -8602016068854775808.
  return fmt::format("{}", static_cast<std::int64_t>(ticks | kLocalMark));
}

std::optional<TimePoint> ReadPackedLocal(std::string_view text) {
  std::int64_t packed = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, packed);
  // The number must take up the whole text; trailing characters make it unreadable.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  const auto bits = static_cast<std::uint64_t>(packed);
  if ((bits >> 62) != 2) return std::nullopt;  // not marked as a local time
  const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if (ticks > kMaxPackedTicks) return std::nullopt;
  // The count is not negative here, so the quotient and remainder split it exactly; the epoch's
  // count gives 62135596800 - 62135596800 = 0 seconds.
  return MakeTime(ticks / kTicksPerSecond + kFirstCivilSecond, ticks % kTicksPerSecond);
}

std::string WriteUtcStamp(TimePoint utc) { return FormatCivil(SplitTime(utc).seconds); }

std::optional<TimePoint> ReadUtcStamp(std::string_view text) {
  const auto secs = ParseCivil(text);
  if (!secs) return std::nullopt;
  return MakeTime(*secs, 0);
}

std::chrono::local_seconds ToLocal(TimePoint utc, long long localOffsetSeconds) {
  // The result has the local-time type, so the compiler refuses to compare it with a UTC time
  // point by mistake.
  return std::chrono::local_seconds(
      seconds(SplitTime(utc).seconds + ClampOffset(localOffsetSeconds)));
}

std::string WriteLocalMidnight(TimePoint utc, long long localOffsetSeconds) {
  const auto local = ToLocal(utc, localOffsetSeconds);
  // The offset is applied before flooring, so the day changes at local midnight: 23:30 UTC on
  // March 7 with an offset of 3600 is 00:30 on March 8 and gives March 8.
  const auto midnight = std::chrono::floor<days>(local);
  return FormatCivil(std::chrono::local_seconds(midnight).time_since_epoch().count());
}

std::optional<std::chrono::local_seconds> ReadLocalWallTime(std::string_view text) {
  const auto secs = ParseCivil(text);
  if (!secs) return std::nullopt;
  // Needs no MakeTime range check, since whole seconds hold any four-digit year.
  return std::chrono::local_seconds(seconds(*secs));
}

std::string WriteDuration(Ticks duration) {
  const std::int64_t count = duration.count();
  // The magnitude in unsigned arithmetic, so the most negative count has one too.
  const std::uint64_t mag = count < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(count)
                                      : static_cast<std::uint64_t>(count);
  // Minus 93784.5 seconds splits into 1 day, 7384 seconds and 5,000,000 ticks, written as
  // "-1.02:03:04.5000000".
  const std::uint64_t dayCount = mag / kTicksPerDay;
  std::uint64_t rest = mag % kTicksPerDay;
  const std::uint64_t frac = rest % kTicksPerSecond;
  rest /= kTicksPerSecond;
  std::string out = count < 0 ? "-" : "";
  if (dayCount != 0) out += fmt::format("{}.", dayCount);
  out += fmt::format("{:02}:{:02}:{:02}", rest / 3600, rest / 60 % 60, rest % 60);
  if (frac != 0) out += fmt::format(".{:07}", frac);
  return out;
}

std::optional<Ticks> ReadDuration(std::string_view s) {
  std::size_t pos = 0;
  const bool negative = !s.empty() && s[0] == '-';
  if (negative) ++pos;
  // The first run of digits is either days or hours, and the character after it decides: in
  // "1.02:03:04" a dot follows, so it is days; otherwise it must be exactly two digits of hours.
  std::size_t run = 0;
  while (pos + run < s.size() && s[pos + run] >= '0' && s[pos + run] <= '9') ++run;
  int dayCount = 0;
  if (pos + run < s.size() && s[pos + run] == '.') {
    // The limit of 8 digits keeps the value inside an int before it is compared with kMaxDays.
    if (run == 0 || run > 8 || !Digits(s, pos, run, dayCount) || dayCount > kMaxDays)
      return std::nullopt;
    pos += run + 1;
  } else if (run != 2) {
    return std::nullopt;
  }
  int h = 0, m = 0, sec = 0;
  if (!Digits(s, pos, 2, h) || pos + 2 >= s.size() || s[pos + 2] != ':' ||
      !Digits(s, pos + 3, 2, m) || pos + 5 >= s.size() || s[pos + 5] != ':' ||
      !Digits(s, pos + 6, 2, sec))
    return std::nullopt;
  pos += 8;
  if (h > 23 || m > 59 || sec > 59) return std::nullopt;
  std::uint64_t frac = 0;
  if (pos < s.size()) {
    if (s[pos] != '.') return std::nullopt;
    const std::size_t digits = s.size() - pos - 1;
    int value = 0;
    if (digits == 0 || digits > 7 || !Digits(s, pos + 1, digits, value)) return std::nullopt;
    frac = static_cast<std::uint64_t>(value);
    // Scales a short fraction to ticks: ".5" reads as 5 and is multiplied by ten six times, giving
    // 5,000,000.
    for (std::size_t i = digits; i < 7; ++i) frac *= 10;
  }
  const std::uint64_t mag = static_cast<std::uint64_t>(dayCount) * kTicksPerDay +
                            static_cast<std::uint64_t>((h * 60 + m) * 60 + sec) * kTicksPerSecond +
                            frac;
  const std::uint64_t limit = std::uint64_t{1} << 63;  // |INT64_MIN|
  // The negative side reaches one tick further than the positive one, as in a signed 64-bit
  // integer. The largest days value with a late hour can still pass the limit, so this test is
  // needed besides kMaxDays.
  if (mag > (negative ? limit : limit - 1)) return std::nullopt;
  // Negating while unsigned lets a magnitude of 2^63 become INT64_MIN without signed overflow.
  return Ticks(negative ? static_cast<std::int64_t>(std::uint64_t{0} - mag)
                        : static_cast<std::int64_t>(mag));
}

}  // namespace tripile::forms
