#pragma once
// Plays a script (game/autoplay/script.h) on a running session through the same paths a person
// uses: taps go through the pointer, "press" taps the centre of the control on screen, "type"
// and "key" come as the keyboard's text and keys do, "wait" lets game time pass, "background" sends
// the app to the background and back while the device clock moves on. The pictures, the report line
// and the UI dump are the caller's (they need a renderer or know the output format); the runner
// calls them at their steps.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/autoplay/script.h"

namespace tripile {

class GameSession;

struct ScriptHooks {
  // Writes a picture of the screen; returns an empty string or the reason it failed.
  std::function<std::string(const std::string& file)> screenshot;
  std::function<void()> report;
  std::function<void()> ui;
  // Moves the device clock on by this many seconds (the app is in the background meanwhile).
  std::function<void(double seconds)> advanceDeviceClock;
};

// Runs the steps in order. Returns 0 when every step ran (or "quit" ended the run), 1 at the
// first step that cannot be carried out, after one clear line on `err` naming its script line.
int RunScript(GameSession& session, const std::vector<ScriptStep>& steps, const ScriptHooks& hooks,
              std::ostream& err);

}  // namespace tripile
