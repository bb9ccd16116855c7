#pragma once
// Every event the game raises on the session's channel (game/events/event_channel.h), by the
// layer that raises it. An event says what happened, in the past tense, with what a listener
// needs to know; it never asks a listener to do something.
#include <string>

#include "game/data/booster_type.h"

namespace tripile::events {

// ---- The level (raised by the level's controller and its presenters) -----------------------

// A level has been built and its countdown started. `restart`: played again from its own
// retry (its analytics say "Level_Restart").
struct LevelStarted {
  int level = 0;
  bool restart = false;
};
// The last object has left the field.
struct LevelWon {
  int level = 0;
};
// The values are the rescue offers' numbers: 0 more time, 1 a cleared bar.
enum class FailCause { kTimeUp = 0, kBarFull = 1 };
// The bar is full with nothing to clear, or the countdown ran out: the rescue for `cause` is
// offered.
struct LevelFailed {
  int level = 0;
  FailCause cause = FailCause::kBarFull;
};
// Three of a type have gone from the bar on their way to their box.
struct TripleFormed {
  std::string type;
};
// The bar took an object and it starts its flight there (the first level's steps move on).
struct ObjectSentToBar {};

// A booster was spent and its effect begins; `uses` is its running count of uses.
struct BoosterUsed {
  BoosterType type = BoosterType::None;
  int uses = 0;
};

// ---- What the player has (raised by the owners in game/state/) ----------------------------

// Coins were paid for something (the quests count them).
struct CoinsSpent {
  int amount = 0;
};
// The balance changed, by a payment or a credit.
struct CoinsChanged {
  int balance = 0;
};
// A booster's stock changed.
struct BoostersChanged {
  BoosterType type = BoosterType::None;
  int stock = 0;
};
struct MusicSwitched {
  bool on = true;
};
struct SoundsSwitched {
  bool on = true;
};

// ---- The shell (raised by the screens and the rewards) ------------------------------------

// A rescue or lives bought with coins in the level's flow.
enum class PaidOperation { kAddTime, kClearBar, kOneLife, kRefill };
struct OperationPaid {
  PaidOperation operation = PaidOperation::kAddTime;
  int level = 0;
};
// A pack of the shop was granted (bought, or free for an ad); `item` is its name.
struct ItemPurchased {
  std::string item;
};
// The first level's tutorial showed step `step`.
struct TutorialStepShown {
  int step = 0;
};

}  // namespace tripile::events
