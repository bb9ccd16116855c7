/*
 * Keeps the two switches in step in three places: the store, the global flags and the shown
 * toggles. Awake and the toggles go through the same two handlers.
 */
#include "game/shell/settings.h"

#include "game/shell/audio_manager.h"

namespace tripile {
namespace {

constexpr const char* kMusicKey = "Music";
constexpr const char* kSoundsKey = "Sounds";
constexpr int kOn = 0;
constexpr int kOff = 1;

}  // namespace

bool Settings::isMusicEnabled = false;
bool Settings::isSoundsEnabled = false;

void Settings::ResetStatics() {
  isMusicEnabled = false;
  isSoundsEnabled = false;
}

Settings::Settings(eng::KeyValueStore& store, AudioManager* audioManager)
    : audio(audioManager), store_(store) {}

void Settings::Awake() {
  // The handler writes the value back: a missing key becomes 0, and a value other than 0 becomes
  // 1.
  OnMusic(store_.GetInt(kMusicKey, kOn) == kOn);
  OnSounds(store_.GetInt(kSoundsKey, kOn) == kOn);
}

void Settings::OnMusic(bool active) {
  // Stops the music while the flag still has its old value.
  if (!active && audio) audio->StopMusic();
  store_.SetInt(kMusicKey, active ? kOn : kOff);
  isMusicEnabled = active;
  if (mOrS[0]) mOrS[0](active);
}

void Settings::OnSounds(bool active) {
  store_.SetInt(kSoundsKey, active ? kOn : kOff);
  isSoundsEnabled = active;
  if (mOrS[1]) mOrS[1](active);
}

}  // namespace tripile
