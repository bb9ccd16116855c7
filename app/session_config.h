#pragma once
// What a run of the game is made of, from the command line: the player's game (a window, the
// page) or a tool's run (headless, pictures, the autoplayer, scripts).
#include "app/options.h"
#include "game/scene/game_session.h"

namespace tripile::app {

// A player's session: the player's data folder, the system's language unless --lang says
// otherwise, the machine's clock unless --now pins it. Call it once the window is open (the
// language comes through its video layer).
SessionConfig PlayerConfig(const Options& o);

// A tool's session: English unless --lang says otherwise, so its output and pictures do not
// depend on the machine's locale; its device clock pinned (at --now, else at the machine's time
// when it starts) and moving with game time, so the run repeats whatever the wall clock does
// meanwhile; the data folder only when `keepData`.
SessionConfig ToolConfig(const Options& o, bool keepData);

}  // namespace tripile::app
