#pragma once
// The sound card through SDL2_mixer: one mixer channel per voice. Clips are converted to the
// card's format the first time they play and kept while the device is open.
#include <memory>

#include "engine/audio/audio_device.h"

namespace eng {

class SdlMixerAudioDevice final : public AudioDevice {
 public:
  // Opens the sound card; null, after one warning, when there is none (or one is already open).
  static std::unique_ptr<SdlMixerAudioDevice> Open();
  // The device a windowed run uses: the sound card, or a silent NullAudioDevice without one.
  static std::unique_ptr<AudioDevice> OpenOrNull();

  ~SdlMixerAudioDevice() override;
  std::unique_ptr<AudioVoice> CreateVoice() override;
  void PauseAll() override;
  void ResumeAll() override;
  bool Paused() const override;

  // The open card, its channels and the converted clips; shared with the voices.
  struct Mixer;

 private:
  explicit SdlMixerAudioDevice(std::shared_ptr<Mixer> mixer);
  std::shared_ptr<Mixer> mixer_;  // shared with the voices; the card closes after the last one
};

}  // namespace eng
