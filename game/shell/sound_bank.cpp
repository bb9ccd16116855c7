/*
 * Makes the game's sounds and music by computation, with no audio files. Each effect has a
 * function that adds notes and noise sweeps to a one-shot mix and passes it to Finish, which sets
 * the level and turns it into a clip. SynthesiseSound picks the effect by number, and
 * SynthesiseMusic renders a score by track index. SynthesiseSoundBank collects them all, and the
 * Shared functions keep one result for the life of the process.
 */
#include "game/shell/sound_bank.h"

#include <array>
#include <future>
#include <utility>

#include "content/music.h"
#include "engine/audio/synth.h"
#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "game/shell/music.h"

namespace tripile {
namespace {

using eng::synth::Envelope;
using eng::synth::MidiToHz;
using eng::synth::Mix;
using eng::synth::Note;
using eng::synth::NoiseSweep;

// About 0.71 of full scale. The effects and the music share it as their peak.
constexpr float kPeakDb = -3.0f;

// A bright FM pluck: the brightness fades quickly, leaving a round tone.
Note Pluck(float start, float midi, float hold, float gain) {
  Note n;
  n.start = start;
  n.hz = MidiToHz(midi);
  n.hold = hold;
  n.gain = gain;
  n.env = Envelope{0.004f, 0.25f, 0.0f, 0.12f};
  n.modRatio = 1.0f;
  n.modIndex = 2.2f;
  n.modDecay = 0.08f;
  n.lowPassHz = 5000.0f;
  return n;
}

// A clear bell: the modulator an octave up keeps it harmonic and friendly.
Note Bell(float start, float midi, float hold, float gain) {
  // Takes only the start, pitch, hold and gain from Pluck and sets the rest again, so retuning
  // Pluck's tone does not change the bells.
  Note n = Pluck(start, midi, hold, gain);
  n.env = Envelope{0.004f, 0.35f, 0.0f, 0.3f};
  n.modRatio = 2.0f;
  n.modIndex = 1.6f;
  n.modDecay = 0.15f;
  n.lowPassHz = 7000.0f;
  return n;
}

// Since each mix is scaled to the same peak, the gains inside an effect set only the balance
// between its parts. Raising all of them by the same factor changes nothing.
eng::AudioClip Finish(Mix mix, const char* name) {
  mix.Normalise(kPeakDb);
  return std::move(mix).ToClip(name);
}

eng::AudioClip Victory() {
  Mix m = Mix::OneShot(1);
  constexpr std::array<float, 4> kRise{72, 76, 79, 84};  // C5 E5 G5 C6
  // The four notes start at 0, 0.09, 0.18 and 0.27 s, and the chord lands at 0.4 s.
  for (std::size_t i = 0; i < kRise.size(); ++i)
    m.Add(Pluck(0.09f * static_cast<float>(i), kRise[i], 0.12f, 0.45f));
  for (const float midi : {84.0f, 88.0f, 91.0f}) {  // the landing chord
    Note n = Bell(0.4f, midi, 0.35f, 0.3f);
    n.env = Envelope{0.006f, 0.5f, 0.3f, 0.4f};
    m.Add(n);
  }
  // C4, two octaves under the chord's lowest note, with little modulation so that it stays soft.
  Note bass = Pluck(0.4f, 60.0f, 0.35f, 0.35f);
  bass.modIndex = 0.6f;
  bass.env = Envelope{0.01f, 0.5f, 0.3f, 0.4f};
  m.Add(bass);
  for (const auto& [at, midi] : {std::pair{0.46f, 96.0f}, std::pair{0.53f, 100.0f}}) {
    Note sparkle = Bell(at, midi, 0.05f, 0.12f);
    sparkle.modRatio = 3.5f;
    sparkle.modIndex = 1.0f;
    m.Add(sparkle);
  }
  return Finish(std::move(m), "victory");
}

eng::AudioClip Tap() {
  Mix m = Mix::OneShot(1);
  Note pop;
  pop.hz = 520.0f;
  // A glide target is a factor of the starting pitch: 520 Hz rises to 988 Hz here.
  pop.glideTo = 1.9f;
  pop.glideTime = 0.05f;
  pop.hold = 0.02f;
  pop.gain = 0.6f;
  pop.env = Envelope{0.003f, 0.04f, 0.0f, 0.05f};
  pop.modRatio = 2.0f;
  pop.modIndex = 0.6f;
  pop.lowPassHz = 4000.0f;
  m.Add(pop);
  NoiseSweep air;
  air.hold = 0.06f;
  air.gain = 0.25f;
  air.env = Envelope{0.02f, 0.1f, 0.6f, 0.08f};
  air.fromHz = 900.0f;
  air.toHz = 3500.0f;
  air.resonance = 0.4f;
  m.Add(air);
  return Finish(std::move(m), "tap");
}

eng::AudioClip EnterLevel() {
  Mix m = Mix::OneShot(1);
  m.Add(Bell(0.0f, 79.0f, 0.3f, 0.45f));  // G5
  m.Add(Bell(0.08f, 84.0f, 0.3f, 0.5f));  // C6
  return Finish(std::move(m), "enter_level");
}

eng::AudioClip Purchase() {
  Mix m = Mix::OneShot(1);
  for (const float at : {0.0f, 0.07f}) {  // "cha"
    NoiseSweep cha;
    cha.start = at;
    cha.hold = 0.03f;
    cha.gain = 0.5f;
    cha.env = Envelope{0.003f, 0.03f, 0.3f, 0.04f};
    cha.fromHz = 4000.0f;
    cha.toHz = 6000.0f;
    cha.resonance = 0.5f;
    // A different seed gives the second burst its own noise, so it is not an exact repeat of the
    // first. The comparison is exact because `at` comes straight from the list above.
    cha.seed = at == 0.0f ? 7u : 11u;
    m.Add(cha);
  }
  for (const auto& [at, midi] : {std::pair{0.13f, 88.0f}, std::pair{0.16f, 95.0f}}) {  // "ching"
    Note ching = Bell(at, midi, 0.45f, 0.4f);
    ching.env = Envelope{0.003f, 0.5f, 0.0f, 0.4f};
    ching.modRatio = 3.5f;
    ching.modIndex = 2.0f;
    ching.modDecay = 0.25f;
    m.Add(ching);
  }
  return Finish(std::move(m), "purchase");
}

eng::AudioClip IntoBox() {
  Mix m = Mix::OneShot(1);
  Note pluck = Pluck(0.0f, 84.0f, 0.1f, 0.5f);  // C6
  pluck.env = Envelope{0.003f, 0.12f, 0.0f, 0.1f};
  pluck.modIndex = 3.0f;
  pluck.modDecay = 0.04f;
  pluck.glideTo = 1.02f;
  pluck.glideTime = 0.08f;
  pluck.lowPassHz = 7000.0f;
  m.Add(pluck);
  Note body = Pluck(0.0f, 72.0f, 0.1f, 0.3f);
  // With no modulation this is a plain tone, an octave below the pluck, that gives it some weight.
  body.modIndex = 0.0f;
  body.env = Envelope{0.004f, 0.15f, 0.0f, 0.1f};
  m.Add(body);
  return Finish(std::move(m), "into_box");
}

// Both clicks share this shape: 1800 Hz drops to 1080 Hz, the soft one from 1200 to 720. As Finish
// evens out the peak, `gain` only sets how far the tick stands above the grain.
eng::AudioClip Click(float hz, float gain, const char* name) {
  Mix m = Mix::OneShot(1);
  Note tick;
  tick.hz = hz;
  tick.glideTo = 0.6f;
  tick.glideTime = 0.02f;
  tick.hold = 0.01f;
  tick.gain = gain;
  tick.env = Envelope{0.0015f, 0.015f, 0.0f, 0.02f};
  tick.modRatio = 1.5f;
  tick.modIndex = 1.0f;
  tick.lowPassHz = 6000.0f;
  m.Add(tick);
  NoiseSweep grain;
  grain.hold = 0.008f;
  grain.gain = 0.15f;
  grain.env = Envelope{0.0015f, 0.01f, 0.0f, 0.015f};
  grain.fromHz = 3000.0f;
  grain.toHz = 2000.0f;
  m.Add(grain);
  return Finish(std::move(m), name);
}

// A whoosh played backwards: it swells and then stops short.
eng::AudioClip Undo() {
  Mix m = Mix::OneShot(1);
  NoiseSweep swell;
  swell.hold = 0.32f;
  swell.gain = 0.5f;
  // The rise takes 0.3 s of the 0.32 s hold and the release only 0.04 s, which gives the backwards
  // shape. The tone below follows nearly the same curve, so that both stop together.
  swell.env = Envelope{0.3f, 1.0f, 1.0f, 0.04f};
  swell.fromHz = 500.0f;
  swell.toHz = 2500.0f;
  swell.resonance = 0.5f;
  swell.seed = 3;
  m.Add(swell);
  Note tone;
  tone.hz = MidiToHz(76.0f);  // E5, rising a fifth
  tone.glideTo = 1.5f;
  tone.glideTime = 0.34f;
  tone.hold = 0.32f;
  tone.gain = 0.25f;
  tone.env = Envelope{0.28f, 1.0f, 1.0f, 0.05f};
  tone.modRatio = 2.0f;
  tone.modIndex = 0.8f;
  tone.modDecay = 1.0f;
  tone.lowPassHz = 3000.0f;
  m.Add(tone);
  return Finish(std::move(m), "undo");
}

eng::AudioClip Freeze() {
  Mix m = Mix::OneShot(1);
  constexpr std::array<float, 5> kIce{95, 100, 104, 107, 112};  // B6 E7 G#7 B7 E8
  for (std::size_t i = 0; i < kIce.size(); ++i) {
    // The notes start 0.04 s apart but ring much longer, so they blend into one shimmer.
    Note n = Bell(0.04f * static_cast<float>(i), kIce[i], 0.2f, 0.3f);
    n.env = Envelope{0.01f, 0.4f, 0.0f, 0.35f};
    n.modRatio = 2.76f;  // slightly inharmonic: glassy
    n.modIndex = 1.2f;
    n.vibratoHz = 7.0f;
    n.vibratoDepth = 0.004f;
    n.lowPassHz = 9000.0f;
    m.Add(n);
  }
  NoiseSweep frost;
  frost.hold = 0.4f;
  frost.gain = 0.15f;
  frost.env = Envelope{0.15f, 0.3f, 0.4f, 0.3f};
  frost.fromHz = 6000.0f;
  frost.toHz = 9000.0f;
  frost.resonance = 0.6f;
  frost.seed = 5;
  m.Add(frost);
  Note glow;
  glow.hz = MidiToHz(88.0f);
  glow.hold = 0.45f;
  glow.gain = 0.2f;
  glow.env = Envelope{0.12f, 0.4f, 0.5f, 0.3f};
  m.Add(glow);
  return Finish(std::move(m), "freeze");
}

}  // namespace

// The numbers run from 0 to sound::kCount - 1, and SharedSoundEffects asks for each of them. A new
// number needs a case here, or its place in the list is taken by an empty clip and a warning is
// logged.
eng::AudioClip SynthesiseSound(int number) {
  switch (number) {
    case sound::kVictory:
      return Victory();
    case sound::kTap:
      return Tap();
    case sound::kEnterLevel:
      return EnterLevel();
    case sound::kPurchase:
      return Purchase();
    case sound::kIntoBox:
      return IntoBox();
    case sound::kClick:
      return Click(1800.0f, 0.6f, "click");
    case sound::kUndo:
      return Undo();
    case sound::kSoftClick:
      return Click(1200.0f, 0.5f, "soft_click");
    case sound::kFreeze:
      return Freeze();
    default:
      eng::log::Warning("There is no sound number {}", number);
      return {};
  }
}

eng::AudioClip SynthesiseMusic(int track) {
  const auto scores = content::MusicScores();
  // A negative track is refused before the cast below would turn it into a huge index.
  if (track < 0 || track >= static_cast<int>(scores.size())) {
    eng::log::Warning("There is no music track {}", track);
    return {};
  }
  return RenderSong(scores[static_cast<std::size_t>(track)], kPeakDb);
}

SoundBank SynthesiseSoundBank() {
  // The tracks are the bulk of the work and independent of each other: every track after the
  // first renders on a thread of its own while this one makes the effects and the first track.
  // Each render is pure computation on its own buffers, so the bank is the same either way.
  // A build without helper threads (the web) renders each track here when it is taken.
  const std::launch launch = eng::kHelperThreads ? std::launch::async : std::launch::deferred;
  std::vector<std::future<eng::AudioClip>> later;
  // Starts at 1, as track 0 is made on this thread.
  for (int i = 1; i < kMusicTrackCount; ++i)
    later.push_back(std::async(launch, [i] { return SynthesiseMusic(i); }));
  SoundBank bank;
  bank.sounds = SharedSoundEffects();
  bank.music.push_back(SynthesiseMusic(0));
  // Taken in the order they were started, whichever ends first, so that bank.music[i] is track i.
  // Each get waits for its render, or runs it if it was deferred.
  for (auto& track : later) bank.music.push_back(track.get());
  return bank;
}

const std::vector<eng::AudioClip>& SharedSoundEffects() {
  // Made on the first call and kept; the language lets one thread build it while others wait. The
  // position in the list is the sound's number.
  static const std::vector<eng::AudioClip> sounds = [] {
    std::vector<eng::AudioClip> made;
    made.reserve(sound::kCount);
    for (int i = 0; i < sound::kCount; ++i) made.push_back(SynthesiseSound(i));
    return made;
  }();
  return sounds;
}

const SoundBank& SharedSoundBank() {
  // The first call waits for the whole synthesis, so it belongs in a loading step; later calls
  // return the same bank.
  static const SoundBank bank = SynthesiseSoundBank();
  return bank;
}

}  // namespace tripile
