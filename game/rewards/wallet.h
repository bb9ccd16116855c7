#pragma once
// The coin balance's two ways of changing outside a level's own pay: spending and crediting.
// Both write "Money" and UIManager::moneyAmount in the same step, so the balance on screen never
// differs from the stored one. Every coin payment of the game goes through SpendCoins: it is the
// one place the quests hear of coins spent (their SpendCoins progress).
namespace eng {
class KeyValueStore;
}

namespace tripile {

// The balance in "Money". A negative one cannot come from play (only from a damaged or edited
// file): it reads as 0, with a warning, and 0 is written back, as the other stored counts are
// mended. Every reader of the balance goes through here.
int StoredCoins(eng::KeyValueStore& store);

// Takes `price` coins when the balance holds them and tells the quests; with fewer coins, or a
// negative price (refused with a warning), nothing changes and the answer is false.
bool SpendCoins(eng::KeyValueStore& store, int price);

// Adds coins, kept inside the 32-bit range (a grant past the top stops there, never wraps), and
// returns the new balance. A negative amount is refused with a warning.
int CreditCoins(eng::KeyValueStore& store, long long amount);

}  // namespace tripile
