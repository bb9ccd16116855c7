#include "engine/audio/sdl_mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"

namespace eng {
namespace {

constexpr int kChunkFrames = 1024;  // about 23 ms of latency at 44100 Hz
bool g_open = false;                // SDL2_mixer drives a single card per process

// PCM in the card's format, and the chunk that points into it.
struct Converted {
  std::vector<Uint8> pcm;
  Mix_Chunk* chunk = nullptr;
};

}  // namespace

struct SdlMixerAudioDevice::Mixer {
  // A voice whose start waits for the device to resume: SDL2_mixer would play a channel started
  // while the others are paused, so the start itself is held back.
  struct Held {
    virtual void StartHeld() = 0;
  };

  int frequency = AudioClip::kSampleRate;
  Uint16 format = AUDIO_S16SYS;
  int channels = 2;
  int allocated = 0;
  std::vector<int> freeChannels;
  std::unordered_map<std::uint64_t, Converted> chunks;
  bool paused = false;
  std::vector<Held*> voices;

  ~Mixer() {
    Mix_HaltChannel(-1);
    for (auto& [id, c] : chunks) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
  }

  int AcquireChannel() {
    if (!freeChannels.empty()) {
      const int c = freeChannels.back();
      freeChannels.pop_back();
      return c;
    }
    allocated = Mix_AllocateChannels(allocated + 1);
    return allocated - 1;
  }

  void ReleaseChannel(int channel) {
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MIX_MAX_VOLUME);
    freeChannels.push_back(channel);
  }

  // The clip as a chunk in the card's format; null when SDL cannot convert it.
  Mix_Chunk* ChunkFor(const AudioClip& clip) {
    if (auto it = chunks.find(clip.Id()); it != chunks.end()) return it->second.chunk;
    const Uint16 source = clip.Format() == SampleFormat::Int16 ? AUDIO_S16SYS : AUDIO_F32SYS;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, source, static_cast<Uint8>(clip.Channels()), AudioClip::kSampleRate,
                          format, static_cast<Uint8>(channels), frequency) < 0) {
      log::Warning("Audio clip '{}' cannot be converted for the sound card: {}", clip.Name(),
                   SDL_GetError());
      return nullptr;
    }
    const auto bytes = clip.Bytes();
    Converted c;
    c.pcm.resize(bytes.size() * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(c.pcm.data(), bytes.data(), bytes.size());
    cvt.len = static_cast<int>(bytes.size());
    cvt.buf = c.pcm.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
      log::Warning("Audio clip '{}' cannot be converted for the sound card: {}", clip.Name(),
                   SDL_GetError());
      return nullptr;
    }
    c.pcm.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
    if (!c.chunk) {
      log::Warning("Audio clip '{}' cannot be loaded: {}", clip.Name(), Mix_GetError());
      return nullptr;
    }
    return chunks.emplace(clip.Id(), std::move(c)).first->second.chunk;
  }
};

namespace {

class MixerVoice final : public AudioVoice, public SdlMixerAudioDevice::Mixer::Held {
 public:
  explicit MixerVoice(std::shared_ptr<SdlMixerAudioDevice::Mixer> mixer)
      : mixer_(std::move(mixer)), channel_(mixer_->AcquireChannel()) {
    mixer_->voices.push_back(this);
  }
  ~MixerVoice() override {
    std::erase(mixer_->voices, this);
    mixer_->ReleaseChannel(channel_);
  }

  void Play(const AudioClip& clip, bool loop) override {
    clip_ = clip;
    held_ = nullptr;
    Mix_HaltChannel(channel_);
    if (clip.Empty()) return;
    Mix_Chunk* chunk = mixer_->ChunkFor(clip);
    if (!chunk) return;
    loop_ = loop;
    if (mixer_->paused) {
      held_ = chunk;
      return;
    }
    Start(chunk);
  }
  void StartHeld() override {
    if (!held_) return;
    Start(held_);
    held_ = nullptr;
  }
  void Stop() override {
    held_ = nullptr;
    Mix_HaltChannel(channel_);
  }
  bool IsPlaying() const override { return held_ != nullptr || Mix_Playing(channel_) != 0; }
  void SetVolume(float volume) override {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
  }
  float Volume() const override { return volume_; }
  const AudioClip& Clip() const override { return clip_; }

 private:
  void Start(Mix_Chunk* chunk) {
    if (Mix_PlayChannel(channel_, chunk, loop_ ? -1 : 0) < 0)
      log::Warning("Audio clip '{}' did not start: {}", clip_.Name(), Mix_GetError());
  }

  std::shared_ptr<SdlMixerAudioDevice::Mixer> mixer_;
  int channel_;
  AudioClip clip_;
  bool loop_ = false;
  Mix_Chunk* held_ = nullptr;  // started while the device was paused; plays on resume
  float volume_ = 1.0f;
};

}  // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open() {
  if (g_open) {
    log::Warning("The sound card is already open; this device stays silent");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    log::Warning("No sound device ({}); the game runs silent", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kChunkFrames) < 0) {
    log::Warning("No sound device ({}); the game runs silent", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  g_open = true;
  auto mixer = std::make_shared<Mixer>();
  Mix_QuerySpec(&mixer->frequency, &mixer->format, &mixer->channels);
  mixer->allocated = Mix_AllocateChannels(0);
  const char* driver = SDL_GetCurrentAudioDriver();
  log::Info("sound: {} at {} Hz, {} channel(s)", driver ? driver : "an unnamed driver",
            mixer->frequency, mixer->channels);
  return std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice(std::move(mixer)));
}

std::unique_ptr<AudioDevice> SdlMixerAudioDevice::OpenOrNull() {
  if (auto card = Open()) return card;
  return std::make_unique<NullAudioDevice>();
}

SdlMixerAudioDevice::SdlMixerAudioDevice(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}
SdlMixerAudioDevice::~SdlMixerAudioDevice() = default;

std::unique_ptr<AudioVoice> SdlMixerAudioDevice::CreateVoice() {
  return std::make_unique<MixerVoice>(mixer_);
}

void SdlMixerAudioDevice::PauseAll() {
  if (mixer_->paused) return;
  mixer_->paused = true;
  Mix_Pause(-1);
}

void SdlMixerAudioDevice::ResumeAll() {
  if (!mixer_->paused) return;
  mixer_->paused = false;
  Mix_Resume(-1);
  for (Mixer::Held* voice : mixer_->voices) voice->StartHeld();
}

bool SdlMixerAudioDevice::Paused() const { return mixer_->paused; }

}  // namespace eng
