/*
 * Checks how stored switches, effect voices and the music voice act together, on a silent device
 * whose clock moves only when a test calls Advance. Settings writes each choice to the store and
 * announces it on the event channel, and the audio manager consults it before it plays anything.
 * Tests read the outcome as clip names on the voices, so clip lengths and advanced seconds
 * together decide what is expected. Times within a test add up, because nothing resets the
 * device's clock between steps.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/store/memory_store.h"
#include "game/events/event_channel.h"
#include "game/events/game_events.h"
#include "game/shell/audio_manager.h"
#include "game/state/settings.h"

namespace tripile {
namespace {

// The buffer holds seconds times kSampleRate zero samples, so a clip has an exact length and only
// its name tells it from another.
eng::AudioClip Clip(const std::string& name, float seconds) {
  return eng::AudioClip::FromFloat(
      name, 1, std::vector<float>(static_cast<std::size_t>(seconds * eng::AudioClip::kSampleRate)));
}

// A scene's worth of audio: the silent device, three effect voices, four one-second effects,
// two tracks, the store and the settings, with the toggles' last shown states recorded.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    for (int i = 0; i < 4; ++i) audio.soundClips.push_back(Clip("sound" + std::to_string(i), 1));
    audio.musicClips = {Clip("track0", 8), Clip("track1", 8)};
  }

  // The clips the effect voices are playing now, by name ("" for an idle voice).
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    // Idle voices keep their place as "", so a comparison also checks which voice took a sound,
    // not just which sounds play.
    for (const auto& v : audio.soundSources)
      names.push_back(v->IsPlaying() ? v->Clip().Name() : "");
    return names;
  }
  std::string Music() const {
    return audio.musicSource->IsPlaying() ? audio.musicSource->Clip().Name() : "";
  }

  // Members are built in this order and destroyed in reverse: settings needs the store and the
  // channel, and audio needs the device, settings and channel, so each must stand after what it
  // refers to.
  eng::NullAudioDevice device;
  eng::MemoryStore store;
  EventChannel events;
  Settings settings{store, events};
  AudioManager audio{device, settings, events};
  // What a settings panel would show: the last flip heard of each switch.
  bool shown[2] = {true, true};
  // The handlers write to shown through this, so the subscriptions are declared after it and are
  // destroyed before it.
  Subscription music = events.Subscribe<events::MusicSwitched>(
      [this](const events::MusicSwitched& e) { shown[0] = e.on; });
  Subscription sounds = events.Subscribe<events::SoundsSwitched>(
      [this](const events::SoundsSwitched& e) { shown[1] = e.on; });
};

TEST_F(AudioTest, AFreshInstallHasMusicAndSoundsOn) {
  EXPECT_TRUE(settings.MusicOn());
  EXPECT_TRUE(settings.SoundsOn());
  // The store holds 0 for on. The fallback of -1 would show through if the key had never been
  // written, so this also proves that the default is stored.
  EXPECT_EQ(store.GetInt("Music", -1), 0);
  EXPECT_EQ(store.GetInt("Sounds", -1), 0);
}

TEST_F(AudioTest, CreationAppliesTheStoredChoices) {
  struct Case {
    int music, sounds;
    bool musicOn, soundsOn;
  };
  // Any value other than 0 reads as off: the last case stores 2 and 7 and expects both switches
  // off.
  for (const Case c : {Case{0, 0, true, true}, Case{1, 0, false, true}, Case{0, 1, true, false},
                       Case{1, 1, false, false}, Case{2, 7, false, false}}) {
    store.SetInt("Music", c.music);
    store.SetInt("Sounds", c.sounds);
    // A new Settings is built after the values are stored, because it is creation that applies
    // them and writes them back; a stored 2 for music becomes 1.
    Settings fresh(store, events);
    SCOPED_TRACE(testing::Message() << "Music=" << c.music << " Sounds=" << c.sounds);
    EXPECT_EQ(fresh.MusicOn(), c.musicOn);
    EXPECT_EQ(fresh.SoundsOn(), c.soundsOn);
    EXPECT_EQ(store.GetInt("Music"), c.musicOn ? 0 : 1) << "the choice is written back";
  }
}

TEST_F(AudioTest, WithBothSwitchesOffNothingIsHeard) {
  settings.SetMusic(false);
  settings.SetSounds(false);
  audio.PlaySound(0);
  audio.PlayMusic(0);
  EXPECT_EQ(Playing(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(Music(), "");
}

TEST_F(AudioTest, AFourthSoundWhileThreePlayIsDroppedAndTheFirstFreeVoiceIsReused) {
  audio.PlaySound(0);
  // The half second staggers the ends: sound0 ends at 1.0 s, sound1 and sound2 at 1.5 s. At 1.1 s
  // only the first voice is free.
  device.Advance(0.5f);
  audio.PlaySound(1);
  audio.PlaySound(2);
  audio.PlaySound(3);
  EXPECT_EQ(Playing(), (std::vector<std::string>{"sound0", "sound1", "sound2"}));

  device.Advance(0.6f);  // only the first has finished
  audio.PlaySound(3);
  EXPECT_EQ(Playing(), (std::vector<std::string>{"sound3", "sound1", "sound2"}));
}

TEST_F(AudioTest, TurningMusicOnInTheMenuStaysSilentUntilTheNextLevelStarts) {
  settings.SetMusic(false);
  settings.SetMusic(true);
  EXPECT_TRUE(settings.MusicOn());
  EXPECT_EQ(store.GetInt("Music", -1), 0);
  device.Advance(1.0f);
  EXPECT_EQ(Music(), "");

  audio.PlayMusic(1);
  // An 8 s track is 4 s into its third pass after 20 s.
  device.Advance(20.0f);  // far past the track's length: the track repeats
  EXPECT_EQ(Music(), "track1");
}

TEST_F(AudioTest, AnIndexWithoutATrackLeavesTheCurrentMusicUntouched) {
  audio.musicLoops = false;  // so that a restart would show as the track running longer
  // With two tracks the valid indices are 0 and 1, so 2 is the first one past the end.
  for (const int bad : {-1, 2, 99}) {
    audio.PlayMusic(0);
    device.Advance(5.0f);
    audio.PlayMusic(bad);
    EXPECT_EQ(Music(), "track0") << bad;
    // 5 s and 4 s make 9 s, past the 8 s track; a restart at 5 s would leave it playing with 4 s
    // to go.
    device.Advance(4.0f);
    EXPECT_EQ(Music(), "") << "track 0 was restarted by PlayMusic(" << bad << ")";
  }
}

TEST_F(AudioTest, PlayMusicSwitchesTracksFromTheirStart) {
  audio.musicLoops = false;
  audio.PlayMusic(0);
  device.Advance(5.0f);
  audio.PlayMusic(0);  // the same track again starts it over
  // 10 s have passed since the first start but only 5 s since the second, so the 8 s track still
  // plays only if it was started over.
  device.Advance(5.0f);
  EXPECT_EQ(Music(), "track0");
  audio.PlayMusic(1);
  EXPECT_EQ(Music(), "track1");
}

TEST_F(AudioTest, TheSoundsSwitchBlocksNewSoundsButLetsPlayingOnesFinish) {
  audio.PlaySound(0);
  settings.SetSounds(false);
  EXPECT_FALSE(shown[1]);
  EXPECT_EQ(store.GetInt("Sounds", -1), 1);
  audio.PlaySound(1);
  EXPECT_EQ(Playing(), (std::vector<std::string>{"sound0", "", ""}));

  settings.SetSounds(true);
  audio.PlaySound(1);
  EXPECT_EQ(Playing(), (std::vector<std::string>{"sound0", "sound1", ""}));
}

TEST_F(AudioTest, TheMusicSwitchEndsTheMusicAndBlocksTheNextTrack) {
  audio.PlayMusic(0);
  settings.SetMusic(false);
  EXPECT_EQ(Music(), "");
  EXPECT_FALSE(shown[0]);
  EXPECT_EQ(store.GetInt("Music", -1), 1);
  audio.PlayMusic(1);
  EXPECT_EQ(Music(), "");
}

TEST_F(AudioTest, SettingsWorkWithNobodyListening) {
  EventChannel quiet;
  Settings bare(store, quiet);
  bare.SetMusic(false);
  bare.SetSounds(false);
  EXPECT_FALSE(bare.MusicOn());
  EXPECT_FALSE(bare.SoundsOn());
  // The fixture's settings object never heard of this change, yet it reports music off, because
  // both objects answer from the shared store.
  EXPECT_FALSE(settings.MusicOn()) << "one store, one truth";
}

TEST_F(AudioTest, ASoundNumberWithoutAClipWarnsAndPlaysNothing) {
  audio.soundClips.push_back(eng::AudioClip());  // number 4: a slot left empty
  // Covers a negative number, the empty slot 4, the first number past the five slots, and one far
  // beyond.
  for (const int bad : {-1, 4, 5, 1000}) {
    eng::log::Capture log;
    audio.PlaySound(bad);
    EXPECT_TRUE(log.ContainsSubstring(eng::log::Level::Warning, "no sound clip")) << bad;
    EXPECT_EQ(Playing(), (std::vector<std::string>{"", "", ""})) << bad;
  }
}

TEST_F(AudioTest, InTheBackgroundMusicAndSoundsHoldAndGoOnWhereTheyWere) {
  audio.musicLoops = false;  // so that the track's position shows in when it ends
  audio.PlayMusic(0);
  audio.PlaySound(0);
  device.Advance(0.5f);
  audio.PauseAll();
  // Ten minutes would end both clips many times over, so finding them still on their voices shows
  // that their positions stood still.
  device.Advance(600.0f);
  EXPECT_EQ(Music(), "track0");
  EXPECT_EQ(Playing(), (std::vector<std::string>{"sound0", "", ""}));
  EXPECT_TRUE(settings.MusicOn()) << "pausing is not switching off";

  audio.ResumeAll();
  // The one-second sound has now run 0.5 s and 0.6 s, so it is over.
  device.Advance(0.6f);
  EXPECT_EQ(Playing(), (std::vector<std::string>{"", "", ""}));
  // The track stands at 0.5 + 0.6 + 6.8 = 7.9 s, just short of its end; the next 0.2 s takes it
  // past 8 s.
  device.Advance(6.8f);
  EXPECT_EQ(Music(), "track0");
  device.Advance(0.2f);
  EXPECT_EQ(Music(), "") << "8 s of track, 0.5 s before the pause and 7.6 s after";
}

TEST(AudioManager, TheNumberOfEffectVoicesIsChosenByTheScene) {
  eng::NullAudioDevice device;
  eng::MemoryStore store;
  EventChannel events;
  Settings settings(store, events);
  // Each manager is a temporary that is gone at the end of its statement, so the three never share
  // the device. Without a count the manager makes three voices, and a count of 0 is raised to one.
  EXPECT_EQ(AudioManager(device, settings, events).soundSources.size(), 3u);
  EXPECT_EQ(AudioManager(device, settings, events, 5).soundSources.size(), 5u);
  EXPECT_EQ(AudioManager(device, settings, events, 0).soundSources.size(), 1u)
      << "never fewer than one voice";
}

}  // namespace
}  // namespace tripile
