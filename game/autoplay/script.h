#pragma once
// A script of steps that drives the game as a person would, one step per line:
//
//   tap 0.5 0.62        tap a screen point, given as fractions 0..1 of the width and height
//   drag 0.5 0.8 0.5 0.3   a finger pressed at the first point, moved to the second, let go
//   wheel 0.5 0.6 -3    the mouse wheel at a point, turned by notches (negative: towards you)
//   press PlayButton    press the visible, enabled control with that id
//   type 12             type the text (one word) into the text box being typed in
//   key F12             press a key (F12, Enter, Escape, Backspace) and let one frame pass
//   wait 2.5            let 2.5 s of game time pass (at most a day, 86400 s)
//   background 3600     the app goes to the background for 3600 s of device time, then resumes
//   screenshot out.png  write a picture of the screen
//   report              print the field's report line
//   ui                  print the screen, its open popups and its controls as one JSON line
//   quit                end the run (the app quits as a player would close it)
//
// Blank lines and lines starting with '#' are skipped. Parsing is strict: a line that is not one
// of the steps above, or whose number does not read, is an error naming the line.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace tripile {

struct ScriptStep {
  enum class Kind {
    Tap,
    Drag,
    Wheel,
    Press,
    Type,
    Key,
    Wait,
    Background,
    Screenshot,
    Report,
    Ui,
    Quit
  };
  Kind kind = Kind::Wait;
  float x = 0.0f;   // tap, drag, wheel
  float y = 0.0f;   // tap, drag, wheel
  float x2 = 0.0f;  // drag: where the finger is let go
  float y2 = 0.0f;
  float notches = 0.0f;  // wheel
  double seconds = 0.0;  // wait, background
  std::string argument;  // press: control id; type: the text; key: its name; screenshot: file
  int line = 0;          // 1-based, for messages
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::string error;  // empty when the whole script read
  bool ok() const { return error.empty(); }
};

// The most a script file may hold. A longer one is refused whole: cut, it would run without its
// last steps and end as if it had run them all.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;
// The longest wait a step may ask for: a day of game time, already 5 184 000 frames, which a
// headless run plays for hours. A longer wait is a slip (minutes typed as seconds, a stray digit).
inline constexpr int kLongestWaitSeconds = 24 * 60 * 60;

ParsedScript ParseScript(std::string_view text);
// The key a `key` step names, if it is one of the keys a script can press.
std::optional<eng::Key> ScriptKey(std::string_view name);

}  // namespace tripile
