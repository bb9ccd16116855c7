#pragma once
// Everything the player has, one owner each, made together over one store and one channel: the
// session holds one of these and passes its parts to what uses them.
#include "game/state/booster_stock.h"
#include "game/state/progress.h"
#include "game/state/settings.h"
#include "game/state/wallet.h"

namespace tripile {

struct PlayerState {
  PlayerState(eng::KeyValueStore& store, EventChannel& events)
      : wallet(store, events),
        progress(store, events),
        boosters(store, events),
        settings(store, events) {}

  Wallet wallet;
  Progress progress;
  BoosterStock boosters;
  Settings settings;
};

}  // namespace tripile
