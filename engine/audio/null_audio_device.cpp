#include "engine/audio/null_audio_device.h"

#include <algorithm>

namespace eng {

namespace {

class NullVoice final : public AudioVoice {
 public:
  explicit NullVoice(std::shared_ptr<const NullAudioDevice::Clock> clock)
      : clock_(std::move(clock)) {}

  void Play(const AudioClip& clip, bool loop) override {
    clip_ = clip;
    loop_ = loop;
    start_ = clock_->now;
    playing_ = !clip.Empty();
  }
  void Stop() override { playing_ = false; }
  bool IsPlaying() const override {
    if (!playing_) return false;
    return loop_ || clock_->now - start_ < static_cast<double>(clip_.Duration());
  }
  void SetVolume(float volume) override { volume_ = std::clamp(volume, 0.0f, 1.0f); }
  float Volume() const override { return volume_; }
  const AudioClip& Clip() const override { return clip_; }

 private:
  std::shared_ptr<const NullAudioDevice::Clock> clock_;
  AudioClip clip_;
  double start_ = 0.0;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playing_ = false;
};

}  // namespace

NullAudioDevice::NullAudioDevice() : clock_(std::make_shared<Clock>()) {}
NullAudioDevice::~NullAudioDevice() = default;

std::unique_ptr<AudioVoice> NullAudioDevice::CreateVoice() {
  return std::make_unique<NullVoice>(clock_);
}

void NullAudioDevice::PauseAll() { clock_->paused = true; }
void NullAudioDevice::ResumeAll() { clock_->paused = false; }
bool NullAudioDevice::Paused() const { return clock_->paused; }

void NullAudioDevice::Advance(float dt) {
  if (dt > 0.0f && !clock_->paused) clock_->now += static_cast<double>(dt);
}

double NullAudioDevice::Time() const { return clock_->now; }

}  // namespace eng
