/*
 * Changes the stored coin balance and copies the result to UIManager::moneyAmount. Spending and
 * crediting both call StoredCoins before they change the balance, so the sum starts from a value
 * that is not negative.
 */
#include "game/rewards/wallet.h"

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "game/data/store_keys.h"
#include "game/rewards/quest_manager.h"
#include "game/shell/ui_manager.h"

namespace tripile {

int StoredCoins(eng::KeyValueStore& store) {
  const int stored = keys::Get(store, keys::kMoney);
  if (stored >= 0) return stored;
  eng::log::Warning("\"{}\" holds {}; read as 0", keys::kMoney.name, stored);
  keys::Set(store, keys::kMoney, 0);
  return 0;
}

bool SpendCoins(eng::KeyValueStore& store, int price) {
  if (price < 0) {
    eng::log::Warning("A payment of {} coins was asked for; nothing is taken", price);
    return false;
  }
  const int balance = StoredCoins(store);
  if (balance < price) return false;
  const int left = keys::AddCapped(store, keys::kMoney, -static_cast<long long>(price));
  UIManager::moneyAmount = left;
  // A price of 0 still succeeds, but the quests hear nothing of it.
  if (price > 0 && QuestManager::Instance) QuestManager::Instance->ProgressSpendCoins(price);
  return true;
}

int CreditCoins(eng::KeyValueStore& store, long long amount) {
  if (amount < 0) {
    eng::log::Warning("A credit of {} coins was asked for; the balance stays", amount);
    const int balance = StoredCoins(store);
    UIManager::moneyAmount = balance;
    return balance;
  }
  // Called only for its repair of a negative balance: with -50 stored, a credit of 20 ends at 20,
  // not at -30.
  StoredCoins(store);
  const int balance = keys::AddCapped(store, keys::kMoney, amount);
  UIManager::moneyAmount = balance;
  return balance;
}

}  // namespace tripile
