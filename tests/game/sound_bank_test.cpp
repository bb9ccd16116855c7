/*
 * Checks the synthesised sound bank, from its raw samples to the way an audio manager plays it.
 * The sample tests and the WAV round trip measure level, silence at the ends and the loop seam.
 * The playback tests compare clip ids, counting voices on a null device and following the shared
 * effects into a headless session. The tests read one bank through Bank(), built on first use and
 * never changed afterwards. The WAV helpers work as a pair: ReadWav expects exactly the 44-byte
 * header that WriteWav lays down.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/shell/audio_manager.h"
#include "engine/store/memory_store.h"
#include "game/events/event_channel.h"
#include "game/state/settings.h"
#include "game/shell/sound_bank.h"
#include "support/game_fixture.h"

namespace tripile {
namespace {

// 10^(-3/20) is about 0.708, so a peak between 0.698 and 0.718 passes the 0.01 tolerance used
// below.
constexpr float kMinusThreeDb = 0.708f;

// Built once, on the first call. The id comparisons below need this: they hold only while every
// test sees the same clips.
const SoundBank& Bank() {
  static const SoundBank bank = SynthesiseSoundBank();
  return bank;
}

TEST(SoundBank, EveryNumberedSoundExistsAtAboutMinusThreeDbAndStartsAndEndsSilent) {
  ASSERT_EQ(Bank().sounds.size(), static_cast<std::size_t>(sound::kCount));
  for (int i = 0; i < sound::kCount; ++i) {
    const eng::AudioClip& c = Bank().sounds[static_cast<std::size_t>(i)];
    SCOPED_TRACE(::testing::Message() << "sound " << i << " " << c.Name());
    // Must stop the test here: with no frames, FrameCount() - 1 below would wrap round to a huge
    // index.
    ASSERT_GT(c.FrameCount(), 0u);
    EXPECT_EQ(c.Channels(), 1);
    EXPECT_LE(c.Peak(), 1.0f);
    EXPECT_NEAR(c.Peak(), kMinusThreeDb, 0.01f);
    EXPECT_LT(std::fabs(c.Sample(0, 0)), 1e-3f) << "a click at the start";
    EXPECT_LT(std::fabs(c.Sample(c.FrameCount() - 1, 0)), 1e-3f) << "a click at the end";
  }
}

// The jump between neighbouring samples of one channel that nine steps in ten inside the track
// stay under. A seamless wrap-around is an ordinary step; a cut-off note is several times this.
float UsualStep(const eng::AudioClip& c, int channel) {
  // Needs a clip of at least two frames. With fewer there are no steps, and steps[k] would read
  // outside the vector.
  std::vector<float> steps;
  for (std::size_t i = 1; i < c.FrameCount(); ++i)
    steps.push_back(std::fabs(c.Sample(i, channel) - c.Sample(i - 1, channel)));
  // For 1000 frames there are 999 steps and k is 899. nth_element then puts at index 899 the value
  // a full sort would put there, without sorting the rest.
  const auto k = steps.size() * 9 / 10;
  std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(k), steps.end());
  return steps[k];
}

TEST(SoundBank, TheMusicTracksAreStereoLoopsWithoutASeam) {
  ASSERT_EQ(Bank().music.size(), static_cast<std::size_t>(kMusicTrackCount));
  for (const eng::AudioClip& c : Bank().music) {
    SCOPED_TRACE(c.Name());
    EXPECT_EQ(c.Channels(), 2);
    EXPECT_GE(c.Duration(), 20.0f);
    EXPECT_LE(c.Duration(), 40.0f);
    EXPECT_NEAR(c.Peak(), kMinusThreeDb, 0.01f);
    for (int ch = 0; ch < 2; ++ch) {
      // A looping voice goes from the last frame straight to frame 0, so this difference is the
      // step heard at the wrap.
      const float seam = std::fabs(c.Sample(0, ch) - c.Sample(c.FrameCount() - 1, ch));
      EXPECT_LE(seam, UsualStep(c, ch)) << "channel " << ch;
    }
  }
}

TEST(SoundBank, UnknownNumbersGiveTheEmptyClipWithAWarning) {
  eng::log::Capture log;
  // Sounds are numbered from 0, so kCount is the first number past the end. The warning text
  // checked below fixes it at 9.
  EXPECT_TRUE(SynthesiseSound(sound::kCount).Empty());
  EXPECT_TRUE(SynthesiseMusic(-1).Empty());
  EXPECT_TRUE(log.ContainsSubstring(eng::log::Level::Warning, "no sound number 9"));
  EXPECT_TRUE(log.ContainsSubstring(eng::log::Level::Warning, "no music track -1"));
}

// A tap sends an object to the bar, whose arrival completes a triple: its three plucks, 0.12 s
// apart, must all be heard on three voices although the tap's sound is still playing.
TEST(SoundBank, ATriplesThreePlucksAfterATapAreAllHeardOnThreeVoices) {
  eng::NullAudioDevice device;
  eng::MemoryStore store;
  EventChannel events;
  Settings settings(store, events);
  AudioManager audio(device, settings, events);
  audio.soundClips = Bank().sounds;
  // Counts the voices sounding the pluck right now. The tap's voice has another clip id, and a
  // finished pluck no longer counts.
  const auto plucksPlaying = [&] {
    int n = 0;
    for (const auto& v : audio.soundSources)
      if (v->IsPlaying() && v->Clip().Id() == Bank().sounds[sound::kIntoBox].Id()) ++n;
    return n;
  };
  audio.PlaySound(sound::kTap);
  for (int i = 0; i < 3; ++i) {
    // Read afresh each round, as an earlier pluck may have ended by now. A pluck that cut off
    // another would leave the count unchanged and fail the check.
    const int before = plucksPlaying();
    audio.PlaySound(sound::kIntoBox);
    EXPECT_EQ(plucksPlaying(), before + 1) << "pluck " << i << " was dropped";
    // Starts the plucks at 0, 0.12 and 0.24 s.
    device.Advance(0.12f);
  }
}

// A headless session's device is silent: its effects are the bank's, and it gets no music, so a
// level's start renders none and plays none, and says nothing about it.
TEST(SoundBank, ASilentDeviceGetsTheEffectsAndNoMusic) {
  // Equal sizes first, because the loop indexes both lists with one counter.
  ASSERT_EQ(SharedSoundEffects().size(), Bank().sounds.size());
  for (std::size_t i = 0; i < SharedSoundEffects().size(); ++i)
    EXPECT_EQ(SharedSoundEffects()[i].Id(), Bank().sounds[i].Id()) << "sound " << i;
  testing::GameFixture f({.level = 3});
  f.Seconds(1.0f);
  const AudioManager& audio = *f.session().Scene().Get<AudioManager>();
  ASSERT_EQ(audio.soundClips.size(), static_cast<std::size_t>(sound::kCount));
  for (int i = 0; i < sound::kCount; ++i)
    EXPECT_EQ(audio.soundClips[static_cast<std::size_t>(i)].Id(),
              SharedSoundEffects()[static_cast<std::size_t>(i)].Id());
  EXPECT_TRUE(audio.musicClips.empty());
  EXPECT_FALSE(audio.musicSource->IsPlaying());
  EXPECT_FALSE(f.log().ContainsSubstring(eng::log::Level::Warning, "music"));
}

// --- a WAV copy for listening and for outside level meters -----------------------------------

void Put16(std::ofstream& f, std::uint16_t v) {
  // WAV numbers are little-endian, so the low byte goes first: 0x1234 is written as 34 12.
  f.put(static_cast<char>(v & 0xff));
  f.put(static_cast<char>(v >> 8));
}
void Put32(std::ofstream& f, std::uint32_t v) {
  Put16(f, static_cast<std::uint16_t>(v & 0xffff));
  Put16(f, static_cast<std::uint16_t>(v >> 16));
}

// 16-bit PCM, rounded, so that the file shows exactly the levels the game's voices get.
void WriteWav(const eng::AudioClip& c, const std::filesystem::path& path) {
  std::ofstream f(path, std::ios::binary);
  const auto channels = static_cast<std::uint16_t>(c.Channels());
  // Two bytes a sample: 1000 stereo frames make 4000 bytes.
  const auto bytes = static_cast<std::uint32_t>(c.FrameCount() * channels * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes, so it is the 44-byte header less 8, plus the
  // samples: 4036 for 4000 bytes.
  Put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  // The format chunk is 16 bytes long, and the 1 that follows marks plain PCM.
  Put32(f, 16);
  Put16(f, 1);
  Put16(f, channels);
  Put32(f, eng::AudioClip::kSampleRate);
  Put32(f, eng::AudioClip::kSampleRate * channels * 2u);
  Put16(f, static_cast<std::uint16_t>(channels * 2));
  Put16(f, 16);
  f.write("data", 4);
  Put32(f, bytes);
  for (std::size_t i = 0; i < c.FrameCount(); ++i)
    for (int ch = 0; ch < channels; ++ch) {
      // Clamping comes before scaling so the result fits 16 bits. A sample of 0.708 becomes 23199,
      // and -1.0 becomes -32767.
      const long s = std::lround(std::clamp(c.Sample(i, ch), -1.0f, 1.0f) * 32767.0f);
      Put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
    }
}

struct WavLevels {
  int channels = 0;
  std::size_t frames = 0;
  int peak = 0;  // largest absolute 16-bit sample
};

// Reads fixed offsets, so it suits only files laid out as WriteWav does, with the data chunk right
// after a 16-byte format chunk.
WavLevels ReadWav(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), {});
  WavLevels w;
  // A missing or cut-off file gives all zeros, which the caller's channel check then reports.
  if (b.size() < 44) return w;
  w.channels = b[22] | (b[23] << 8);
  // The top byte is widened before its shift, since 24 places could push it into the sign bit of
  // an int.
  const std::size_t bytes = b[40] | (b[41] << 8) | (b[42] << 16) | (std::size_t{b[43]} << 24);
  w.frames = bytes / static_cast<std::size_t>(2 * std::max(w.channels, 1));
  for (std::size_t i = 44; i + 1 < b.size(); i += 2) {
    // The cast brings the sign back: bytes ff ff make 65535, which becomes -1.
    const auto sample = static_cast<std::int16_t>(b[i] | (b[i + 1] << 8));
    w.peak = std::max(w.peak, std::abs(static_cast<int>(sample)));
  }
  return w;
}

TEST(SoundBank, APluckAndATrackWrittenAsWavKeepTheirLengthAndHeadroom) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "tripile_sounds";
  std::filesystem::create_directories(dir);
  for (const auto& [clip, file] : {std::pair{Bank().sounds[sound::kIntoBox], "into_box.wav"},
                                   std::pair{Bank().music[0], "music0.wav"}}) {
    // WriteWav's stream closes as the function returns, so the file is complete before ReadWav
    // opens it.
    WriteWav(clip, dir / file);
    const WavLevels w = ReadWav(dir / file);
    SCOPED_TRACE(file);
    EXPECT_EQ(w.channels, clip.Channels());
    EXPECT_EQ(w.frames, clip.FrameCount());
    // The range is the float check in 16-bit units: 0.708 * 32767 is about 23199, and 330 is about
    // 0.01 of full scale.
    EXPECT_NEAR(w.peak, 23198, 330) << "about -3 dBFS, with no sample near full scale";
  }
  // Setting the variable to anything, even an empty value, keeps the files.
  if (!std::getenv("TRIPILE_KEEP_WAV")) std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tripile
