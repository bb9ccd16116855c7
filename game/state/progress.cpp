/*
 * Reads and writes progress straight through the store, while the subscription made in the
 * constructor advances the current level on each LevelWon.
 */
#include "game/state/progress.h"

#include "engine/store/key_value_store.h"
#include "game/data/store_keys.h"
#include "game/events/game_events.h"

namespace tripile {

Progress::Progress(eng::KeyValueStore& store, EventChannel& events) : store_(store) {
  // The handler captures `this`, so it must not run after this object is gone; won_ holds the
  // subscription.
  won_ = events.Subscribe<events::LevelWon>([this](const events::LevelWon& e) {
    // Winning the level with index 1 ends the first game: from then on the game opens on the
    // menu.
    if (e.level == 1) keys::Set(store_, keys::kFirstGame, 1);
    // Counted from the event's level, not the stored one: winning level 1 stores 2, and hearing
    // the same win twice still leaves 2.
    keys::Set(store_, keys::kCurrentLevel, e.level + 1);
  });
}

int Progress::CurrentLevel() const { return keys::Get(store_, keys::kCurrentLevel); }
void Progress::SetCurrentLevel(int level) { keys::Set(store_, keys::kCurrentLevel, level); }
bool Progress::FirstGameDone() const { return keys::Get(store_, keys::kFirstGame) != 0; }
void Progress::MarkFirstGameDone() { keys::Set(store_, keys::kFirstGame, 1); }
bool Progress::TutorialDone() const { return keys::Get(store_, keys::kTutorialDone) != 0; }
void Progress::MarkTutorialDone() { keys::Set(store_, keys::kTutorialDone, 1); }
int Progress::IntroductionsDone() const { return keys::Get(store_, keys::kIntroductionsDone); }
void Progress::SetIntroductionsDone(int done) { keys::Set(store_, keys::kIntroductionsDone, done); }

}  // namespace tripile
