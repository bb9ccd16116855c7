#pragma once
// How far the player has come: the level to play next ("CurrentLevel", 0-based; every text shows
// it plus 1), whether the first game is over ("FirstGame": the level with index 1 has been won),
// the first level's tutorial ("Tuta") and how many booster introductions are done ("Helper").
// The one owner of these keys; it hears the level's win itself and moves on by one.
#include "game/events/event_channel.h"

namespace eng {
class KeyValueStore;
}

namespace tripile {

class Progress {
 public:
  // Booster introductions, one per booster, in the order Magnet, Undo, Mix, Freeze.
  static constexpr int kIntroductions = 4;

  Progress(eng::KeyValueStore& store, EventChannel& events);

  int CurrentLevel() const;
  // The tools' and the testers' way to a level.
  void SetCurrentLevel(int level);
  bool FirstGameDone() const;
  void MarkFirstGameDone();
  bool TutorialDone() const;
  void MarkTutorialDone();
  // The booster introductions done so far, 0 to kIntroductions: the next one is this index.
  int IntroductionsDone() const;
  void SetIntroductionsDone(int done);

 private:
  eng::KeyValueStore& store_;
  Subscription won_;
};

}  // namespace tripile
