#pragma once
// The ways the game runs: a window, a headless stretch of game time with an optional report
// line, an offscreen picture, a picture of every object type, and the autoplayer over a range
// of levels.
#include "app/options.h"

namespace tripile::app {

int RunWindow(const Options& o);
int RunHeadless(const Options& o);
int RunScreenshot(const Options& o);
int RunPhoto(const Options& o);
int RunAutoplay(const Options& o);
int RunScript(const Options& o);

}  // namespace tripile::app
