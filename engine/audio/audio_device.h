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
};

}  // namespace eng
