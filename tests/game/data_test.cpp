// The table of stored keys, and the four text forms of times and durations.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/store/memory_store.h"
#include "game/data/store_keys.h"
#include "game/data/time_forms.h"

namespace {

namespace forms = tripile::forms;
namespace keys = tripile::keys;
using namespace std::chrono_literals;
using forms::Ticks;
using forms::TimePoint;

// Builds the expected instants straight from calendar fields, so the tests don't lean on the forms
// they check. The date is not validated here; callers pass real calendar dates.
TimePoint Utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
  return std::chrono::sys_days(std::chrono::year(y) / mo / d) + std::chrono::hours(h) +
         std::chrono::minutes(mi) + std::chrono::seconds(s);
}

// ---- keys ----

struct ExpectedKey {
  const char* name;
  keys::Kind kind;
  // A double holds the integer defaults and 600 exactly, so the casts back to int or float in the
  // table test lose nothing. For string keys this number is not read.
  double def;  // numeric default; string keys list theirs in stringDef
  const char* stringDef = "";
};

// Written out by hand rather than taken from the key table, so a renamed key or a changed default
// shows up as a difference. Only two defaults are not zero or empty: TimerTime with 600 and
// InfiniteTime with "01:00:00". A key added to the game's table needs a row here too, or the size
// check fails.
const std::vector<ExpectedKey> kExpectedKeys{
    {"CurrentLevel", keys::Kind::Int, 0},
    {"FirstGame", keys::Kind::Int, 0},
    {"Tuta", keys::Kind::Int, 0},
    {"Helper", keys::Kind::Int, 0},
    {"Money", keys::Kind::Int, 0},
    {"Magnet", keys::Kind::Int, 0},
    {"Undo", keys::Kind::Int, 0},
    {"Mix", keys::Kind::Int, 0},
    {"Freeze", keys::Kind::Int, 0},
    {"MagnetF", keys::Kind::Int, 0},
    {"UndoF", keys::Kind::Int, 0},
    {"MixF", keys::Kind::Int, 0},
    {"FreezeF", keys::Kind::Int, 0},
    {"MagnetUsed", keys::Kind::Int, 0},
    {"UndoUsed", keys::Kind::Int, 0},
    {"MixUsed", keys::Kind::Int, 0},
    {"FreezeUsed", keys::Kind::Int, 0},
    {"NoAds", keys::Kind::Int, 0},
    {"StarterPack", keys::Kind::Int, 0},
    {"Rewarded_Pack", keys::Kind::String, 0},
    {"Soft_Pack", keys::Kind::String, 0},
    {"Collector", keys::Kind::Int, 0},
    {"Timer", keys::Kind::Int, 0},
    {"CollectorA", keys::Kind::Int, 0},
    {"TimerA", keys::Kind::Int, 0},
    {"Lives", keys::Kind::Int, 0},
    {"LastLifeTime", keys::Kind::String, 0},
    {"TimerTime", keys::Kind::Float, 600},
    {"InfiniteLivesStartTime", keys::Kind::String, 0},
    {"InfiniteTime", keys::Kind::String, 0, "01:00:00"},
    {"IsInfinite", keys::Kind::Int, 0},
    {"Music", keys::Kind::Int, 0},
    {"Sounds", keys::Kind::Int, 0},
    {"date_last_1", keys::Kind::String, 0},
    {"daily_bonus_1", keys::Kind::Int, 0},
    {"CompleteLevels", keys::Kind::Int, 0},
    {"CompleteThreeStarLevels", keys::Kind::Int, 0},
    {"LoseLevels", keys::Kind::Int, 0},
    {"SpendCoins", keys::Kind::Int, 0},
    {"CompleteLevels_TargetIndex", keys::Kind::Int, 0},
    {"CompleteThreeStarLevels_TargetIndex", keys::Kind::Int, 0},
    {"LoseLevels_TargetIndex", keys::Kind::Int, 0},
    {"SpendCoins_TargetIndex", keys::Kind::Int, 0},
};

// Unique names, equal sizes and a match for every expected row together show that the two tables
// hold the same keys. That reasoning needs the expected list to be free of duplicates itself: a
// name listed twice here could hide a key that is not listed at all.
TEST(StoreKeys, TableHoldsEveryKeyOnceWithItsKindAndDefault) {
  const auto all = keys::AllKeys();
  std::set<std::string_view> names;
  for (const auto& k : all) EXPECT_TRUE(names.insert(k.name).second) << "twice: " << k.name;
  ASSERT_EQ(all.size(), kExpectedKeys.size());
  for (const auto& want : kExpectedKeys) {
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const keys::KeyInfo& k) { return k.name == want.name; });
    // Has to stop the test, because the lines below read through the iterator and it would be the
    // end iterator for a missing key.
    ASSERT_NE(it, all.end()) << "missing " << want.name;
    EXPECT_EQ(it->kind, want.kind) << want.name;
    // Only the default that belongs to the key's kind is compared; the other default fields of the
    // entry are left unchecked.
    if (want.kind == keys::Kind::Int) {
      EXPECT_EQ(it->intDef, static_cast<int>(want.def)) << want.name;
    } else if (want.kind == keys::Kind::Float) {
      EXPECT_EQ(it->floatDef, static_cast<float>(want.def)) << want.name;
    } else {
      EXPECT_EQ(it->stringDef, want.stringDef) << want.name;
    }
  }
}

// The families are parallel arrays, so one index must mean the same booster or quest in each of
// them. Index 1, for example, has to give Undo, UndoF and UndoUsed. A reordered array would still
// pass the table test above, which looks keys up by name, but would fail here.
TEST(StoreKeys, FamiliesFollowTheirTypeNamesInOrder) {
  const std::vector<std::string> boosters{"Magnet", "Undo", "Mix", "Freeze"};
  for (std::size_t i = 0; i < boosters.size(); ++i) {
    EXPECT_EQ(keys::kBoosterNames[i], boosters[i]);
    EXPECT_EQ(keys::kBoosterStock[i].name, boosters[i]);
    EXPECT_EQ(keys::kBoosterFirstStock[i].name, boosters[i] + "F");
    EXPECT_EQ(keys::kBoosterUsed[i].name, boosters[i] + "Used");
  }
  const std::vector<std::string> quests{"CompleteLevels", "CompleteThreeStarLevels", "LoseLevels",
                                        "SpendCoins"};
  for (std::size_t i = 0; i < quests.size(); ++i) {
    EXPECT_EQ(keys::kQuestProgress[i].name, quests[i]);
    EXPECT_EQ(keys::kQuestTargetIndex[i].name, quests[i] + "_TargetIndex");
  }
  EXPECT_EQ(keys::kStarterShownCount[0].name, "CollectorA");
  EXPECT_EQ(keys::kStarterShownCount[1].name, "TimerA");
}

// The store starts empty, so the first reads show which default wins: the key's own when the
// caller gives none, and the caller's when there is one. TimerTime therefore reads 600 and then
// 90.
TEST(StoreKeys, TypedHelpersUseTheKeyAndItsDefault) {
  eng::MemoryStore store;
  EXPECT_EQ(keys::Get(store, keys::kLives), 0);  // the screen flow's reading
  EXPECT_EQ(keys::Get(store, keys::kLives, keys::kDefaultMaxLives), 5);
  EXPECT_EQ(keys::Get(store, keys::kTimerTime), 600.0f);
  EXPECT_EQ(keys::Get(store, keys::kTimerTime, 90.0f), 90.0f);
  EXPECT_EQ(keys::Get(store, keys::kInfiniteTime), "01:00:00");
  // Reading InfiniteTime just above returned its default without storing it, so the key still
  // counts as absent.
  EXPECT_FALSE(keys::Has(store, keys::kInfiniteTime));

  keys::Set(store, keys::kMoney, 120);
  keys::Set(store, keys::kTimerTime, 42.5f);
  keys::Set(store, keys::kDateLast1, "03/07/2025 00:00:00");
  keys::Set(store, keys::kBoosterFirstStock[1], 1);
  // Reads go through the raw key names here, which proves that the typed setters wrote under the
  // expected text and type. Going back through the typed helpers alone would not notice a wrong
  // name used on both sides.
  EXPECT_EQ(store.GetInt("Money"), 120);
  EXPECT_EQ(store.GetFloat("TimerTime", 0.0f), 42.5f);
  EXPECT_EQ(store.GetString("date_last_1"), "03/07/2025 00:00:00");
  EXPECT_EQ(store.GetInt("UndoF"), 1);
  EXPECT_EQ(keys::Get(store, keys::kMoney), 120);

  keys::Delete(store, keys::kDateLast1);
  EXPECT_FALSE(keys::Has(store, keys::kDateLast1));
  EXPECT_TRUE(keys::Has(store, keys::kMoney));
}

TEST(StoreKeys, AddCappedStopsAtTheEdgesOfTheRangeInsteadOfWrapping) {
  constexpr int kTop = std::numeric_limits<int>::max();
  constexpr int kBottom = std::numeric_limits<int>::min();
  struct Case {
    int start;
    long long amount;
    int expected;
  };
  // The pairs sit on both sides of each edge: kTop - 5 plus 5 lands exactly on the top, while plus
  // 6 is one past it and is held there. The amounts of 2^40 catch narrowing: their low 32 bits are
  // zero, so an amount cut down to int would leave 5 at 5 instead of taking it to the top.
  const Case cases[] = {
      {120, 30, 150},       {kTop - 5, 5, kTop},
      {kTop - 5, 6, kTop},  {kTop, kTop, kTop},
      {10, -10, 0},         {kBottom + 1, -2, kBottom},
      {5, 1LL << 40, kTop}, {kTop, -(1LL << 40), kBottom},
  };
  for (const Case& c : cases) {
    eng::MemoryStore store;
    keys::Set(store, keys::kMoney, c.start);
    // The returned value and the stored one are checked separately, since a caller may use either.
    EXPECT_EQ(keys::AddCapped(store, keys::kMoney, c.amount), c.expected)
        << c.start << " " << c.amount;
    EXPECT_EQ(keys::Get(store, keys::kMoney), c.expected);
  }
}

// ---- form A: packed local time ----

TEST(PackedLocalTime, KnownTextsDecode) {
  // The Unix epoch is 621355968000000000 ticks after 0001-01-01; with the local mark on top.
  EXPECT_EQ(forms::WritePackedLocal(Utc(1970, 1, 1)), "-8602016068854775808");
  // The local mark is the top bit, so the signed number comes out negative: 621355968000000000
  // minus 2^63 is -8602016068854775808.
  EXPECT_EQ(forms::ReadPackedLocal("-8602016068854775808"), Utc(1970, 1, 1));
  // The extra ticks, 0.1234567 s, make sure that the fraction survives. Adding 2^63 to the text
  // below gives 638769393301234567, whose last seven digits are that fraction.
  const TimePoint t = Utc(2025, 3, 7, 10, 15, 30) + Ticks(1'234'567);
  const std::string text = forms::WritePackedLocal(t);
  EXPECT_EQ(text, "-8584602643553541241");
  EXPECT_EQ(forms::ReadPackedLocal(text), t);
}

TEST(PackedLocalTime, RoundTripsToTheTick) {
  std::mt19937_64 rng(5);
  // Across the whole range the system clock can hold.
  std::uniform_int_distribution<std::int64_t> ns(-9'000'000'000'000'000'000,
                                                 9'000'000'000'000'000'000);
  for (int i = 0; i < 2000; ++i) {
    // The cast is needed because the system clock's own unit may be coarser than a nanosecond,
    // depending on the standard library.
    const TimePoint t{
        std::chrono::duration_cast<TimePoint::duration>(std::chrono::nanoseconds(ns(rng)))};
    const auto back = forms::ReadPackedLocal(forms::WritePackedLocal(t));
    // Stops before the dereference below, which an empty result would make undefined.
    ASSERT_TRUE(back.has_value());
    // The form keeps 100 ns ticks and rounds down, also before 1970: -150 ns becomes -2 ticks,
    // where plain truncation would give -1.
    EXPECT_EQ(*back, std::chrono::floor<Ticks>(t)) << forms::WritePackedLocal(t);
  }
}

// The whole text must be one signed number, with no spaces, plus sign or tail. Then the mark and
// the range count: -6067993060854775808 plus 2^63 is 3155378976000000000, the first tick of year
// 10000, and -9223372036854775808 leaves zero ticks, which is a date in year 1.
TEST(PackedLocalTime, OtherTextReadsAsMissing) {
  for (const char* text : {"", "abc", "-", "123abc", " -8602016068854775808",
                           "-8602016068854775808 ", "+621355968000000000",
                           "621355968000000000",    // no kind mark
                           "5233041986427387904",   // marked as UTC, not local
                           "-9223372036854775809",  // beyond 64 bits
                           "99999999999999999999",  // beyond 64 bits
                           "-6067993060854775808",  // past 9999-12-31
                           "-9223372036854775808",  // year 1: beyond the system clock
                           "-8602016068854775808.0"})
    EXPECT_EQ(forms::ReadPackedLocal(text), std::nullopt) << text;
}

// ---- forms B and C: date and time text ----

TEST(UtcStamp, WritesWholeSecondsAndReadsThemBack) {
  struct Case {
    TimePoint t;
    const char* text;
  };
  const std::vector<Case> cases{
      {Utc(2025, 3, 7, 10, 15, 30) + 900ms, "03/07/2025 10:15:30"},
      {Utc(1970, 1, 1), "01/01/1970 00:00:00"},
      {Utc(2000, 2, 29, 23, 59, 59), "02/29/2000 23:59:59"},
      {Utc(1970, 1, 1) - 500ms, "12/31/1969 23:59:59"},
      {Utc(2099, 12, 31, 23, 0, 1), "12/31/2099 23:00:01"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(forms::WriteUtcStamp(c.t), c.text);
    // Reading gives back the second that was written, not the original instant. Half a second
    // before 1970 belongs to 23:59:59 of the day before, so the fraction is floored rather than
    // cut toward zero.
    EXPECT_EQ(forms::ReadUtcStamp(c.text), std::chrono::floor<std::chrono::seconds>(c.t)) << c.text;
  }
}

TEST(UtcStamp, RandomTimesRoundTrip) {
  std::mt19937_64 rng(11);
  // About 285 years either side of 1970. This stays inside a 64-bit nanosecond clock, and whole
  // seconds let the test compare without rounding.
  std::uniform_int_distribution<std::int64_t> secs(-9'000'000'000, 9'000'000'000);
  for (int i = 0; i < 2000; ++i) {
    const TimePoint t{std::chrono::seconds(secs(rng))};
    EXPECT_EQ(forms::ReadUtcStamp(forms::WriteUtcStamp(t)), t) << forms::WriteUtcStamp(t);
  }
}

// Shared by the UTC and the local reader, which must refuse the same damage: fields out of range,
// days the month lacks (02/29 in 2023, 02/30 even in the leap year 2024), year 0, missing leading
// zeros, other separators, extra characters and a missing time.
const std::vector<const char*> kBadDateTimes{
    "",
    "13/01/2025 00:00:00",
    "00/01/2025 00:00:00",
    "01/00/2025 00:00:00",
    "01/32/2025 00:00:00",
    "02/30/2024 00:00:00",
    "02/29/2023 00:00:00",
    "04/31/2025 00:00:00",
    "01/01/0000 00:00:00",
    "01/01/2025 24:00:00",
    "01/01/2025 00:60:00",
    "01/01/2025 00:00:60",
    "1/1/2025 00:00:00",
    "01/01/25 00:00:00",
    "01-01-2025 00:00:00",
    "01/01/2025T00:00:00",
    "01/01/2025 00:00:00Z",
    " 01/01/2025 00:00:00",
    "01/01/2025 00:00:0a",
    "+1/01/2025 00:00:00",
    "01/01/2025 -0:00:00",
    "01/01/2025",
};

TEST(UtcStamp, BadTextReadsAsMissing) {
  for (const char* text : kBadDateTimes) EXPECT_EQ(forms::ReadUtcStamp(text), std::nullopt) << text;
  // A valid date that the system clock cannot hold.
  EXPECT_EQ(forms::ReadUtcStamp("12/31/9999 23:59:59"), std::nullopt);
}

TEST(LocalMidnight, WritesTheLocalDaysMidnight) {
  struct Case {
    TimePoint utc;
    // Seconds to add to UTC to get local time, negative west of it.
    long long offset;
    const char* text;
  };
  const std::vector<Case> cases{
      {Utc(2025, 3, 7, 10, 15, 30), 0, "03/07/2025 00:00:00"},
      {Utc(2025, 3, 7, 10, 15, 30), 3600, "03/07/2025 00:00:00"},
      {Utc(2025, 3, 7, 10, 15, 30), -11 * 3600, "03/06/2025 00:00:00"},
      {Utc(2025, 3, 7, 12, 0, 0), 14 * 3600, "03/08/2025 00:00:00"},
      {Utc(2024, 12, 31, 23, 30, 0), 3600, "01/01/2025 00:00:00"},
  };
  // The offset is applied before the time of day is dropped. At -11 hours, 10:15:30 on the 7th is
  // 23:15:30 on the 6th, so the 6th is written; at +14 hours, noon on the 7th is already 02:00 on
  // the 8th.
  for (const auto& c : cases) EXPECT_EQ(forms::WriteLocalMidnight(c.utc, c.offset), c.text);
  EXPECT_EQ(forms::ReadLocalWallTime("03/07/2025 00:00:00"),
            std::chrono::local_days(std::chrono::year(2025) / 3 / 7));
  // The UTC reader refuses this same text because its result must fit the system clock. The local
  // reader's result reaches to the end of year 9999; 86399 s is 23:59:59.
  EXPECT_EQ(forms::ReadLocalWallTime("12/31/9999 23:59:59"),
            std::chrono::local_days(std::chrono::year(9999) / 12 / 31) + 86399s);
  for (const char* text : kBadDateTimes)
    EXPECT_EQ(forms::ReadLocalWallTime(text), std::nullopt) << text;
}

TEST(LocalMidnight, ElapsedFromAStoredDayCountsFromItsMidnight) {
  const long long offset = 2 * 3600;
  // Shown at 23:50 local; started again at 00:10 local the next day.
  const TimePoint shown = Utc(2025, 3, 7, 21, 50, 0);
  // Only 20 minutes pass, but they cross local midnight: 21:50 UTC is 23:50 local, and 22:10 UTC
  // is 00:10 on the 8th.
  const TimePoint next = shown + 20min;
  const auto midnight = forms::ReadLocalWallTime(forms::WriteLocalMidnight(shown, offset));
  ASSERT_TRUE(midnight.has_value());
  // Both sides must be local times. Measured from the stored midnight of the 7th the answer is
  // over 24 hours, so a new day is noticed; with 22:10 UTC in place of local time it would come
  // out two hours short, at 22h 10min.
  EXPECT_EQ(forms::ToLocal(next, offset) - *midnight, 24h + 10min);
  EXPECT_EQ(forms::ToLocal(shown, offset) - *midnight, 23h + 50min);
}

// ---- form D: durations ----

TEST(DurationText, WritesTheCompactForm) {
  struct Case {
    Ticks d;
    const char* text;
  };
  // Days appear only when there are some, and a fraction only when it is not zero, then with all
  // seven digits. One minus sign covers the whole value. The two limits differ in the last digit:
  // the lowest value has no positive counterpart in 64 bits, so neither direction may go through
  // its plain negation.
  const std::vector<Case> cases{
      {30min, "00:30:00"},
      {24h, "1.00:00:00"},
      {1h, "01:00:00"},
      {Ticks(0), "00:00:00"},
      {1500ms, "00:00:01.5000000"},
      {Ticks(1), "00:00:00.0000001"},
      {std::chrono::days(12) + 3h + 4min + 5s, "12.03:04:05"},
      {-90min, "-01:30:00"},
      {Ticks::max(), "10675199.02:48:05.4775807"},
      {Ticks::min(), "-10675199.02:48:05.4775808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(forms::WriteDuration(c.d), c.text);
    EXPECT_EQ(forms::ReadDuration(c.text), c.d) << c.text;
  }
}

// These are texts the writer would not produce, so only reading is checked. A short fraction fills
// up from the right: .5 is 5000000 ticks and .05 is 500000 ticks, or 50 ms.
TEST(DurationText, ReadsLooserForms) {
  struct Case {
    const char* text;
    Ticks d;
  };
  const std::vector<Case> cases{
      {"0.00:30:00", 30min}, {"00:00:01.5", 1500ms},    {"00:00:00.1234567", Ticks(1'234'567)},
      {"00:00:00.05", 50ms}, {"-0.00:00:00", Ticks(0)}, {"0001.00:00:00", 24h},
  };
  for (const auto& c : cases) EXPECT_EQ(forms::ReadDuration(c.text), c.d) << c.text;
}

// Hours stop at 23 even without a day part, so 24:00:00 must be written as a day. A fraction has
// one to seven digits. The long values lie just outside 64 bits: 10675199.02:48:05.4775808 is one
// tick too many, though the same digits after a minus sign are valid.
TEST(DurationText, DamagedTextReadsAsMissing) {
  for (const char* text : {"",
                           "-",
                           "--00:30:00",
                           "abc",
                           "1:00:00",
                           "24:00:00",
                           "00:60:00",
                           "00:00:60",
                           "00:30",
                           "00:30:00.",
                           "00:30:00.12345678",
                           "1.",
                           ".00:30:00",
                           "1.24:00:00",
                           "00:30:00 ",
                           " 00:30:00",
                           "00:3a:00",
                           "1.2.00:00:00",
                           "00:30:00:00",
                           "10675200.00:00:00",
                           "99999999.00:00:00",
                           "10675199.02:48:05.4775808",
                           "-10675199.02:48:05.4775809",
                           "1,00:00:00",
                           "00:30:00.-5"})
    EXPECT_EQ(forms::ReadDuration(text), std::nullopt) << text;
}

TEST(DurationText, RandomDurationsRoundTrip) {
  std::mt19937_64 rng(3);
  std::uniform_int_distribution<std::int64_t> any(std::numeric_limits<std::int64_t>::min(),
                                                  std::numeric_limits<std::int64_t>::max());
  // Up to 10^12 ticks, a little under 28 hours. Draws from the full range are almost all thousands
  // of days long, so without this half the form with no day part would hardly be tried.
  std::uniform_int_distribution<std::int64_t> small(-1'000'000'000'000, 1'000'000'000'000);
  for (int i = 0; i < 2000; ++i) {
    const Ticks d(i % 2 ? any(rng) : small(rng));
    EXPECT_EQ(forms::ReadDuration(forms::WriteDuration(d)), d) << forms::WriteDuration(d);
  }
}

}  // namespace
