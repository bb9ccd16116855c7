#pragma once
// A silent device for headless runs and tests. Its voices "play" for their clip's duration on a
// clock that the caller advances, so which voice is busy behaves as it does on a sound card.
// While the device is paused its clock stands still, as a paused card plays nothing.
#include <memory>

#include "engine/audio/audio_device.h"

namespace eng {

class NullAudioDevice final : public AudioDevice {
 public:
  NullAudioDevice();
  ~NullAudioDevice() override;

  std::unique_ptr<AudioVoice> CreateVoice() override;
  void PauseAll() override;
  void ResumeAll() override;
  bool Paused() const override;
  bool Audible() const override { return false; }

  // Moves the device's clock on by dt seconds (negative values are ignored); a paused device
  // lets the time pass without playing it.
  void Advance(float dt);
  // Seconds the device has played: the time advanced while it was not paused.
  double Time() const;

  struct Clock {
    double now = 0.0;
    bool paused = false;
  };

 private:
  std::shared_ptr<Clock> clock_;  // shared with the voices, which may outlive the device
};

}  // namespace eng
