#pragma once
// Where voices come from: the sound card (SdlMixerAudioDevice) or a silent device whose time
// the caller moves on (NullAudioDevice).
#include <memory>

#include "engine/audio/audio_voice.h"

namespace eng {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;

  // Holds every voice of the device where it is, music included, for as long as the app is in
  // the background. Paused voices still count as playing; a voice started while the device is
  // paused begins on ResumeAll. Pausing twice needs only one resume.
  virtual void PauseAll() = 0;
  // Lets the held voices go on from where they were.
  virtual void ResumeAll() = 0;
  virtual bool Paused() const = 0;
  // Whether what plays is heard. A silent device plays clips for their length all the same,
  // so what a sound is for need not be made for it (the music, rendered for minutes of work).
  virtual bool Audible() const { return true; }
};

}  // namespace eng
