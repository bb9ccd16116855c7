#pragma once
// A player program: it looks at the screen the way a person would (which object is on top under
// a point, what stands in the bar) and plays by tapping screen points through the real pointer
// path. It plays the first level in its tutorial order, uses no boosters, and serves the
// command-line runs, the tests, the benchmarks and level balancing.
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace tripile {

class GameSession;
class SelectableObject;

// A screen point where a tap lands on this object and not on another in front of it: the
// centre, or a point around it (a ring has a hole in the middle); none when it is hidden.
std::optional<eng::Vec2> TapPointOf(GameSession& session, const SelectableObject& o);

struct LevelResult {
  int level = 0;
  std::string source;
  std::string result;  // "won", "lost", "stalled" or "timeout"
  int taps = 0;
  float timeUsed = 0.0f;
  int timeLimit = 0;
  std::string stall;  // when stalled: what is left on the field and why no tap takes it
  std::string ToJson() const;
};

class Autoplayer {
 public:
  explicit Autoplayer(GameSession& session) : session_(session) {}

  // Plays the level now on the field until it is won or lost (or `maxSeconds` of game time pass).
  LevelResult PlayCurrentLevel(float maxSeconds = 0.0f);
  // Taps a screen point: press, a few frames held, release.
  void Tap(eng::Vec2 screenPx, int holdFrames = 2);
  // The object the autoplayer would tap next, and where; none when it should wait.
  std::optional<eng::Vec2> ChooseTap();

  // Seconds of game time between taps: a quick but human pace.
  float tapInterval = 0.22f;
  // A level where nothing leaves the field for this long is given up as stalled.
  float stallSeconds = 20.0f;

 private:
  GameSession& session_;
};

}  // namespace tripile
