#pragma once
// The player's two switches, music and sounds. They are stored under "Music" and "Sounds"
// (0, also a missing key, means on; 1 means off) and published as two global flags that the
// AudioManager asks before every sound and every music change.
#include <array>
#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/store/key_value_store.h"

namespace tripile {

class AudioManager;

class Settings : public eng::Behaviour {
 public:
  // Both off until a Settings wakes and applies the stored choices.
  static bool isMusicEnabled;
  static bool isSoundsEnabled;
  // Back to the state of a fresh process: both flags off. For tests, benchmarks and a new
  // session in one process.
  static void ResetStatics();

  // `audioManager` may be null: there is then no music to end.
  Settings(eng::KeyValueStore& store, AudioManager* audioManager);

  // Applies the stored choices: OnMusic, then OnSounds.
  void Awake() override;

  // The toggles' handlers. Turning music on starts nothing: the next PlayMusic does. Turning
  // sounds off lets the sounds already playing finish.
  void OnMusic(bool active);
  void OnSounds(bool active);

  AudioManager* audio;
  // Sets the shown state of the toggles: entry 0 music, entry 1 sounds. Empty until the UI
  // connects its toggles.
  std::array<std::function<void(bool)>, 2> mOrS;

 private:
  eng::KeyValueStore& store_;
};

}  // namespace tripile
