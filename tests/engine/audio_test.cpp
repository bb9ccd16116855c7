/*
 * Checks audio clips, two audio devices and the software synthesiser through their public calls.
 * Clips feed voices made by a device: the null device's tests move its clock by hand with Advance,
 * while the mixer tests choose an SDL driver through the environment before they open a device.
 * The synthesis tests need no device; they render into a Mix and read its samples back, with a
 * plain 440 Hz note as the usual input. Samples in a mix are interleaved, so frame f of a stereo
 * mix has its left side at 2f and its right side at 2f + 1.
 */
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_mixer_audio_device.h"
#include "engine/audio/band.h"
#include "engine/audio/synth.h"
#include "engine/audio/synth_effects.h"
#include "engine/core/log.h"

namespace {

constexpr int kRate = eng::AudioClip::kSampleRate;

// The vector's floats start at zero, and the clip is mono, so one float is one frame. The cast
// drops any part of a frame.
eng::AudioClip Silence(float seconds, std::string name = "silence") {
  return eng::AudioClip::FromFloat(std::move(name), 1,
                                   std::vector<float>(static_cast<std::size_t>(seconds * kRate)));
}

// --- clips ------------------------------------------------------------------------------------

TEST(AudioClip, ReadsBothFormatsAsFloatsAndKnowsItsLength) {
  // Four values over two channels make two frames, and Sample takes the frame first, then the
  // channel. Dividing by 32768 gives the expected floats: 16384 becomes 0.5, -32768 becomes -1.0,
  // and 8192, the right side of frame 1, becomes 0.25.
  const auto ints = eng::AudioClip::FromInt16("ints", 2, {16384, -32768, 0, 8192});
  EXPECT_EQ(ints.FrameCount(), 2u);
  EXPECT_EQ(ints.Format(), eng::SampleFormat::Int16);
  EXPECT_FLOAT_EQ(ints.Sample(0, 0), 0.5f);
  EXPECT_FLOAT_EQ(ints.Sample(0, 1), -1.0f);
  EXPECT_FLOAT_EQ(ints.Sample(1, 1), 0.25f);
  EXPECT_FLOAT_EQ(ints.Peak(), 1.0f);
  // Four samples of two bytes each.
  EXPECT_EQ(ints.Bytes().size(), 8u);

  const auto floats = Silence(0.5f);
  EXPECT_EQ(floats.FrameCount(), static_cast<std::size_t>(kRate / 2));
  EXPECT_FLOAT_EQ(floats.Duration(), 0.5f);
  // The frame count is one more than the last valid index, so this is the first read outside the
  // clip.
  EXPECT_FLOAT_EQ(floats.Sample(floats.FrameCount(), 0), 0.0f) << "past the end reads silence";
}

TEST(AudioClip, RefusesOddChannelCountsAndTrimsPartialFrames) {
  // Must exist before the clips are made, since the warnings are raised while they are built.
  eng::log::Capture log;
  const auto three = eng::AudioClip::FromFloat("three", 3, {0.1f, 0.2f, 0.3f});
  EXPECT_TRUE(three.Empty());
  EXPECT_TRUE(log.ContainsSubstring(eng::log::Level::Warning, "'three' has 3 channels"));

  // Three values over two channels hold one whole frame and one value over. The leftover is
  // dropped with a warning and the whole frame is kept, unlike the three-channel clip, which ends
  // up empty.
  const auto ragged = eng::AudioClip::FromInt16("ragged", 2, {1, 2, 3});
  EXPECT_EQ(ragged.FrameCount(), 1u);
  EXPECT_TRUE(log.ContainsSubstring(eng::log::Level::Warning, "'ragged' ends in a partial frame"));
}

TEST(AudioClip, CopiesShareTheirIdentityAndNewClipsDoNot) {
  // The two separate clips have the same name, length and samples, so their different ids show
  // that identity comes from making a clip and not from its content. Id 0 is kept for the default,
  // empty clip.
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
  // The checks sit just before and just after the end at 0.5 s, at 0.49 and 0.51, so float
  // rounding at the exact end cannot decide the result.
  device.Advance(0.49f);
  EXPECT_TRUE(voice->IsPlaying());
  device.Advance(0.02f);
  EXPECT_FALSE(voice->IsPlaying());

  voice->Play(voice->Clip());  // starting again restarts the clock for this voice
  // The voice started again at 0.51 s, so it runs until 1.01 s and is still playing at 0.91 s.
  // Counted from the first start it would have ended long ago.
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
  // Twenty times the length of the clip, so only looping can explain that the music still plays.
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
  // The first voice runs from 0 to 1.0 s and the second from 0.6 to 1.6 s. At 1.2 s only the
  // second is left, which fails if voices share one start time.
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
  // On the device clock the effect is due to end at 1.0 s. The pause comes at 0.6 s, leaving it
  // 0.4 s to play after the resume.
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
  // The 100 s passed while paused are not counted. The tolerance is there because 0.6f is not
  // exactly 0.6.
  EXPECT_NEAR(device.Time(), 0.6, 1e-6);

  device.ResumeAll();
  EXPECT_FALSE(device.Paused());
  // The clock goes on from 0.6 s, so the steps below reach 0.89, 0.91 and 1.01 s. The late sound,
  // begun at the resume, ends at 0.9 s and the effect at 1.0 s, so each step crosses at most one
  // end.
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
    // The inner scope destroys the device while the voice lives on. Nothing can move the clock
    // after that, so the sound still counts as playing until Stop, and neither call may depend on
    // the device object being there.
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
  // The old value is copied into a string before setenv, because the pointer from getenv may stop
  // being valid once the variable changes. The last argument of setenv makes it replace a value
  // that is already there.
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  // Puts back what was there before, so one test's driver does not leak into the next. A variable
  // that was not set is removed again rather than left empty.
  ~AudioDriver() {
    if (old_) {
      setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  // Empty when the variable was not set at all, which differs from it being set to an empty
  // string.
  std::optional<std::string> old_;
};

TEST(SdlMixerAudioDevice, WithoutASoundCardFallsBackToSilenceWithOneWarning) {
  // A name SDL has no driver for makes opening fail on every machine, with or without a sound
  // card.
  AudioDriver driver("no-such-driver");
  eng::log::Capture log;
  const auto device = eng::SdlMixerAudioDevice::OpenOrNull();
  ASSERT_NE(device, nullptr);
  // The result comes back as a pointer to a base type, so the cast is what tells the silent device
  // from a real one. The line count is asserted next because the checks after it index the first
  // line.
  EXPECT_NE(dynamic_cast<eng::NullAudioDevice*>(device.get()), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, eng::log::Level::Warning);
  EXPECT_NE(log.Lines()[0].text.find("No sound device"), std::string::npos);
}

// SDL's dummy driver mixes into nowhere, which exercises the whole SDL2_mixer path here.
TEST(SdlMixerAudioDevice, VoicesPlayStopAndReuseChannelsOnTheDummyDriver) {
  // Declared before the device, so it is destroyed after it and the variable stays set for the
  // device's whole life.
  AudioDriver driver("dummy");
  auto device = eng::SdlMixerAudioDevice::Open();
  ASSERT_NE(device, nullptr);
  // The first device is still open here, and that is what makes the second call return null.
  EXPECT_EQ(eng::SdlMixerAudioDevice::Open(), nullptr) << "only one card at a time";

  // Both clips last one second: kRate samples for one channel, twice as many for two. They differ
  // in sample format and channel count, so the device meets both kinds.
  const auto tone = eng::AudioClip::FromInt16("tone", 1, std::vector<std::int16_t>(kRate, 1000));
  const auto stereo = eng::AudioClip::FromFloat("stereo", 2, std::vector<float>(2 * kRate, 0.1f));
  auto a = device->CreateVoice();
  auto b = device->CreateVoice();
  // Looped, so only Stop can end it, however slowly the checks run.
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
  // Both sounds start while the card is paused. They loop, so neither can run out by itself before
  // the checks after the resume.
  held->Play(tone, true);
  dropped->Play(tone, true);
  // Stop has to cancel the waiting start as well; otherwise the resume would bring this voice to
  // life.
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
  // A second round goes over the voices that remain, which is when a leftover entry for the
  // destroyed one would show.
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

// Looks at samples from up to but not including to, and stops early at the end of the span. The
// bounds count samples, not frames, so callers double them for a stereo mix. An empty range gives
// 0, so a window that misses the data looks silent.
float LoudestIn(std::span<const float> s, std::size_t from, std::size_t to) {
  float peak = 0.0f;
  for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
  return peak;
}

TEST(Synth, AOneShotGrowsToHoldTheReleaseAndStartsAndEndsSilent) {
  auto mix = eng::synth::Mix::OneShot(1);
  mix.Add(Tone(0.1f, 0.2f, 0.1f));
  // The note ends at 0.1 + 0.2 + 0.1 = 0.4 s. This is an assertion that stops the test, because
  // back() below needs at least one sample.
  ASSERT_GE(mix.FrameCount(), static_cast<std::size_t>(0.4f * kRate));
  const auto s = mix.Samples();
  // Compared with exactly zero: before the note starts nothing may be written at all.
  EXPECT_EQ(LoudestIn(s, 0, static_cast<std::size_t>(0.1f * kRate)), 0.0f);
  // This window lies well inside the held part, which runs from 0.1 to 0.3 s.
  EXPECT_GT(LoudestIn(s, static_cast<std::size_t>(0.15f * kRate),
                      static_cast<std::size_t>(0.25f * kRate)),
            0.1f);
  EXPECT_LT(std::fabs(s.back()), 1e-3f);
}

TEST(Synth, ALoopWrapsWhatRingsPastItsEndRoundToTheStart) {
  auto loop = eng::synth::Mix::Loop(1, 1.0f);
  loop.Add(Tone(0.9f, 0.3f, 0.1f));  // rings until 1.3 s
  EXPECT_EQ(loop.FrameCount(), static_cast<std::size_t>(kRate));
  const auto s = loop.Samples();
  // The note passes the 1.0 s end by 0.3 s, so its last part lands on 0 to 0.3 s, and this window
  // falls inside that.
  EXPECT_GT(
      LoudestIn(s, static_cast<std::size_t>(0.1f * kRate), static_cast<std::size_t>(0.2f * kRate)),
      0.1f);
  // Between the wrapped end at 0.3 s and the start at 0.9 s the loop stays untouched, so exactly
  // zero is expected.
  EXPECT_EQ(LoudestIn(s, static_cast<std::size_t>(0.45f * kRate),
                      static_cast<std::size_t>(0.85f * kRate)),
            0.0f);
}

TEST(Synth, NormaliseSetsThePeakAndTilingRepeatsALayer) {
  // A quarter of the whole loop, so it fits four times. Its note ends at 0.15 s and does not wrap
  // within the layer.
  auto layer = eng::synth::Mix::Loop(1, 0.25f);
  layer.Add(Tone(0.0f, 0.1f, 0.05f));
  auto whole = eng::synth::Mix::Loop(2, 1.0f);
  whole.AddTiled(layer);
  const auto w = whole.Samples();
  const auto l = layer.Samples();
  // The frames lie in the first, second and fourth repeat, and each maps to layer frame 100. The
  // mono layer must reach both sides at its own level.
  for (const std::size_t frame :
       {std::size_t{100}, std::size_t{kRate / 4 + 100}, std::size_t{3 * kRate / 4 + 100}}) {
    EXPECT_FLOAT_EQ(w[2 * frame], l[100]);
    EXPECT_FLOAT_EQ(w[2 * frame + 1], l[100]);
  }
  whole.Normalise(-6.0f);
  // -6 dB is 10^(-6/20), about 0.501 of full scale.
  EXPECT_NEAR(whole.Peak(), 0.501f, 0.001f);

  // With a peak of zero no gain can reach the target, so the mix must stay silent instead of being
  // divided by zero.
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
  // A loose limit: resonance may lift the noise above its gain, while a filter that ran away would
  // go far past 20.
  EXPECT_LT(peak, 20.0f);
  EXPECT_TRUE(std::isfinite(peak));
}

// A rendered sound added as a layer lands where it is asked, wraps round a loop's end, and
// keeps a stereo image apart from a mono one.
TEST(Synth, LayersLandAtTheirStartPanAndWrapRoundALoop) {
  auto note = eng::synth::Mix::OneShot(1);
  note.Add(Tone(0.0f, 0.2f, 0.05f));
  auto loop = eng::synth::Mix::Loop(2, 1.0f);
  loop.AddLayer(note, 0.9f, 0.5f, -1.0f);  // rings until 1.15 s: the end comes back at the start
  const auto s = loop.Samples();
  const std::size_t frame = 100;
  // The gain of 0.5 times the side gain of √2 gives about 0.707 of the note on the left, and the
  // right side must get exactly nothing.
  EXPECT_FLOAT_EQ(s[2 * (static_cast<std::size_t>(0.9f * kRate) + frame)],
                  note.Samples()[frame] * 0.5f * std::sqrt(2.0f))
      << "hard left is the equal-power side gain";
  EXPECT_EQ(s[2 * (static_cast<std::size_t>(0.9f * kRate) + frame) + 1], 0.0f);
  // The note's frame at 0.1 s + 100 falls at 0.9 + 0.1 = 1.0 s + 100, past the end, so it comes
  // back at loop frame 100. The index below takes the 0.1 s off again.
  const std::size_t wrapped = static_cast<std::size_t>(0.1f * kRate) + frame;
  EXPECT_FLOAT_EQ(s[2 * (wrapped - static_cast<std::size_t>(0.1f * kRate))],
                  note.Samples()[wrapped] * 0.5f * std::sqrt(2.0f));

  // Two frames, (0.2, -0.4) and (0.6, 0.8). With pan 0.5 the left 0.2 becomes 0.1 while the right
  // 0.8 stays as it is. In the mono mix frame 1 is the mean 0.7 times the gain 2, which is 1.4.
  auto wide = eng::synth::Mix::OneShot(2, {0.2f, -0.4f, 0.6f, 0.8f});
  auto oneShot = eng::synth::Mix::OneShot(2);
  oneShot.AddLayer(wide, 0.0f, 1.0f, 0.5f);  // turns the left side down by half
  EXPECT_FLOAT_EQ(oneShot.Samples()[0], 0.1f);
  EXPECT_FLOAT_EQ(oneShot.Samples()[3], 0.8f);
  auto mono = eng::synth::Mix::OneShot(1);
  mono.AddLayer(wide, 0.0f, 2.0f);
  EXPECT_FLOAT_EQ(mono.Samples()[1], 1.4f) << "a stereo layer joins a mono mix as its mean";
}

// The band renders each distinct note once, and what it plays is what the notes would give.
TEST(Synth, TheBandRendersEachDistinctNoteOnceAndPlaysItWhereverItSounds) {
  using eng::synth::Instrument;
  eng::synth::Band band(2.0f);
  for (int i = 0; i < 4; ++i) {
    const float at = 0.5f * static_cast<float>(i);
    band.Play({.instrument = Instrument::Kick, .start = at, .gain = 0.5f});
    band.Play(
        {.instrument = Instrument::Bass, .start = at, .midi = 40, .hold = 0.3f, .gain = 0.5f});
  }
  band.Play({.instrument = Instrument::Bass, .start = 1.0f, .midi = 43, .hold = 0.3f});
  // A struck bar rings the same however long it is written: one render for both.
  band.Play({.instrument = Instrument::Mallet, .start = 0.0f, .midi = 60, .hold = 0.2f});
  band.Play({.instrument = Instrument::Mallet, .start = 1.0f, .midi = 60, .hold = 0.9f});
  // Four kicks, five bass notes and two mallet notes were played. Distinct are the kick, bass 40,
  // bass 43 and mallet 60, since start and gain do not ask for a new render.
  EXPECT_EQ(band.PlayedCount(), 11u);
  EXPECT_EQ(band.Rendered(), 4u);
  // Mixdown is called on a moved-from band, so both counts are read before it.
  const eng::synth::Mix mix = std::move(band).Mixdown({});

  eng::synth::Mix kick = eng::synth::Mix::OneShot(1);
  eng::synth::Render(kick, Instrument::Kick, 60.0f, 0.0f);
  eng::synth::Mix bass = eng::synth::Mix::OneShot(1);
  eng::synth::Render(bass, Instrument::Bass, 40.0f, 0.3f);
  eng::synth::Mix mallet = eng::synth::Mix::OneShot(1);
  // The hold differs from both played values, 0.2 and 0.9, which is fine for an instrument that
  // ignores it.
  eng::synth::Render(mallet, Instrument::Mallet, 60.0f, 0.08f);
  // Later notes start at 0.5 s or after, so only the three at time 0 sound here. The mallet was
  // played without a gain and is expected at its full level.
  const std::size_t at = 300;  // inside the first kick, bass note and mallet note
  EXPECT_NEAR(mix.Samples()[2 * at],
              0.5f * kick.Samples()[at] + 0.5f * bass.Samples()[at] + mallet.Samples()[at], 1e-5f);
}

// The room's tail folds round a loop onto its start: the start of the loop rings with what was
// sent near its end, so the seam of a loop with reverb is as smooth as the rest.
TEST(Synth, TheReverbOfALoopRingsOnIntoItsStartAndAOneShotGrowsToHoldIt) {
  // The note starts at 0.9 s and is over by 0.97 s, inside the loop. Whatever sounds at the loop's
  // start is therefore the reverb's tail and not the note itself wrapping.
  auto send = eng::synth::Mix::Loop(1, 1.0f);
  send.AddLayer(
      [] {
        auto n = eng::synth::Mix::OneShot(1);
        n.Add(Tone(0.0f, 0.05f, 0.02f));
        return n;
      }(),
      0.9f);
  auto loop = eng::synth::Mix::Loop(2, 1.0f);
  eng::synth::AddReverb(loop, send, {});
  const auto s = loop.Samples();
  EXPECT_GT(LoudestIn(s, 2 * static_cast<std::size_t>(0.05f * kRate),
                      2 * static_cast<std::size_t>(0.3f * kRate)),
            1e-3f);
  EXPECT_LT(LoudestIn(s, 2 * static_cast<std::size_t>(0.5f * kRate),
                      2 * static_cast<std::size_t>(0.85f * kRate)),
            LoudestIn(s, 0, 2 * static_cast<std::size_t>(0.3f * kRate)))
      << "the tail fades before the next hit";
  // The sum of left times right, divided by the root of both energies, is 1 when the sides are
  // equal. A value below 0.9 shows that they really differ.
  float left = 0.0f, right = 0.0f, cross = 0.0f;
  for (std::size_t i = 0; i < loop.FrameCount(); ++i) {
    left += s[2 * i] * s[2 * i];
    right += s[2 * i + 1] * s[2 * i + 1];
    cross += s[2 * i] * s[2 * i + 1];
  }
  EXPECT_LT(cross / std::sqrt(left * right), 0.9f) << "the two sides differ: the room is wide";

  auto oneShot = eng::synth::Mix::OneShot(2);
  eng::synth::ReverbSettings room;
  // The send lasts 1.0 s, and 0.5 s of tail on top gives the 1.5 s checked below.
  room.tail = 0.5f;
  eng::synth::AddReverb(oneShot, send, room);
  EXPECT_GE(oneShot.FrameCount(), static_cast<std::size_t>(1.5f * kRate));
}

TEST(Synth, MasteringSetsThePeakAndRoundsOffTheLoudestWithoutReorderingLevels) {
  auto mix = eng::synth::Mix::OneShot(1, {0.1f, -0.4f, 0.8f, -1.6f, 0.0f});
  eng::synth::Master(mix, -3.0f, 1.5f);
  const auto s = mix.Samples();
  // -3 dB is 10^(-3/20), about 0.708.
  EXPECT_NEAR(mix.Peak(), 0.708f, 0.001f);
  EXPECT_FLOAT_EQ(s[3], -mix.Peak()) << "the loudest sample stays the loudest";
  EXPECT_EQ(s[4], 0.0f);
  // Sample 1 is negative, so its sign is turned to compare levels: 0.8 went in louder than 0.4 and
  // must come out louder.
  EXPECT_GT(s[2], -s[1]);
  // The two went in at 0.8 and 1.6, a ratio of exactly 0.5. Plain scaling would keep that ratio,
  // so a larger one shows the curve at work.
  EXPECT_GT(std::fabs(s[2] / s[3]), 0.5f) << "the loud end is pressed closer to the rest";
  EXPECT_NEAR(s[0] / s[1], 0.1f / -0.4f, 0.01f) << "quiet samples keep their proportions";
}

}  // namespace
