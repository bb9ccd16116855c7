#include "game/shell/sound_bank.h"

#include <array>
#include <span>
#include <utility>

#include "engine/audio/synth.h"
#include "engine/core/log.h"

namespace tripile {
namespace {

using eng::synth::Envelope;
using eng::synth::MidiToHz;
using eng::synth::Mix;
using eng::synth::Note;
using eng::synth::NoiseSweep;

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
  Note n = Pluck(start, midi, hold, gain);
  n.env = Envelope{0.004f, 0.35f, 0.0f, 0.3f};
  n.modRatio = 2.0f;
  n.modIndex = 1.6f;
  n.modDecay = 0.15f;
  n.lowPassHz = 7000.0f;
  return n;
}

eng::AudioClip Finish(Mix mix, const char* name) {
  mix.Normalise(kPeakDb);
  return std::move(mix).ToClip(name);
}

eng::AudioClip Victory() {
  Mix m = Mix::OneShot(1);
  constexpr std::array<float, 4> kRise{72, 76, 79, 84};  // C5 E5 G5 C6
  for (std::size_t i = 0; i < kRise.size(); ++i)
    m.Add(Pluck(0.09f * static_cast<float>(i), kRise[i], 0.12f, 0.45f));
  for (const float midi : {84.0f, 88.0f, 91.0f}) {  // the landing chord
    Note n = Bell(0.4f, midi, 0.35f, 0.3f);
    n.env = Envelope{0.006f, 0.5f, 0.3f, 0.4f};
    m.Add(n);
  }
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
  m.Add(Bell(0.0f, 79.0f, 0.3f, 0.45f));   // G5
  m.Add(Bell(0.08f, 84.0f, 0.3f, 0.5f));   // C6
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
  body.modIndex = 0.0f;
  body.env = Envelope{0.004f, 0.15f, 0.0f, 0.1f};
  m.Add(body);
  return Finish(std::move(m), "into_box");
}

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

// --- music ------------------------------------------------------------------------------------

struct Tone {
  float beat;
  float midi;
  float beats;
};

// A song in 4/4: the accompaniment (chords, bass, shaker) goes round the chord list, one chord a
// bar, under a melody that may run for several rounds.
struct Song {
  const char* name;
  float beatSeconds;
  int bars;
  std::span<const std::array<float, 3>> chords;  // one per bar
  std::span<const std::array<float, 2>> bass;    // root and fifth, one pair per chord
  std::span<const Tone> melody;
  bool arpeggio;  // broken chords instead of held ones

  int ChordBars() const { return static_cast<int>(chords.size()); }
  float Seconds(int bars) const { return static_cast<float>(4 * bars) * beatSeconds; }
};

void AddChords(Mix& m, const Song& s) {
  const float bar = 4.0f * s.beatSeconds;
  for (int b = 0; b < s.ChordBars(); ++b) {
    const auto& chord = s.chords[static_cast<std::size_t>(b)];
    if (s.arpeggio) {
      const std::array<float, 4> tones{chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[0] + 24};
      constexpr std::array<int, 8> kOrder{0, 1, 2, 3, 2, 1, 2, 1};
      for (int e = 0; e < 8; ++e) {
        Note n = Pluck(b * bar + e * s.beatSeconds / 2, tones[kOrder[e]], s.beatSeconds / 2,
                       0.13f);
        n.modIndex = 1.4f;
        n.modRatio = 2.0f;
        n.env = Envelope{0.005f, 0.3f, 0.0f, 0.25f};
        n.pan = 0.35f;
        m.Add(n);
      }
      continue;
    }
    for (int i = 0; i < 3; ++i) {
      Note n;
      n.start = b * bar;
      n.hz = MidiToHz(chord[static_cast<std::size_t>(i)]);
      n.hold = bar - 0.05f;
      n.gain = 0.16f;
      n.env = Envelope{0.04f, 0.6f, 0.45f, 0.5f};
      n.modIndex = 0.6f;
      n.modDecay = 0.5f;
      n.lowPassHz = 1800.0f;
      n.pan = 0.3f * static_cast<float>(i - 1);
      m.Add(n);
    }
  }
}

void AddBass(Mix& m, const Song& s) {
  const float bar = 4.0f * s.beatSeconds;
  for (int b = 0; b < s.ChordBars(); ++b) {
    const auto& [root, fifth] = s.bass[static_cast<std::size_t>(b)];
    const std::array<Tone, 3> line{Tone{0, root, 1.5f}, Tone{2, root, 1}, Tone{3, fifth, 0.75f}};
    for (const Tone& t : line) {
      Note n;
      n.start = b * bar + t.beat * s.beatSeconds;
      n.hz = MidiToHz(t.midi);
      n.hold = t.beats * s.beatSeconds;
      n.gain = 0.45f;
      n.env = Envelope{0.012f, 0.4f, 0.5f, 0.12f};
      n.modIndex = 0.5f;
      n.modDecay = 0.1f;
      n.lowPassHz = 600.0f;
      m.Add(n);
    }
  }
}

void AddMelody(Mix& m, const Song& s) {
  for (const Tone& t : s.melody) {
    Note n = Pluck(t.beat * s.beatSeconds, t.midi, t.beats * s.beatSeconds * 0.9f, 0.32f);
    n.env = Envelope{0.005f, 0.35f, 0.15f, 0.2f};
    n.pan = -0.15f;
    m.Add(n);
  }
}

// A soft shaker on the off-beats keeps the loop moving without drums.
void AddShaker(Mix& m, const Song& s) {
  for (int beat = 0; beat < 4 * s.ChordBars(); ++beat) {
    NoiseSweep n;
    n.start = (beat + 0.5f) * s.beatSeconds;
    n.hold = 0.015f;
    n.gain = 0.25f;
    n.env = Envelope{0.005f, 0.03f, 0.0f, 0.04f};
    n.fromHz = 7000.0f;
    n.toHz = 6000.0f;
    n.resonance = 0.6f;
    n.pan = beat % 2 == 0 ? 0.4f : -0.4f;
    n.seed = static_cast<std::uint32_t>(beat + 1);
    m.Add(n);
  }
}

eng::AudioClip Render(const Song& s) {
  Mix accompaniment = Mix::Loop(2, s.Seconds(s.ChordBars()));
  AddChords(accompaniment, s);
  AddBass(accompaniment, s);
  AddShaker(accompaniment, s);
  Mix m = Mix::Loop(2, s.Seconds(s.bars));
  m.AddTiled(accompaniment);
  AddMelody(m, s);
  return Finish(std::move(m), s.name);
}

// C major at 120 beats a minute: C, G over B, A minor, F; the melody answers itself in bars 5-8.
eng::AudioClip Meadow() {
  static constexpr std::array<float, 3> kChords[] = {
      {60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}};
  static constexpr std::array<float, 2> kBass[] = {{48, 55}, {47, 50}, {45, 52}, {41, 48}};
  static constexpr Tone kMelody[] = {
      {0, 76, 1},     {1, 79, 0.5},   {1.5, 76, 0.5}, {2, 74, 1},     {3, 72, 1},
      {4, 74, 0.5},   {4.5, 71, 0.5}, {5, 74, 1},     {6, 79, 1.5},   {8, 72, 1},
      {9, 76, 0.5},   {9.5, 72, 0.5}, {10, 69, 1},    {11, 72, 1},    {12, 77, 1},
      {13, 76, 0.5},  {13.5, 74, 0.5}, {14, 72, 2},   {16, 79, 1},    {17, 81, 0.5},
      {17.5, 79, 0.5}, {18, 76, 1},   {19, 72, 1},    {20, 74, 1},    {21, 79, 1},
      {22, 83, 0.5},  {22.5, 81, 0.5}, {23, 79, 1},   {24, 76, 1},    {25, 72, 0.5},
      {25.5, 76, 0.5}, {26, 81, 1},   {27, 79, 1},    {28, 77, 1},    {29, 76, 1},
      {30, 74, 1.5},  {31.5, 71, 0.5},
      // a second voice under the held notes
      {6, 71, 1.5},   {14, 67, 2},    {22, 74, 1},    {26, 72, 1},    {30, 67, 1.5},
  };
  return Render(Song{"music_meadow", 0.5f, 8, kChords, kBass, kMelody, false});
}

// F major at 100 beats a minute over broken chords: F, D minor, B flat, C.
eng::AudioClip Breeze() {
  static constexpr std::array<float, 3> kChords[] = {
      {53, 57, 60}, {50, 53, 57}, {46, 50, 53}, {48, 52, 55}};
  static constexpr std::array<float, 2> kBass[] = {{41, 48}, {38, 45}, {46, 41}, {48, 43}};
  static constexpr Tone kMelody[] = {
      {0, 72, 1.5},  {1.5, 69, 0.5}, {2, 72, 1},   {3, 74, 1},
      {4, 77, 1.5},  {5.5, 76, 0.5}, {6, 74, 2},   {8, 74, 1},
      {9, 72, 1},    {10, 70, 1},    {11, 69, 1},  {12, 67, 1.5},
      {13.5, 69, 0.5}, {14, 70, 1},  {15, 76, 1},  {8, 65, 4},
  };
  return Render(Song{"music_breeze", 0.6f, 4, kChords, kBass, kMelody, true});
}

}  // namespace

eng::AudioClip SynthesiseSound(int number) {
  switch (number) {
    case sound::kVictory: return Victory();
    case sound::kTap: return Tap();
    case sound::kEnterLevel: return EnterLevel();
    case sound::kPurchase: return Purchase();
    case sound::kIntoBox: return IntoBox();
    case sound::kClick: return Click(1800.0f, 0.6f, "click");
    case sound::kUndo: return Undo();
    case sound::kSoftClick: return Click(1200.0f, 0.5f, "soft_click");
    case sound::kFreeze: return Freeze();
    default:
      eng::log::Warning("There is no sound number {}", number);
      return {};
  }
}

eng::AudioClip SynthesiseMusic(int track) {
  switch (track) {
    case 0: return Meadow();
    case 1: return Breeze();
    default:
      eng::log::Warning("There is no music track {}", track);
      return {};
  }
}

SoundBank SynthesiseSoundBank() {
  SoundBank bank;
  for (int i = 0; i < sound::kCount; ++i) bank.sounds.push_back(SynthesiseSound(i));
  for (int i = 0; i < kMusicTrackCount; ++i) bank.music.push_back(SynthesiseMusic(i));
  return bank;
}

const SoundBank& SharedSoundBank() {
  static const SoundBank bank = SynthesiseSoundBank();
  return bank;
}

}  // namespace tripile
