#include "game/state/wallet.h"

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "game/data/store_keys.h"
#include "game/events/event_channel.h"
#include "game/events/game_events.h"

namespace tripile {

Wallet::Wallet(eng::KeyValueStore& store, EventChannel& events) : store_(store), events_(events) {}

int Wallet::Balance() const { return keys::Get(store_, keys::kMoney); }

bool Wallet::Spend(int price) {
  if (price < 0) {
    eng::log::Warning("A payment of {} coins was asked for; nothing is taken", price);
    return false;
  }
  if (Balance() < price) return false;
  const int left = keys::AddCapped(store_, keys::kMoney, -static_cast<long long>(price));
  if (price > 0) events_.Raise(events::CoinsSpent{price});
  events_.Raise(events::CoinsChanged{left});
  return true;
}

int Wallet::Credit(long long amount) {
  if (amount < 0) {
    eng::log::Warning("A credit of {} coins was asked for; the balance stays", amount);
    return Balance();
  }
  const int balance = keys::AddCapped(store_, keys::kMoney, amount);
  events_.Raise(events::CoinsChanged{balance});
  return balance;
}

}  // namespace tripile
