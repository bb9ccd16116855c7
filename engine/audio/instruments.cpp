#include "engine/audio/instruments.h"

#include <algorithm>
#include <array>

namespace eng::synth {
namespace {

Note Base(float midi, float hold) {
  Note n;
  n.hz = MidiToHz(midi);
  n.hold = std::max(hold, 0.005f);
  n.gain = 1.0f;
  return n;
}

void Pluck(Mix& m, float midi, float hold) {
  // Two voices six cents apart, one each side: a chorus without a chorus effect.
  for (const auto& [cents, pan] : {std::pair{-6.0f, -0.5f}, std::pair{6.0f, 0.5f}}) {
    Note n = Base(midi + cents / 100.0f, hold);
    n.gain = 0.55f;
    n.env = Envelope{0.003f, 0.3f, 0.18f, 0.16f};
    n.modRatio = 1.0f;
    n.modIndex = 3.0f;
    n.modDecay = 0.09f;
    n.lowPassHz = 9000.0f;
    n.pan = pan;
    m.Add(n);
  }
}

void Whistle(Mix& m, float midi, float hold) {
  Note n = Base(midi, hold);
  n.gain = 0.85f;
  n.env = Envelope{0.045f, 0.3f, 0.75f, 0.14f};
  n.modRatio = 1.0f;
  n.modIndex = 0.8f;
  n.modDecay = 30.0f;  // a steady hint of the upper harmonics
  n.vibratoHz = 5.3f;
  n.vibratoDepth = 0.0045f;
  n.lowPassHz = 7000.0f;
  m.Add(n);
  // A breathy chiff as the note speaks; held notes are pure.
  NoiseSweep breath;
  breath.hold = std::min(n.hold, 0.06f);
  breath.gain = 0.3f;
  breath.env = Envelope{0.015f, 0.05f, 0.0f, 0.06f};
  breath.fromHz = std::min(n.hz * 2.0f, 9000.0f);
  breath.toHz = breath.fromHz;
  breath.resonance = 0.85f;
  breath.seed = 17;
  m.Add(breath);
}

void Mallet(Mix& m, float midi, float hold) {
  Note body = Base(midi, hold);
  body.gain = 0.9f;
  body.env = Envelope{0.002f, 0.38f, 0.0f, 0.3f};
  body.modRatio = 1.0f;
  body.modIndex = 0.9f;
  body.modDecay = 0.04f;
  body.lowPassHz = 7000.0f;
  m.Add(body);
  // A wooden bar's strong overtone, two octaves up, gone in a few hundredths of a second.
  Note knock = Base(midi + 24.0f, 0.005f);
  knock.gain = 0.4f;
  knock.env = Envelope{0.001f, 0.03f, 0.0f, 0.03f};
  knock.lowPassHz = 9000.0f;
  m.Add(knock);
}

void Bell(Mix& m, float midi, float hold) {
  Note n = Base(midi, hold);
  n.gain = 0.8f;
  n.env = Envelope{0.002f, 0.55f, 0.0f, 0.5f};
  n.modRatio = 3.5f;
  n.modIndex = 1.1f;
  n.modDecay = 0.15f;
  n.lowPassHz = 6000.0f;
  m.Add(n);
}

void Pad(Mix& m, float midi, float hold) {
  // The two voices' slow beating is the movement: no vibrato needed.
  for (const auto& [cents, pan] : {std::pair{-8.0f, -0.8f}, std::pair{8.0f, 0.8f}}) {
    Note n = Base(midi + cents / 100.0f, hold);
    n.gain = 0.5f;
    n.env = Envelope{0.3f, 0.9f, 0.7f, 0.5f};
    n.modRatio = 1.0f;
    n.modIndex = 1.1f;
    n.modDecay = 2.5f;
    n.lowPassHz = 1500.0f;
    n.pan = pan;
    m.Add(n);
  }
}

void Stab(Mix& m, float midi, float hold) {
  Note n = Base(midi, hold);
  n.gain = 0.9f;
  n.env = Envelope{0.003f, 0.1f, 0.2f, 0.07f};
  n.modRatio = 2.0f;
  n.modIndex = 1.3f;
  n.modDecay = 0.06f;
  n.lowPassHz = 3200.0f;
  m.Add(n);
}

void Bass(Mix& m, float midi, float hold) {
  Note tone = Base(midi, hold);
  tone.gain = 0.6f;
  tone.env = Envelope{0.004f, 0.25f, 0.5f, 0.07f};
  tone.modRatio = 1.0f;
  tone.modIndex = 1.8f;
  tone.modDecay = 0.1f;
  tone.lowPassHz = 1100.0f;
  m.Add(tone);
  Note sub = Base(midi, hold);
  sub.gain = 0.55f;
  sub.env = Envelope{0.006f, 0.4f, 0.7f, 0.07f};
  sub.lowPassHz = 600.0f;
  m.Add(sub);
}

void Kick(Mix& m) {
  Note n = Base(0.0f, 0.09f);
  n.hz = 150.0f;
  n.glideTo = 0.3f;
  n.glideTime = 0.06f;
  n.gain = 1.2f;
  n.env = Envelope{0.001f, 0.16f, 0.0f, 0.08f};
  n.lowPassHz = 1500.0f;
  m.Add(n);
  NoiseSweep click;
  click.hold = 0.003f;
  click.gain = 0.5f;
  click.env = Envelope{0.0005f, 0.004f, 0.0f, 0.006f};
  click.fromHz = 3000.0f;
  click.toHz = 1200.0f;
  click.resonance = 0.2f;
  click.seed = 23;
  m.Add(click);
}

void Snare(Mix& m) {
  NoiseSweep rattle;
  rattle.hold = 0.02f;
  rattle.gain = 1.3f;
  rattle.env = Envelope{0.001f, 0.08f, 0.0f, 0.08f};
  rattle.fromHz = 2600.0f;
  rattle.toHz = 1500.0f;
  rattle.resonance = 0.1f;
  rattle.seed = 29;
  m.Add(rattle);
  Note body = Base(0.0f, 0.02f);
  body.hz = 190.0f;
  body.glideTo = 0.8f;
  body.glideTime = 0.05f;
  body.gain = 0.6f;
  body.env = Envelope{0.001f, 0.05f, 0.0f, 0.04f};
  m.Add(body);
}

void Clap(Mix& m) {
  for (int i = 0; i < 4; ++i) {
    NoiseSweep burst;
    burst.start = 0.011f * static_cast<float>(i);
    const bool tail = i == 3;
    burst.hold = tail ? 0.01f : 0.002f;
    burst.gain = tail ? 2.2f : 1.8f;
    burst.env =
        tail ? Envelope{0.001f, 0.07f, 0.0f, 0.08f} : Envelope{0.0005f, 0.006f, 0.0f, 0.006f};
    burst.fromHz = 1400.0f;
    burst.toHz = 1100.0f;
    burst.resonance = 0.35f;
    burst.seed = 31u + static_cast<std::uint32_t>(i);
    m.Add(burst);
  }
}

void Rim(Mix& m) {
  Note n = Base(0.0f, 0.004f);
  n.hz = 1650.0f;
  n.gain = 0.6f;
  n.env = Envelope{0.0005f, 0.025f, 0.0f, 0.02f};
  n.modRatio = 1.48f;
  n.modIndex = 1.4f;
  n.modDecay = 0.01f;
  m.Add(n);
  Note body = Base(0.0f, 0.004f);
  body.hz = 520.0f;
  body.gain = 0.5f;
  body.env = Envelope{0.0005f, 0.03f, 0.0f, 0.02f};
  m.Add(body);
}

void Hat(Mix& m, float decay, float gain, std::uint32_t seed) {
  NoiseSweep n;
  n.hold = 0.004f;
  n.gain = gain;
  n.env = Envelope{0.0005f, decay, 0.0f, decay};
  n.fromHz = 8500.0f;
  n.toHz = 7500.0f;
  n.resonance = 0.3f;
  n.seed = seed;
  m.Add(n);
}

void Shaker(Mix& m) {
  NoiseSweep n;
  n.hold = 0.012f;
  n.gain = 0.8f;
  n.env = Envelope{0.01f, 0.03f, 0.0f, 0.04f};
  n.fromHz = 6500.0f;
  n.toHz = 6000.0f;
  n.resonance = 0.5f;
  n.seed = 41;
  m.Add(n);
}

}  // namespace

bool IsStereo(Instrument instrument) {
  return instrument == Instrument::Pluck || instrument == Instrument::Pad;
}

bool IsDrum(Instrument instrument) { return instrument >= Instrument::Kick; }

float EffectiveHold(Instrument instrument, float hold) {
  hold = std::max(hold, 0.0f);
  switch (instrument) {
    case Instrument::Mallet:
      return std::min(hold, 0.08f);
    case Instrument::Bell:
      return std::min(hold, 0.05f);
    case Instrument::Stab:
      return std::min(hold, 0.06f);
    default:
      return IsDrum(instrument) ? 0.0f : hold;
  }
}

void Render(Mix& into, Instrument instrument, float midi, float hold) {
  hold = EffectiveHold(instrument, hold);
  switch (instrument) {
    case Instrument::Pluck:
      return Pluck(into, midi, hold);
    case Instrument::Whistle:
      return Whistle(into, midi, hold);
    case Instrument::Mallet:
      return Mallet(into, midi, hold);
    case Instrument::Bell:
      return Bell(into, midi, hold);
    case Instrument::Pad:
      return Pad(into, midi, hold);
    case Instrument::Stab:
      return Stab(into, midi, hold);
    case Instrument::Bass:
      return Bass(into, midi, hold);
    case Instrument::Kick:
      return Kick(into);
    case Instrument::Snare:
      return Snare(into);
    case Instrument::Clap:
      return Clap(into);
    case Instrument::Rim:
      return Rim(into);
    case Instrument::HiHat:
      return Hat(into, 0.03f, 0.9f, 37);
    case Instrument::OpenHat:
      return Hat(into, 0.16f, 0.7f, 43);
    case Instrument::Shaker:
      return Shaker(into);
  }
}

}  // namespace eng::synth
