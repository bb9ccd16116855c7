// The device clock: reading a moment from ISO 8601 text (what `--now` takes), pinning it, and a
// pinned clock that moves with game time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/clock.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// A zone one hour east of UTC, two in summer (from 2026-03-29 02:00 local), so a text without a
// zone shows that the device zone is asked for the local time the text names.
long long TestZone(std::int64_t localSeconds) {
  // The argument is a local wall time counted in seconds as if it were UTC, so the switch is built
  // the same way to be comparable. 7 March gives 3600 and 1 July gives 7200.
  const sys_seconds summer = sys_days(2026y / March / 29) + 2h;
  return localSeconds >= summer.time_since_epoch().count() ? 7200 : 3600;
}

// Takes the clock's own duration, so the nanosecond cases below compile only where system_clock
// counts in nanoseconds.
system_clock::time_point Utc(sys_days day, system_clock::duration time) {
  return system_clock::time_point(day.time_since_epoch() + time);
}

struct GoodCase {
  const char* text;
  system_clock::time_point utc;
  // Seconds to add to UTC to get local time, so zones east of UTC are positive.
  long long offset;
  // True when the text names its zone, Z included; false when the offset came from the zone
  // function.
  bool offsetGiven;
};

TEST(IsoTime, ReadsDateTimeFractionAndZone) {
  const auto d = sys_days(2026y / March / 7);
  // The expected UTC is the local time minus the offset: 09:30 at +05:30 (19800 s) is 04:00, and
  // midnight at +14:00 is 10:00 on the day before. A tenth fraction digit leaves the nine before
  // it unchanged. The years 1678 and 2261 are the outermost whole years that a signed 64-bit count
  // of nanoseconds from 1970 can hold.
  const GoodCase cases[] = {
      {"2026-03-07T09:30:00", Utc(d, 8h + 30min), 3600, false},
      {"2026-03-07T09:30", Utc(d, 8h + 30min), 3600, false},
      {"2026-07-01T12:00:00", Utc(sys_days(2026y / July / 1), 10h), 7200, false},
      {"2026-03-07T09:30:00Z", Utc(d, 9h + 30min), 0, true},
      {"2026-03-07T09:30:00z", Utc(d, 9h + 30min), 0, true},
      {"2026-03-07T09:30:00.5", Utc(d, 8h + 30min + 500ms), 3600, false},
      {"2026-03-07T09:30:00,25Z", Utc(d, 9h + 30min + 250ms), 0, true},
      {"2026-03-07T09:30:00.123456789Z", Utc(d, 9h + 30min + 123456789ns), 0, true},
      {"2026-03-07T09:30:00.1234567891Z", Utc(d, 9h + 30min + 123456789ns), 0, true},
      {"2026-03-07T09:30:00+05:30", Utc(d, 4h), 19800, true},
      {"2026-03-07T09:30:00+0530", Utc(d, 4h), 19800, true},
      {"2026-03-07T09:30:00-08", Utc(d, 17h + 30min), -28800, true},
      {"2026-03-07T00:00:00+14:00", Utc(sys_days(2026y / March / 6), 10h), 50400, true},
      {"2024-02-29T23:59:59Z", Utc(sys_days(2024y / February / 29), 23h + 59min + 59s), 0, true},
      {"1970-01-01T00:00:00Z", system_clock::time_point{}, 0, true},
      {"1678-01-01T00:00:00Z", Utc(sys_days(1678y / January / 1), 0h), 0, true},
      {"2261-12-31T23:59:59Z", Utc(sys_days(2261y / December / 31), 23h + 59min + 59s), 0, true},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.text);
    const eng::IsoParse p = eng::ParseIsoTime(c.text, TestZone);
    // Stops the test on a failed parse, since the checks below read through the optional.
    ASSERT_TRUE(p.moment) << p.error;
    EXPECT_TRUE(p.error.empty());
    EXPECT_EQ(p.moment->utc, c.utc);
    EXPECT_EQ(p.moment->localOffsetSeconds, c.offset);
    EXPECT_EQ(p.moment->offsetGiven, c.offsetGiven);
  }
}

struct BadCase {
  const char* text;
  const char* reason;  // part of the message
};

TEST(IsoTime, RefusesBadTextWithAMessageNamingTheFault) {
  // Some rows sit right beside an accepted value: 29 February is refused in 2026 but read in 2024,
  // and the years 1677 and 9999 lie outside the accepted range. Second 60 is refused too, so a
  // leap second cannot be written.
  const BadCase cases[] = {
      {"", "YYYY-MM-DD"},
      {"yesterday", "YYYY-MM-DD"},
      {"26-03-07T09:30:00", "YYYY-MM-DD"},
      {"2026/03/07T09:30:00", "YYYY-MM-DD"},
      {"2026-03-07", "'T'"},
      {"2026-03-07 09:30:00", "'T'"},
      {"2026-03-07T9:30:00", "HH:MM"},
      {"2026-03-07T09:30:0", "seconds must be two digits"},
      {"2026-03-07T09:30:00.", "digits after the point"},
      {"2026-03-07T09:30:00+5", "+hh:mm"},
      {"2026-03-07T09:30:00+05:3", "+hh:mm"},
      {"2026-03-07T09:30:00+05:60", "offset's minutes"},
      {"2026-03-07T09:30:00+24:00", "within a day"},
      {"2026-03-07T09:30:00 ", "unexpected \" \""},
      {"2026-03-07T09:30:00ZZ", "unexpected \"Z\""},
      {"2026-13-07T09:30:00", "month must be 01 to 12"},
      {"2026-00-07T09:30:00", "month must be 01 to 12"},
      {"2026-02-29T09:30:00", "does not exist"},
      {"2026-04-31T09:30:00", "does not exist"},
      {"2026-03-00T09:30:00", "does not exist"},
      {"2026-03-07T24:00:00", "hour must be 00 to 23"},
      {"2026-03-07T09:60:00", "minutes must be 00 to 59"},
      {"2026-03-07T09:30:60", "seconds must be 00 to 59"},
      {"1677-12-31T09:30:00Z", "year must be 1678 to 2261"},
      {"9999-12-31T09:30:00Z", "year must be 1678 to 2261"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.text);
    const eng::IsoParse p = eng::ParseIsoTime(c.text, TestZone);
    EXPECT_FALSE(p.moment);
    // Only part of the message is compared, so the words around it can change without breaking the
    // test.
    EXPECT_NE(p.error.find(c.reason), std::string::npos) << p.error;
    // The message must also quote the whole input, which for the empty text means a bare pair of
    // quotes.
    EXPECT_NE(p.error.find(std::string("\"") + c.text + "\""), std::string::npos) << p.error;
  }
}

TEST(IsoTime, WithoutAZoneAsksTheSystemZone) {
  // Whatever zone this machine is in, the text's local time comes back through that zone.
  const eng::IsoParse p = eng::ParseIsoTime("2026-03-07T09:30:00");
  ASSERT_TRUE(p.moment) << p.error;
  EXPECT_FALSE(p.moment->offsetGiven);
  eng::DeviceClock clock;
  clock.Pin(p.moment->utc);  // the offset is not pinned: the system's own
  // The offset has to be the one in force at the pinned moment. In a zone with summer time,
  // today's offset could be an hour away from the one in March.
  EXPECT_EQ(clock.LocalOffsetSeconds(), p.moment->localOffsetSeconds);
  // Adding the offset to UTC must give back the wall time written in the text, whatever the zone.
  const auto local = p.moment->utc + seconds(p.moment->localOffsetSeconds);
  EXPECT_EQ(local, Utc(sys_days(2026y / March / 7), 9h + 30min));
}

TEST(DeviceClock, PinningAParsedMomentFixesTimeAndOffset) {
  const eng::IsoParse p = eng::ParseIsoTime("2026-03-07T09:30:00+05:30");
  ASSERT_TRUE(p.moment);
  eng::DeviceClock clock;
  // Passes the whole parsed moment, so the offset of 19800 s is fixed along with the time; pinning
  // only its utc part would leave the offset to the system.
  clock.Pin(*p.moment);
  EXPECT_EQ(clock.NowUtc(), Utc(sys_days(2026y / March / 7), 4h));
  EXPECT_EQ(clock.LocalOffsetSeconds(), 19800);
  clock.Unpin();
  EXPECT_FALSE(clock.IsPinned());
  // Once unpinned, the clock reads the running time again, which has moved on from the pinned
  // moment.
  EXPECT_NE(clock.NowUtc(), Utc(sys_days(2026y / March / 7), 4h));
}

TEST(DeviceClock, AClockPinnedWithGameTimeAdvancesByEveryFrameToTheNanosecond) {
  const auto start = Utc(sys_days(2026y / March / 7), 9h);
  eng::DeviceClock clock;
  eng::FrameClock frames;
  clock.Pin(start, eng::DeviceClock::PinMode::WithGameTime);
  EXPECT_TRUE(clock.FollowsGameTime());
  // An hour of 60 Hz frames, as a headless run drives it.
  const float dt = 1.0f / 60.0f;
  // 216,000 frames, each given to both clocks, so the frame clock's total can serve as the
  // reference.
  for (int i = 0; i < 60 * 3600; ++i) {
    frames.Advance(dt);
    clock.Tick(dt);
  }
  // The total is rounded once, at the end. Rounding every tick to a whole nanosecond could drift
  // by up to half a nanosecond a frame, about 0.1 ms over the hour, and fail the exact comparison.
  const auto expected = start + round<system_clock::duration>(duration<double>(frames.Time()));
  EXPECT_EQ(clock.NowUtc(), expected);
  // As a float, 1/60 is slightly too large, which adds up to about 0.19 ms over the hour, so the
  // run is not exactly one hour long.
  EXPECT_LT(abs(clock.NowUtc() - (start + 1h)), 1ms);

  // Fractions below a second are kept, and a jump (the app in the background) adds on top.
  clock.Pin(start, eng::DeviceClock::PinMode::WithGameTime);
  // The tick's 0.25 s and the 0.5 s advance make the 750 ms expected below; the 600 s jump must
  // not wipe them out.
  clock.Tick(0.25f);
  clock.Advance(0.5);
  clock.Advance(duration_cast<system_clock::duration>(600s));
  EXPECT_EQ(clock.NowUtc(), start + 600s + 750ms);
}

TEST(DeviceClock, AFrozenClockIgnoresFramesAndAnUnpinnedOneIgnoresAdvances) {
  const auto start = Utc(sys_days(2026y / March / 7), 9h);
  eng::DeviceClock clock;
  // Without a mode the clock is frozen: Tick leaves it alone, but an explicit Advance still moves
  // it.
  clock.Pin(start);
  EXPECT_FALSE(clock.FollowsGameTime());
  clock.Tick(1.0f);
  EXPECT_EQ(clock.NowUtc(), start);
  clock.Advance(1.5);
  EXPECT_EQ(clock.NowUtc(), start + 1500ms);
  // Pinning again starts from the new moment, without the old fractions.
  clock.Pin(start);
  EXPECT_EQ(clock.NowUtc(), start);

  eng::DeviceClock free;
  // If either call took effect, the clock would be an hour or more ahead, far beyond the 60 s
  // allowed. That allowance only covers the time between the two readings.
  free.Advance(3600.0);
  free.Tick(3600.0f);
  EXPECT_LT(abs(free.NowUtc() - system_clock::now()), 60s);
}

}  // namespace
