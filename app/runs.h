#pragma once
// The ways the game runs: a window, a headless stretch of game time with an optional report
// line, an offscreen picture, a picture of every object type, and the autoplayer over a range
// of levels.
#include <string_view>

#include "app/options.h"

namespace tripile::app {

int RunWindow(const Options& o);
int RunHeadless(const Options& o);
int RunScreenshot(const Options& o);
int RunPhoto(const Options& o);
int RunAutoplay(const Options& o);
int RunScript(const Options& o);

// The log file's mark of where a run ends, as its first line marks where it begins: "the run
// ends, status N", with what ended it when that was not the run itself (a signal's name). Every
// way a run ends writes it: a return from the run, the window closed (also by the window manager
// or a signal), and a tool run stopped by a signal.
void LogRunEnd(int status, std::string_view cause = {});

}  // namespace tripile::app
