#pragma once
// Plays the game's sound effects on a few voices and switches the background music. Every sound
// and every music change first asks the player's switches (Settings); music switched off stops
// at once.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/behaviour.h"
#include "game/events/event_channel.h"

namespace tripile {

class Settings;
struct Services;

class AudioManager : public eng::Behaviour {
 public:
  static constexpr int kDefaultSoundVoices = 3;

  // Creates one music voice and `soundVoices` voices for effects (at least one) on the device.
  AudioManager(eng::AudioDevice& device, const Settings& settings, EventChannel& events,
               int soundVoices = kDefaultSoundVoices);
  // As a manager of the scene: the services' device, with the game's synthesised sounds and
  // music (made once per run), the music under the effects.
  explicit AudioManager(Services& services);

  // Plays effect number clipIndex on the first idle voice. With every voice busy the sound is
  // dropped: a playing sound is never cut off. Nothing plays while sounds are switched off.
  void PlaySound(int clipIndex);
  // Switches the music to track `index`, from its start. Only with music on and an index that
  // names a track; any other call leaves the current music as it is.
  void PlayMusic(int index);
  void StopMusic();
  // The app goes to the background and comes back: every voice, music included, holds where it
  // is and goes on from there. Whether sounds and music are switched on is not touched.
  void PauseAll();
  void ResumeAll();

  std::unique_ptr<eng::AudioVoice> musicSource;
  std::vector<std::unique_ptr<eng::AudioVoice>> soundSources;  // tried in this order
  std::vector<eng::AudioClip> soundClips;                      // by sound number
  std::vector<eng::AudioClip> musicClips;                      // by track index
  bool musicLoops = true;

 private:
  eng::AudioDevice& device_;
  const Settings& settings_;
  Subscription musicSwitched_;
};

}  // namespace tripile
