#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_mixer_audio_device.h"
#include "engine/audio/synth.h"
#include "engine/core/log.h"

namespace {

constexpr int kRate = eng::AudioClip::kSampleRate;

eng::AudioClip Silence(float seconds, std::string name = "silence") {
  return eng::AudioClip::FromFloat(std::move(name), 1,
                                   std::vector<float>(static_cast<std::size_t>(seconds * kRate)));
}

// --- clips ------------------------------------------------------------------------------------

TEST(AudioClip, ReadsBothFormatsAsFloatsAndKnowsItsLength) {
  const auto ints = eng::AudioClip::FromInt16("ints", 2, {16384, -32768, 0, 8192});
  EXPECT_EQ(ints.FrameCount(), 2u);
  EXPECT_EQ(ints.Format(), eng::SampleFormat::Int16);
  EXPECT_FLOAT_EQ(ints.Sample(0, 0), 0.5f);
  EXPECT_FLOAT_EQ(ints.Sample(0, 1), -1.0f);
  EXPECT_FLOAT_EQ(ints.Sample(1, 1), 0.25f);
  EXPECT_FLOAT_EQ(ints.Peak(), 1.0f);
  EXPECT_EQ(ints.Bytes().size(), 8u);

  const auto floats = Silence(0.5f);
  EXPECT_EQ(floats.FrameCount(), static_cast<std::size_t>(kRate / 2));
  EXPECT_FLOAT_EQ(floats.Duration(), 0.5f);
  EXPECT_FLOAT_EQ(floats.Sample(floats.FrameCount(), 0), 0.0f) << "past the end reads silence";
}

TEST(AudioClip, RefusesOddChannelCountsAndTrimsPartialFrames) {
  eng::log::Capture log;
  const auto three = eng::AudioClip::FromFloat("three", 3, {0.1f, 0.2f, 0.3f});
  EXPECT_TRUE(three.Empty());
  EXPECT_TRUE(log.ContainsSubstring(eng::log::Level::Warning, "'three' has 3 channels"));

  const auto ragged = eng::AudioClip::FromInt16("ragged", 2, {1, 2, 3});
  EXPECT_EQ(ragged.FrameCount(), 1u);
  EXPECT_TRUE(log.ContainsSubstring(eng::log::Level::Warning, "'ragged' ends in a partial frame"));
}

TEST(AudioClip, CopiesShareTheirIdentityAndNewClipsDoNot) {
  const auto a = Silence(0.1f);
  const auto copy = a;
  const auto b = Silence(0.1f);
  EXPECT_EQ(copy.Id(), a.Id());
  EXPECT_NE(b.Id(), a.Id());
  EXPECT_EQ(eng::AudioClip().Id(), 0u);
}

// --- the silent device ------------------------------------------------------------------------

TEST(NullAudioDevice, AVoicePlaysForItsClipsDurationOnTheDeviceClock) {
  eng::NullAudioDevice device;
  auto voice = device.CreateVoice();
  EXPECT_FALSE(voice->IsPlaying());
  voice->Play(Silence(0.5f));
  EXPECT_TRUE(voice->IsPlaying());
  device.Advance(0.49f);
  EXPECT_TRUE(voice->IsPlaying());
  device.Advance(0.02f);
  EXPECT_FALSE(voice->IsPlaying());

  voice->Play(voice->Clip());  // starting again restarts the clock for this voice
  device.Advance(0.4f);
  EXPECT_TRUE(voice->IsPlaying());
  voice->Stop();
  EXPECT_FALSE(voice->IsPlaying());
}

TEST(NullAudioDevice, ALoopPlaysUntilStoppedAndTheEmptyClipNeverPlays) {
  eng::NullAudioDevice device;
  auto music = device.CreateVoice();
  auto other = device.CreateVoice();
  music->Play(Silence(0.5f), true);
  other->Play(eng::AudioClip());
  device.Advance(10.0f);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FALSE(other->IsPlaying());
  music->Stop();
  EXPECT_FALSE(music->IsPlaying());
}

TEST(NullAudioDevice, VoicesKeepTheirOwnStartTimesAndClampTheirVolume) {
  eng::NullAudioDevice device;
  auto first = device.CreateVoice();
  auto second = device.CreateVoice();
  first->Play(Silence(1.0f));
  device.Advance(0.6f);
  second->Play(Silence(1.0f));
  device.Advance(0.6f);
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_TRUE(second->IsPlaying());

  first->SetVolume(1.5f);
  second->SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(first->Volume(), 1.0f);
  EXPECT_FLOAT_EQ(second->Volume(), 0.0f);
}

// The app in the background: nothing moves on, nothing starts, and everything goes on after.
TEST(NullAudioDevice, APausedDeviceHoldsEveryVoiceAndStartsNewOnesOnResume) {
  eng::NullAudioDevice device;
  auto effect = device.CreateVoice();
  auto music = device.CreateVoice();
  auto late = device.CreateVoice();
  effect->Play(Silence(1.0f));
  music->Play(Silence(0.5f), true);
  device.Advance(0.6f);
  device.PauseAll();
  device.PauseAll();  // a second pause needs no second resume
  EXPECT_TRUE(device.Paused());
  late->Play(Silence(0.3f));
  device.Advance(100.0f);
  EXPECT_TRUE(effect->IsPlaying()) << "a paused voice still counts as playing";
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(late->IsPlaying());
  EXPECT_NEAR(device.Time(), 0.6, 1e-6);

  device.ResumeAll();
  EXPECT_FALSE(device.Paused());
  device.Advance(0.29f);
  EXPECT_TRUE(effect->IsPlaying());
  EXPECT_TRUE(late->IsPlaying()) << "the sound started while paused begins at the resume";
  device.Advance(0.02f);
  EXPECT_FALSE(late->IsPlaying());
  device.Advance(0.1f);
  EXPECT_FALSE(effect->IsPlaying()) << "the effect went on from 0.6 s, not from its start";
  EXPECT_TRUE(music->IsPlaying());
}

TEST(NullAudioDevice, AVoiceOutlivingItsDeviceStaysUsable) {
  std::unique_ptr<eng::AudioVoice> voice;
  {
    eng::NullAudioDevice device;
    voice = device.CreateVoice();
    voice->Play(Silence(1.0f));
  }
  EXPECT_TRUE(voice->IsPlaying());
  voice->Stop();
  EXPECT_FALSE(voice->IsPlaying());
}

// --- the sound card ---------------------------------------------------------------------------

// Points SDL at one audio driver for the life of the object.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (old_) {
      setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::optional<std::string> old_;
};

TEST(SdlMixerAudioDevice, WithoutASoundCardFallsBackToSilenceWithOneWarning) {
  AudioDriver driver("no-such-driver");
  eng::log::Capture log;
  const auto device = eng::SdlMixerAudioDevice::OpenOrNull();
  ASSERT_NE(device, nullptr);
  EXPECT_NE(dynamic_cast<eng::NullAudioDevice*>(device.get()), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, eng::log::Level::Warning);
  EXPECT_NE(log.Lines()[0].text.find("No sound device"), std::string::npos);
}

// SDL's dummy driver mixes into nowhere, which exercises the whole SDL2_mixer path here.
TEST(SdlMixerAudioDevice, VoicesPlayStopAndReuseChannelsOnTheDummyDriver) {
  AudioDriver driver("dummy");
  auto device = eng::SdlMixerAudioDevice::Open();
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(eng::SdlMixerAudioDevice::Open(), nullptr) << "only one card at a time";

  const auto tone = eng::AudioClip::FromInt16("tone", 1, std::vector<std::int16_t>(kRate, 1000));
  const auto stereo = eng::AudioClip::FromFloat("stereo", 2, std::vector<float>(2 * kRate, 0.1f));
  auto a = device->CreateVoice();
  auto b = device->CreateVoice();
  a->Play(tone, true);
  b->Play(stereo);
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_TRUE(b->IsPlaying());
  b->Stop();
  EXPECT_TRUE(a->IsPlaying()) << "stopping one voice leaves the others alone";
  EXPECT_FALSE(b->IsPlaying());

  b.reset();
  auto c = device->CreateVoice();  // takes the freed channel, which must start idle
  EXPECT_FALSE(c->IsPlaying());
  c->Play(tone);
  EXPECT_TRUE(c->IsPlaying());
  c->Play(eng::AudioClip());
  EXPECT_FALSE(c->IsPlaying()) << "the empty clip replaces the sound with silence";
  a->Stop();
}

// A paused card holds its channels; a voice started meanwhile waits for the resume, and one
// stopped meanwhile stays silent after it.
TEST(SdlMixerAudioDevice, PauseHoldsTheVoicesAndResumeStartsWhatWasStartedMeanwhile) {
  AudioDriver driver("dummy");
  auto device = eng::SdlMixerAudioDevice::Open();
  ASSERT_NE(device, nullptr);
  const auto tone = eng::AudioClip::FromInt16("tone", 1, std::vector<std::int16_t>(kRate, 1000));
  auto music = device->CreateVoice();
  auto held = device->CreateVoice();
  auto dropped = device->CreateVoice();
  music->Play(tone, true);
  device->PauseAll();
  EXPECT_TRUE(device->Paused());
  held->Play(tone, true);
  dropped->Play(tone, true);
  dropped->Stop();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(held->IsPlaying()) << "a held start counts as playing, so its voice stays taken";
  EXPECT_FALSE(dropped->IsPlaying());

  device->ResumeAll();
  EXPECT_FALSE(device->Paused());
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(held->IsPlaying());
  EXPECT_FALSE(dropped->IsPlaying());
  held.reset();  // a voice gone while others remain must leave the device's list
  device->PauseAll();
  device->ResumeAll();
  EXPECT_TRUE(music->IsPlaying());
  music->Stop();
}

// --- synthesis --------------------------------------------------------------------------------

eng::synth::Note Tone(float start, float hold, float release) {
  eng::synth::Note n;
  n.start = start;
  n.hz = 440.0f;
  n.hold = hold;
  n.env = {0.01f, 0.2f, 0.5f, release};
  n.lowPassHz = 20000.0f;
  return n;
}

float LoudestIn(std::span<const float> s, std::size_t from, std::size_t to) {
  float peak = 0.0f;
  for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
  return peak;
}

TEST(Synth, AOneShotGrowsToHoldTheReleaseAndStartsAndEndsSilent) {
  auto mix = eng::synth::Mix::OneShot(1);
  mix.Add(Tone(0.1f, 0.2f, 0.1f));
  ASSERT_GE(mix.FrameCount(), static_cast<std::size_t>(0.4f * kRate));
  const auto s = mix.Samples();
  EXPECT_EQ(LoudestIn(s, 0, static_cast<std::size_t>(0.1f * kRate)), 0.0f);
  EXPECT_GT(LoudestIn(s, static_cast<std::size_t>(0.15f * kRate),
                      static_cast<std::size_t>(0.25f * kRate)), 0.1f);
  EXPECT_LT(std::fabs(s.back()), 1e-3f);
}

TEST(Synth, ALoopWrapsWhatRingsPastItsEndRoundToTheStart) {
  auto loop = eng::synth::Mix::Loop(1, 1.0f);
  loop.Add(Tone(0.9f, 0.3f, 0.1f));  // rings until 1.3 s
  EXPECT_EQ(loop.FrameCount(), static_cast<std::size_t>(kRate));
  const auto s = loop.Samples();
  EXPECT_GT(LoudestIn(s, static_cast<std::size_t>(0.1f * kRate),
                      static_cast<std::size_t>(0.2f * kRate)), 0.1f);
  EXPECT_EQ(LoudestIn(s, static_cast<std::size_t>(0.45f * kRate),
                      static_cast<std::size_t>(0.85f * kRate)), 0.0f);
}

TEST(Synth, NormaliseSetsThePeakAndTilingRepeatsALayer) {
  auto layer = eng::synth::Mix::Loop(1, 0.25f);
  layer.Add(Tone(0.0f, 0.1f, 0.05f));
  auto whole = eng::synth::Mix::Loop(2, 1.0f);
  whole.AddTiled(layer);
  const auto w = whole.Samples();
  const auto l = layer.Samples();
  for (const std::size_t frame : {std::size_t{100}, std::size_t{kRate / 4 + 100},
                                  std::size_t{3 * kRate / 4 + 100}}) {
    EXPECT_FLOAT_EQ(w[2 * frame], l[100]);
    EXPECT_FLOAT_EQ(w[2 * frame + 1], l[100]);
  }
  whole.Normalise(-6.0f);
  EXPECT_NEAR(whole.Peak(), 0.501f, 0.001f);

  auto silent = eng::synth::Mix::Loop(1, 0.1f);
  silent.Normalise(-3.0f);
  EXPECT_EQ(silent.Peak(), 0.0f);
}

TEST(Synth, NoiseStaysBoundedAcrossItsWholeSweep) {
  auto mix = eng::synth::Mix::OneShot(1);
  eng::synth::NoiseSweep n;
  n.hold = 0.5f;
  n.gain = 1.0f;
  n.env = {0.01f, 1.0f, 1.0f, 0.1f};
  n.fromHz = 100.0f;
  n.toHz = 20000.0f;  // beyond what the filter allows: it must clamp, not blow up
  n.resonance = 1.0f;
  mix.Add(n);
  const float peak = mix.Peak();
  EXPECT_GT(peak, 0.01f);
  EXPECT_LT(peak, 20.0f);
  EXPECT_TRUE(std::isfinite(peak));
}

}  // namespace
