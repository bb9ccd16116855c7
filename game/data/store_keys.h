#pragma once
// Every key the game keeps in the persistent store, with its kind and the value a missing key
// reads as. Callers go through these constants and the typed helpers below, so no key string or
// default is spelled twice.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/store/key_value_store.h"

namespace tripile::keys {

struct IntKey {
  std::string_view name;
  int def;
};
struct FloatKey {
  std::string_view name;
  float def;
};
// Times and durations as text (see game/data/time_forms.h). An empty default means the key is
// read only after a HasKey check, or falls back to a value only known at run time.
struct StringKey {
  std::string_view name;
  std::string_view def;
};

namespace detail {
// A family key: a type's name with a suffix, joined at compile time.
template <const std::string_view& Base, const std::string_view& Suffix>
struct Joined {
  static constexpr std::array<char, Base.size() + Suffix.size()> chars = [] {
    std::array<char, Base.size() + Suffix.size()> out{};
    std::size_t n = 0;
    for (const char c : Base) out[n++] = c;
    for (const char c : Suffix) out[n++] = c;
    return out;
  }();
  static constexpr std::string_view value{chars.data(), chars.size()};
};
inline constexpr std::string_view kFirstStockSuffix = "F";
inline constexpr std::string_view kUsedSuffix = "Used";
inline constexpr std::string_view kCountSuffix = "A";
inline constexpr std::string_view kTargetSuffix = "_TargetIndex";
template <const std::string_view& Base, const std::string_view& Suffix>
inline constexpr std::string_view kJoined = Joined<Base, Suffix>::value;
}  // namespace detail

// Level progress and guidance.
inline constexpr IntKey kCurrentLevel{"CurrentLevel", 0};  // zero-based; shown plus 1
inline constexpr IntKey kFirstGame{"FirstGame", 0};        // 1 once level index 1 is won
inline constexpr IntKey kTutorialDone{"Tuta", 0};          // 1 once the first tutorial ended
inline constexpr IntKey kIntroductionsDone{"Helper", 0};   // booster tutorials done, 0 to 4

// Economy and offers.
inline constexpr IntKey kMoney{"Money", 0};

// Boosters, in the order Magnet, Undo, Mix, Freeze: stock, the one-time first stock flag
// (name + "F") and the running use count (name + "Used").
inline constexpr std::string_view kMagnet = "Magnet";
inline constexpr std::string_view kUndo = "Undo";
inline constexpr std::string_view kMix = "Mix";
inline constexpr std::string_view kFreeze = "Freeze";
inline constexpr std::size_t kBoosterCount = 4;
inline constexpr std::array<std::string_view, kBoosterCount> kBoosterNames{kMagnet, kUndo, kMix,
                                                                           kFreeze};
inline constexpr std::array<IntKey, kBoosterCount> kBoosterStock{
    {{kMagnet, 0}, {kUndo, 0}, {kMix, 0}, {kFreeze, 0}}};
inline constexpr std::array<IntKey, kBoosterCount> kBoosterFirstStock{
    {{detail::kJoined<kMagnet, detail::kFirstStockSuffix>, 0},
     {detail::kJoined<kUndo, detail::kFirstStockSuffix>, 0},
     {detail::kJoined<kMix, detail::kFirstStockSuffix>, 0},
     {detail::kJoined<kFreeze, detail::kFirstStockSuffix>, 0}}};
inline constexpr std::array<IntKey, kBoosterCount> kBoosterUsed{
    {{detail::kJoined<kMagnet, detail::kUsedSuffix>, 0},
     {detail::kJoined<kUndo, detail::kUsedSuffix>, 0},
     {detail::kJoined<kMix, detail::kUsedSuffix>, 0},
     {detail::kJoined<kFreeze, detail::kUsedSuffix>, 0}}};

inline constexpr IntKey kNoAds{"NoAds", 0};
inline constexpr IntKey kStarterPack{"StarterPack", 0};
// UTC start of a pack's 6-hour cooldown (form B); missing: no cooldown.
inline constexpr StringKey kRewardedPack{"Rewarded_Pack", ""};
inline constexpr StringKey kSoftPack{"Soft_Pack", ""};

// Starter items, in the order Collector, Timer: unlocked flag and shown count (name + "A").
// Nothing writes them.
inline constexpr std::string_view kCollector = "Collector";
inline constexpr std::string_view kTimer = "Timer";
inline constexpr std::size_t kStarterCount = 2;
inline constexpr std::array<std::string_view, kStarterCount> kStarterNames{kCollector, kTimer};
inline constexpr std::array<IntKey, kStarterCount> kStarterUnlocked{{{kCollector, 0}, {kTimer, 0}}};
inline constexpr std::array<IntKey, kStarterCount> kStarterShownCount{
    {{detail::kJoined<kCollector, detail::kCountSuffix>, 0},
     {detail::kJoined<kTimer, detail::kCountSuffix>, 0}}};

// Lives. "Lives" reads as the scene's maxLives at lives load and as 0 elsewhere; "TimerTime" as
// the scene's recovery time (600 s unless set): pass the scene value to Get where it applies.
inline constexpr IntKey kLives{"Lives", 0};
inline constexpr int kDefaultMaxLives = 5;
inline constexpr StringKey kLastLifeTime{"LastLifeTime", ""};  // form A; missing: now
inline constexpr FloatKey kTimerTime{"TimerTime", 600.0f};
inline constexpr StringKey kInfiniteLivesStartTime{"InfiniteLivesStartTime", ""};  // form B
inline constexpr StringKey kInfiniteTime{"InfiniteTime", "01:00:00"};              // form D
inline constexpr IntKey kIsInfinite{"IsInfinite", 0};  // nothing writes it

// Settings: 0 means on.
inline constexpr IntKey kMusic{"Music", 0};
inline constexpr IntKey kSounds{"Sounds", 0};

// Daily reward: local midnight of the last showing (form C; missing: due) and streak 0 to 6.
inline constexpr StringKey kDateLast1{"date_last_1", ""};
inline constexpr IntKey kDailyBonus1{"daily_bonus_1", 0};

// Quests, in the order CompleteLevels, CompleteThreeStarLevels, LoseLevels, SpendCoins: progress
// and the index of the current target (name + "_TargetIndex").
inline constexpr std::string_view kCompleteLevels = "CompleteLevels";
inline constexpr std::string_view kCompleteThreeStarLevels = "CompleteThreeStarLevels";
inline constexpr std::string_view kLoseLevels = "LoseLevels";
inline constexpr std::string_view kSpendCoins = "SpendCoins";
inline constexpr std::size_t kQuestCount = 4;
inline constexpr std::array<std::string_view, kQuestCount> kQuestNames{
    kCompleteLevels, kCompleteThreeStarLevels, kLoseLevels, kSpendCoins};
inline constexpr std::array<IntKey, kQuestCount> kQuestProgress{
    {{kCompleteLevels, 0}, {kCompleteThreeStarLevels, 0}, {kLoseLevels, 0}, {kSpendCoins, 0}}};
inline constexpr std::array<IntKey, kQuestCount> kQuestTargetIndex{
    {{detail::kJoined<kCompleteLevels, detail::kTargetSuffix>, 0},
     {detail::kJoined<kCompleteThreeStarLevels, detail::kTargetSuffix>, 0},
     {detail::kJoined<kLoseLevels, detail::kTargetSuffix>, 0},
     {detail::kJoined<kSpendCoins, detail::kTargetSuffix>, 0}}};

// Typed access.
int Get(const eng::KeyValueStore& store, IntKey key);
int Get(const eng::KeyValueStore& store, IntKey key, int def);
void Set(eng::KeyValueStore& store, IntKey key, int value);
// Read, add, write, kept inside the 32-bit range: a grant that would pass the top stops at
// INT32_MAX and a charge below the bottom stops at INT32_MIN, never wrapping round. Returns the
// value written.
int AddCapped(eng::KeyValueStore& store, IntKey key, long long amount);
float Get(const eng::KeyValueStore& store, FloatKey key);
float Get(const eng::KeyValueStore& store, FloatKey key, float def);
void Set(eng::KeyValueStore& store, FloatKey key, float value);
std::string Get(const eng::KeyValueStore& store, StringKey key);
void Set(eng::KeyValueStore& store, StringKey key, std::string_view value);
bool Has(const eng::KeyValueStore& store, IntKey key);
bool Has(const eng::KeyValueStore& store, FloatKey key);
bool Has(const eng::KeyValueStore& store, StringKey key);
void Delete(eng::KeyValueStore& store, IntKey key);
void Delete(eng::KeyValueStore& store, FloatKey key);
void Delete(eng::KeyValueStore& store, StringKey key);

// The whole table, for tools and tests.
enum class Kind { Int, Float, String };
struct KeyInfo {
  std::string_view name;
  Kind kind;
  int intDef = 0;
  float floatDef = 0.0f;
  std::string_view stringDef;
};
std::span<const KeyInfo> AllKeys();

}  // namespace tripile::keys
