#pragma once
// The player's boosters: the stock of each (stored under its name), the one-time first stock
// (name + "F") and the running count of uses (name + "Used"). The one owner of these keys: the
// buttons, the shop, the packs, the rewards and the testers' panel all go through it, and every
// change is heard as BoostersChanged.
#include "game/data/booster_type.h"

namespace eng {
class KeyValueStore;
}

namespace tripile {

class EventChannel;

class BoosterStock {
 public:
  // What each booster's stock starts at, given once.
  static constexpr int kFirstStock = 4;

  BoosterStock(eng::KeyValueStore& store, EventChannel& events);

  int Count(BoosterType type) const;
  // Gives a booster its first stock unless it had it already (the flag is stored with it).
  void GiveFirstStock(BoosterType type);
  // Takes one when there is one; false otherwise.
  bool Spend(BoosterType type);
  // Adds `amount`, kept inside the 32-bit range; returns the new stock.
  int Add(BoosterType type, long long amount);
  // One more use of the booster; returns its running count.
  int CountUse(BoosterType type);

 private:
  eng::KeyValueStore& store_;
  EventChannel& events_;
};

}  // namespace tripile
