#pragma once
// A player program: it looks at the screen the way a person would (which object is on top under
// a point, what stands in the bar) and plays by tapping screen points through the real pointer
// path. It plays the first level in its tutorial order, completes each booster introduction by
// pressing the booster it points at, spends boosters of its own only when allowed to, and serves
// the command-line runs, the tests, the benchmarks and level balancing.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace tripile {

class GameSession;
class SelectableObject;

// A screen point where a tap lands on this object and not on another in front of it: the
// centre, or a point around it (a ring has a hole in the middle); none when it is hidden.
std::optional<eng::Vec2> TapPointOf(GameSession& session, const SelectableObject& o);

struct LevelResult {
  int level = 0;
  std::string source;
  std::string result;         // "won", "lost", "stalled" or "timeout"
  std::string pace = "fast";  // "fast" or "human"
  int taps = 0;
  int boosters = 0;  // boosters pressed, the introductions' included
  float timeUsed = 0.0f;
  // Seconds the level's countdown ran: the time used less the freezes. The win's stars and
  // coins go by what the countdown has left.
  float countdownUsed = 0.0f;
  int timeLimit = 0;
  std::string stall;  // when stalled: what is left on the field and why no tap takes it
  std::string ToJson() const;
};

// How fast the autoplayer taps: at a steady quick interval, or at a person's pace (a reaction
// time that grows with what is on screen, the move of the finger, and now and then a tap on a
// type it cannot finish soon). docs/levels.md gives the model and its sources.
enum class Pace { kFast, kHuman };

// The human pace's model, in seconds. Hick-Hyman: choosing among `choices` alternatives takes
// a + b * log2(choices + 1).
float HickHymanSeconds(int choices);
// Fitts: moving the finger `distance` to a target `width` across (same unit) takes
// a + b * log2(distance / width + 1).
float FittsSeconds(float distance, float width);

class Autoplayer {
 public:
  // Its own generator is seeded from the run's seed, so a human-paced run repeats byte for byte
  // and draws nothing from the game's generator.
  explicit Autoplayer(GameSession& session);

  // Plays the level now on the field until it is won or lost (or `maxSeconds` of game time pass).
  LevelResult PlayCurrentLevel(float maxSeconds = 0.0f);
  // Taps a screen point: press, a few frames held, release.
  void Tap(eng::Vec2 screenPx, int holdFrames = 2);
  // The object the autoplayer would tap next, and where; none when it should wait.
  std::optional<eng::Vec2> ChooseTap();

  // Presses the control of that id through the pointer once it is on screen and takes taps,
  // waiting up to `maxSeconds` of game time; false when it never shows.
  bool PressWhenShown(std::string_view id, float maxSeconds = 10.0f);
  // Gets from whatever is on screen (the menu, an ad, an offer, the fade) into a level being
  // played, as a player would: closes ads and offers, presses play. False when no level comes
  // within `maxSeconds` of game time (no lives and no coins to buy one, a screen it cannot read).
  bool GetIntoLevel(float maxSeconds = 60.0f);
  struct RunSummary {
    int played = 0;
    int won = 0;
  };
  // Plays levels `first` to `last` through the screens: the victory popup's buttons, the menu's
  // play button, a retry after a loss (at most `attempts` tries of one level). One JSON line per
  // attempt on `out`.
  RunSummary PlayLevels(int first, int last, std::ostream& out, int attempts = 3);

  // While a booster introduction holds the field: presses the booster it points at. Returns
  // whether it pressed one.
  bool CompleteIntroduction();
  // With `useBoosters`: a booster a sensible player would spend now (Magnet when the bar is
  // nearly full, Undo to take back a lone object that has no partner in sight, Freeze when
  // little time is left for what is left at its pace, Mix when nothing in sight can be taken,
  // and a Magnet or a Freeze when its pace so far would cost the win its third star); returns
  // whether it pressed one.
  bool MaybeUseBooster();
  // At its pace so far on this level, the seconds of countdown the field will have taken when
  // it is clear; none until enough has left the field to judge.
  std::optional<float> ProjectedCountdown();

  // Seconds of game time between taps at the fast pace.
  float tapInterval = 0.22f;
  Pace pace = Pace::kFast;
  // At the human pace: the chance that a tap goes to a type it cannot finish soon.
  float slipChance = 0.12f;
  bool useBoosters = false;
  // A level where nothing leaves the field for this long is given up as stalled.
  float stallSeconds = 20.0f;
  // With boosters: how long it looks in vain for a tap, the field open, before it mixes.
  float stuckSeconds = 3.0f;

 private:
  // At the human pace: waits the finger's move to `p`, then taps it.
  void HumanTap(eng::Vec2 p);
  // Objects on the field a player chooses among.
  int ObjectsOnScreen();
  // One frame of game time, counting the seconds the level's countdown runs.
  void Step();
  // Taps to make on this level before its pace tells anything, and between two boosters spent
  // for time: a quarter of its objects, and never fewer than three triples.
  int TapsToJudge() const;

  GameSession& session_;
  eng::Random random_;
  std::optional<eng::Vec2> lastTap_;
  // This level: seconds its countdown ran, its objects at the start, its taps so far and at
  // the last booster spent for time, and since when no tap has been found.
  float countdownRan_ = 0.0f;
  int levelObjects_ = 0;
  int taps_ = 0;
  int tapsAtSpend_ = 0;
  std::optional<double> inVainSince_;
};

}  // namespace tripile
