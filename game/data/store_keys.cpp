/*
 * Routes each typed key to the matching getter or setter of the key-value store, so a key's kind
 * fixes which store call is made. The key's own default is handed over on a read unless the caller
 * passes another. A constexpr table flattens the three key types into one record type for callers
 * that walk all the listed keys.
 */
#include "game/data/store_keys.h"

#include <algorithm>
#include <limits>

namespace tripile::keys {
namespace {

// The overload picks the kind from the key's type and fills the defaults of the other two kinds
// with neutral values, so a reader must look at `kind` before using a default.
constexpr KeyInfo Info(IntKey k) { return {k.name, Kind::Int, k.def, 0.0f, {}}; }
constexpr KeyInfo Info(FloatKey k) { return {k.name, Kind::Float, 0, k.def, {}}; }
constexpr KeyInfo Info(StringKey k) { return {k.name, Kind::String, 0, 0.0f, k.def}; }

// Filled by hand: a new key constant shows up in AllKeys only once it has its own line here, and
// an array of keys needs one line per element.
constexpr std::array kAllKeys{
    Info(kCurrentLevel),
    Info(kFirstGame),
    Info(kTutorialDone),
    Info(kIntroductionsDone),
    Info(kMoney),
    Info(kBoosterStock[0]),
    Info(kBoosterStock[1]),
    Info(kBoosterStock[2]),
    Info(kBoosterStock[3]),
    Info(kBoosterFirstStock[0]),
    Info(kBoosterFirstStock[1]),
    Info(kBoosterFirstStock[2]),
    Info(kBoosterFirstStock[3]),
    Info(kBoosterUsed[0]),
    Info(kBoosterUsed[1]),
    Info(kBoosterUsed[2]),
    Info(kBoosterUsed[3]),
    Info(kNoAds),
    Info(kStarterPack),
    Info(kRewardedPack),
    Info(kSoftPack),
    Info(kStarterUnlocked[0]),
    Info(kStarterUnlocked[1]),
    Info(kStarterShownCount[0]),
    Info(kStarterShownCount[1]),
    Info(kLives),
    Info(kLastLifeTime),
    Info(kTimerTime),
    Info(kInfiniteLivesStartTime),
    Info(kInfiniteTime),
    Info(kIsInfinite),
    Info(kMusic),
    Info(kSounds),
    Info(kDateLast1),
    Info(kDailyBonus1),
    Info(kQuestProgress[0]),
    Info(kQuestProgress[1]),
    Info(kQuestProgress[2]),
    Info(kQuestProgress[3]),
    Info(kQuestTargetIndex[0]),
    Info(kQuestTargetIndex[1]),
    Info(kQuestTargetIndex[2]),
    Info(kQuestTargetIndex[3]),
};

}  // namespace

int Get(const eng::KeyValueStore& store, IntKey key) { return store.GetInt(key.name, key.def); }
int Get(const eng::KeyValueStore& store, IntKey key, int def) {
  return store.GetInt(key.name, def);
}
void Set(eng::KeyValueStore& store, IntKey key, int value) { store.SetInt(key.name, value); }
int AddCapped(eng::KeyValueStore& store, IntKey key, long long amount) {
  // The sum is formed in 64 bits, so passing the int range is seen before narrowing: 2147483000
  // plus 1000 gives 2147484000, which is stored as 2147483647. A missing key counts from its
  // default.
  const long long sum = static_cast<long long>(Get(store, key)) + amount;
  const int value = static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  Set(store, key, value);
  return value;
}

float Get(const eng::KeyValueStore& store, FloatKey key) {
  return store.GetFloat(key.name, key.def);
}
float Get(const eng::KeyValueStore& store, FloatKey key, float def) {
  return store.GetFloat(key.name, def);
}
void Set(eng::KeyValueStore& store, FloatKey key, float value) { store.SetFloat(key.name, value); }

std::string Get(const eng::KeyValueStore& store, StringKey key) {
  return store.GetString(key.name, key.def);
}
void Set(eng::KeyValueStore& store, StringKey key, std::string_view value) {
  store.SetString(key.name, value);
}

bool Has(const eng::KeyValueStore& store, IntKey key) { return store.HasKey(key.name); }
bool Has(const eng::KeyValueStore& store, FloatKey key) { return store.HasKey(key.name); }
bool Has(const eng::KeyValueStore& store, StringKey key) { return store.HasKey(key.name); }
void Delete(eng::KeyValueStore& store, IntKey key) { store.DeleteKey(key.name); }
void Delete(eng::KeyValueStore& store, FloatKey key) { store.DeleteKey(key.name); }
void Delete(eng::KeyValueStore& store, StringKey key) { store.DeleteKey(key.name); }

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const KeyInfo> AllKeys() { return kAllKeys; }

}  // namespace tripile::keys
