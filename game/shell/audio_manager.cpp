#include "game/shell/audio_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/scene/services.h"
#include "game/events/game_events.h"
#include "game/state/settings.h"
#include "game/shell/sound_bank.h"

namespace tripile {

AudioManager::AudioManager(eng::AudioDevice& device, const Settings& settings, EventChannel& events,
                           int soundVoices)
    : musicSource(device.CreateVoice()), device_(device), settings_(settings) {
  for (int i = 0; i < std::max(soundVoices, 1); ++i) soundSources.push_back(device.CreateVoice());
  musicSwitched_ = events.Subscribe<events::MusicSwitched>([this](const events::MusicSwitched& e) {
    if (!e.on) StopMusic();
  });
}

AudioManager::AudioManager(Services& services)
    : AudioManager(services.audio, services.settings, services.events) {
  // Copies of a clip share their samples. A silent device (a headless run, a machine without a
  // sound card) gets the effects, whose voices still play for their length, and no music:
  // nobody would hear it, and rendering it is most of a headless start.
  if (!services.audio.Audible()) {
    soundClips = SharedSoundEffects();
    return;
  }
  const SoundBank& bank = SharedSoundBank();
  soundClips = bank.sounds;
  musicClips = bank.music;
  if (musicSource) musicSource->SetVolume(0.55f);
}

void AudioManager::PlaySound(int clipIndex) {
  if (!settings_.SoundsOn()) return;
  if (clipIndex < 0 || clipIndex >= static_cast<int>(soundClips.size()) ||
      soundClips[static_cast<std::size_t>(clipIndex)].Empty()) {
    eng::log::Warning("There is no sound clip {}; nothing plays", clipIndex);
    return;
  }
  for (const auto& voice : soundSources) {
    if (voice->IsPlaying()) continue;
    voice->Play(soundClips[static_cast<std::size_t>(clipIndex)]);
    return;
  }
}

void AudioManager::PlayMusic(int index) {
  if (index < 0 || !settings_.MusicOn() || index >= static_cast<int>(musicClips.size())) return;
  musicSource->Stop();
  musicSource->Play(musicClips[static_cast<std::size_t>(index)], musicLoops);
}

void AudioManager::StopMusic() { musicSource->Stop(); }

void AudioManager::PauseAll() { device_.PauseAll(); }
void AudioManager::ResumeAll() { device_.ResumeAll(); }

}  // namespace tripile
