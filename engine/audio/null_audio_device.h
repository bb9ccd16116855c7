#pragma once
// A silent device for headless runs and tests. Its voices "play" for their clip's duration on a
// clock that the caller advances, so which voice is busy behaves as it does on a sound card.
#include <memory>

#include "engine/audio/audio_device.h"

namespace eng {

class NullAudioDevice final : public AudioDevice {
 public:
  NullAudioDevice();
  ~NullAudioDevice() override;

  std::unique_ptr<AudioVoice> CreateVoice() override;
  // Moves the device's clock on by dt seconds (negative values are ignored).
  void Advance(float dt);
  double Time() const;

 private:
  std::shared_ptr<double> now_;  // shared with the voices, which may outlive the device
};

}  // namespace eng
