#pragma once
// The web build's run: the game on the page's canvas, driven by the browser's frame callback.
#include "app/options.h"

namespace tripile::app {

// Starts the game and hands its frames to the browser; returns at once, the page keeps it
// running. Non-zero when it cannot run (no WebGL 2 context): the page says so.
int RunWeb(const Options& o);

}  // namespace tripile::app
