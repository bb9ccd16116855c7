#pragma once
// The player's coins: the one owner of the balance, which lives in the store ("Money") and
// nowhere else, so what a screen shows is always what is stored. Every payment and every credit
// of the game goes through here; a payment is heard by the quests (CoinsSpent), every change by
// whoever shows the balance (CoinsChanged).
namespace eng {
class KeyValueStore;
}

namespace tripile {

class EventChannel;

class Wallet {
 public:
  Wallet(eng::KeyValueStore& store, EventChannel& events);

  // A negative stored balance reads as 0, with a warning, and 0 is written back.
  int Balance() const;
  // Takes `price` coins when the balance holds them; with fewer coins, or a negative price
  // (refused with a warning), nothing changes and the answer is false.
  bool Spend(int price);
  // Adds coins, kept inside the 32-bit range (a grant past the top stops there, never wraps),
  // and returns the new balance. A negative amount is refused with a warning.
  int Credit(long long amount);

 private:
  eng::KeyValueStore& store_;
  EventChannel& events_;
};

}  // namespace tripile
