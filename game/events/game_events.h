#pragma once
// Every event the game raises on the session's channel (game/events/event_channel.h), by the
// layer that raises it. An event says what happened, in the past tense, with what a listener
// needs to know; it never asks a listener to do something.
#include <string>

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
enum class FailCause { kBarFull = 1, kTimeUp = 2 };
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

}  // namespace tripile::events
