/*
 * Turns ISO date-time text into a UTC moment with its local offset, and tells the device's current
 * time and offset, from the system or from pinned values. ParseIsoTime moves one cursor left to
 * right through date, time, fraction and zone, and checks the date and time ranges only once the
 * whole text has matched. Text without a zone gets its offset from the callback, by default the
 * system zone's rules. A parsed moment can then pin the clock, whose two queries answer from it.
 */
#include "engine/core/clock.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

namespace eng {
namespace {

using std::chrono::days;
using std::chrono::seconds;

// The device clock counts nanoseconds in 64 bits: about 1677-09-21 to 2262-04-11. Whole years
// inside that, so that any offset and fraction still fits.
constexpr int kFirstYear = 1678;
constexpr int kLastYear = 2261;
constexpr long long kMaxOffsetSeconds = 24 * 3600 - 60;  // "+23:59"

// A cursor over the text with the few reads the grammar needs.
struct Reader {
  std::string_view s;
  std::size_t pos = 0;

  bool AtEnd() const { return pos >= s.size(); }
  // The '\0' at the end matches none of the characters the parser asks for, so Take needs no
  // bounds check of its own.
  char Peek() const { return AtEnd() ? '\0' : s[pos]; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos;
    return true;
  }
  // Exactly `count` digits.
  bool Digits(std::size_t count, int& out) {
    // `out` and `pos` change only when all the digits are there; a failed read leaves the cursor
    // where it was.
    if (pos + count > s.size()) return false;
    int v = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const char c = s[pos + i];
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    out = v;
    pos += count;
    return true;
  }
};

IsoParse Fail(std::string_view text, std::string_view why) {
  return {std::nullopt,
          fmt::format("Cannot read \"{}\" as a date and time: {} (expected the form "
                      "2026-03-07T09:30:00, optionally with a fraction of a second and Z or an "
                      "offset such as +01:00)",
                      text, why)};
}

}  // namespace

// Lets mktime find the UTC instant of this wall time, then reads the offset in force at that
// instant.
long long SystemZoneOffsetForLocal(std::int64_t localSeconds) {
  using namespace std::chrono;
  const local_seconds t{seconds(localSeconds)};
  // Floor, not truncation: one second before 1970 must give the previous day at 23:59:59, not a
  // negative time of day.
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss hms{t - day};
  std::tm tm{};
  tm.tm_year = int(ymd.year()) - 1900;
  tm.tm_mon = static_cast<int>(unsigned(ymd.month())) - 1;
  tm.tm_mday = static_cast<int>(unsigned(ymd.day()));
  tm.tm_hour = static_cast<int>(hms.hours().count());
  tm.tm_min = static_cast<int>(hms.minutes().count());
  tm.tm_sec = static_cast<int>(hms.seconds().count());
  tm.tm_isdst = -1;  // let the zone's rules decide summer time
  const std::time_t utc = std::mktime(&tm);
  if (utc == static_cast<std::time_t>(-1)) return 0;
  std::tm local{};
  localtime_r(&utc, &local);
  return local.tm_gmtoff;
}

IsoParse ParseIsoTime(std::string_view text, const ZoneOffsetForLocal& zone) {
  using namespace std::chrono;
  Reader r{text};
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
  if (!r.Digits(4, y) || !r.Take('-') || !r.Digits(2, mo) || !r.Take('-') || !r.Digits(2, d))
    return Fail(text, "the date must be YYYY-MM-DD");
  if (!r.Take('T')) return Fail(text, "the date must be followed by 'T' and the time");
  if (!r.Digits(2, h) || !r.Take(':') || !r.Digits(2, mi))
    return Fail(text, "the time must be HH:MM or HH:MM:SS");
  if (r.Take(':') && !r.Digits(2, sec)) return Fail(text, "the seconds must be two digits");

  long long nanos = 0;
  if (r.Take('.') || r.Take(',')) {
    int digits = 0;
    while (!r.AtEnd() && r.Peek() >= '0' && r.Peek() <= '9') {
      // Digits past the ninth are consumed but dropped, so a longer fraction is cut, not rounded.
      if (digits < 9) nanos = nanos * 10 + (r.Peek() - '0');
      ++digits;
      ++r.pos;
    }
    if (digits == 0) return Fail(text, "a fraction of a second needs digits after the point");
    // Scales to nanoseconds: ".5" reads as 5 and is multiplied by ten eight times, giving
    // 500000000.
    for (int i = digits; i < 9; ++i) nanos *= 10;
  }

  std::optional<long long> offset;
  if (r.Take('Z') || r.Take('z')) {
    offset = 0;
  } else if (r.Peek() == '+' || r.Peek() == '-') {
    const long long sign = r.Peek() == '-' ? -1 : 1;
    ++r.pos;
    int oh = 0, om = 0;
    if (!r.Digits(2, oh)) return Fail(text, "the offset must be +hh:mm or -hh:mm");
    if (!r.AtEnd()) {
      r.Take(':');
      if (!r.Digits(2, om)) return Fail(text, "the offset must be +hh:mm or -hh:mm");
    }
    if (om > 59) return Fail(text, "the offset's minutes must be 00 to 59");
    // The sign covers hours and minutes together: "-05:30" is -(18000 + 1800) = -19800.
    offset = sign * (oh * 3600LL + om * 60LL);
    if (oh > 23 || std::llabs(*offset) > kMaxOffsetSeconds)
      return Fail(text, "the offset must lie within a day of UTC");
  }
  if (!r.AtEnd())
    return Fail(text, fmt::format("unexpected \"{}\" at the end", text.substr(r.pos)));

  // Must precede the conversion to the clock's duration below, which distant years could overflow.
  if (y < kFirstYear || y > kLastYear)
    return Fail(text, fmt::format("the year must be {} to {}", kFirstYear, kLastYear));
  if (mo < 1 || mo > 12) return Fail(text, "the month must be 01 to 12");
  const year_month_day ymd{year(y), month(static_cast<unsigned>(mo)),
                           day(static_cast<unsigned>(d))};
  if (!ymd.ok()) return Fail(text, "that day does not exist in that month");
  if (h > 23) return Fail(text, "the hour must be 00 to 23");
  if (mi > 59) return Fail(text, "the minutes must be 00 to 59");
  if (sec > 59) return Fail(text, "the seconds must be 00 to 59");

  // Counts the wall time as if it were UTC; the offset comes off below, so 09:30 at +01:00 becomes
  // 08:30 UTC.
  const std::int64_t localSeconds =
      (sys_days(ymd) + hours(h) + minutes(mi) + seconds(sec)).time_since_epoch().count();
  IsoMoment m;
  m.offsetGiven = offset.has_value();
  m.localOffsetSeconds = offset ? *offset : zone(localSeconds);
  m.utc = system_clock::time_point(
      duration_cast<system_clock::duration>(seconds(localSeconds - m.localOffsetSeconds)) +
      duration_cast<system_clock::duration>(nanoseconds(nanos)));
  return {m, {}};
}

DeviceClock::TimePoint DeviceClock::NowUtc() const {
  if (!pinned_) return std::chrono::system_clock::now();
  // The sum is rounded afresh on each read and never stored back, so rounding errors do not build
  // up.
  return *pinned_ + std::chrono::round<Duration>(std::chrono::duration<double>(advancedSeconds_));
}

long long DeviceClock::LocalOffsetSeconds() const {
  // Without a pinned offset, the zone's rules are applied at NowUtc, so a pinned summer date gets
  // the summer offset.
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
