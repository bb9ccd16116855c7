#pragma once
// The game's class-wide state lives with its owners (the coin balance of the screen flow, the
// audio switches, the ad clock, the restart flag, the bar's removal count, the pool and sheet
// holder instances); each owner has a static ResetShared() that puts its part back to the value
// of a fresh run. This one call resets them all: a session does it when it is made and when it
// ends, and tests and benchmarks rely on that rather than on lists of their own.
//
// A manager that adds class-wide state gives it a ResetShared() and adds one line to
// ResetSharedState (game/scene/shared_state.cpp).
namespace tripile {

void ResetSharedState();

}  // namespace tripile
