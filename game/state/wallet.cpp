#include "game/state/wallet.h"

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "game/data/store_keys.h"
#include "game/events/event_channel.h"
#include "game/events/game_events.h"

namespace tripile {

Wallet::Wallet(eng::KeyValueStore& store, EventChannel& events) : store_(store), events_(events) {}

int Wallet::Balance() const {
  const int stored = keys::Get(store_, keys::kMoney);
  if (stored >= 0) return stored;
  // A negative balance cannot come from play, only from a damaged or edited file: it reads as
  // 0, with a warning, and 0 is written back, as the other stored counts are mended.
  eng::log::Warning("\"{}\" holds {}; read as 0", keys::kMoney.name, stored);
  keys::Set(store_, keys::kMoney, 0);
  return 0;
}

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
  Balance();  // a negative balance is mended before anything is added to it
  const int balance = keys::AddCapped(store_, keys::kMoney, amount);
  events_.Raise(events::CoinsChanged{balance});
  return balance;
}

}  // namespace tripile
