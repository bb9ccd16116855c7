#pragma once
// The ways the game runs: a window, a headless stretch of game time with an optional report
// line, an offscreen picture, a picture of every object type, and the autoplayer over a range
// of levels.
#include "app/options.h"
#include "game/scene/game_session.h"

namespace tripile::app {

int RunWindow(const Options& o);
int RunHeadless(const Options& o);
int RunScreenshot(const Options& o);
int RunPhoto(const Options& o);
int RunAutoplay(const Options& o);
int RunScript(const Options& o);

// A player's session: the player's data folder, the system's language unless --lang says
// otherwise, the machine's clock unless --now pins it. Call it once the window is open (the
// language comes through its video layer).
SessionConfig PlayerConfig(const Options& o);

}  // namespace tripile::app
