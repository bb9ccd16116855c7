/*
 * Keeps booster counts in the key-value store with no cached copy, and raises BoostersChanged with
 * the new stock after each write to a stock. A type with a negative index touches no key: it reads
 * as 0 and its changes are refused.
 */
#include "game/state/booster_stock.h"

#include <cstddef>

#include "engine/store/key_value_store.h"
#include "game/data/store_keys.h"
#include "game/events/event_channel.h"
#include "game/events/game_events.h"

namespace tripile {
namespace {
// A negative index would wrap to a huge array position here, so Named has to be checked first.
std::size_t Key(BoosterType t) { return static_cast<std::size_t>(BoosterIndex(t)); }
bool Named(BoosterType t) { return BoosterIndex(t) >= 0; }
}  // namespace

BoosterStock::BoosterStock(eng::KeyValueStore& store, EventChannel& events)
    : store_(store), events_(events) {}

int BoosterStock::Count(BoosterType type) const {
  return Named(type) ? keys::Get(store_, keys::kBoosterStock[Key(type)]) : 0;
}

void BoosterStock::GiveFirstStock(BoosterType type) {
  // The flag decides, not the count, so a first stock spent down to 0 is not given again.
  if (!Named(type) || keys::Get(store_, keys::kBoosterFirstStock[Key(type)]) != 0) return;
  keys::Set(store_, keys::kBoosterStock[Key(type)], kFirstStock);
  keys::Set(store_, keys::kBoosterFirstStock[Key(type)], 1);
  events_.Raise(events::BoostersChanged{type, kFirstStock});
}

bool BoosterStock::Spend(BoosterType type) {
  const int stock = Count(type);
  if (!Named(type) || stock <= 0) return false;
  keys::Set(store_, keys::kBoosterStock[Key(type)], stock - 1);
  events_.Raise(events::BoostersChanged{type, stock - 1});
  return true;
}

int BoosterStock::Add(BoosterType type, long long amount) {
  if (!Named(type)) return 0;
  // The capped sum is what listeners and the caller get, which can be less than the old stock plus
  // `amount`.
  const int stock = keys::AddCapped(store_, keys::kBoosterStock[Key(type)], amount);
  events_.Raise(events::BoostersChanged{type, stock});
  return stock;
}

int BoosterStock::CountUse(BoosterType type) {
  if (!Named(type)) return 0;
  const int count = keys::Get(store_, keys::kBoosterUsed[Key(type)]) + 1;
  keys::Set(store_, keys::kBoosterUsed[Key(type)], count);
  return count;
}

}  // namespace tripile
