#pragma once
// The synthesiser's instruments: each turns a pitch and a length into the notes and noises of
// one played note, at time zero. Tuned together so that parts written for them blend: the
// melodic ones peak at about 1 at full gain, the drums a little above.
#include "engine/audio/synth.h"

namespace eng::synth {

enum class Instrument {
  Pluck,    // a bright plucked lead, two voices a hair apart for width (stereo)
  Whistle,  // a soft blown lead with vibrato and a little breath
  Mallet,   // a wooden bar struck with a soft mallet
  Bell,     // a small glockenspiel bar
  Pad,      // a slow, warm chord tone, two detuned voices spread left and right (stereo)
  Stab,     // a short, round chord hit for off-beat comping
  Bass,     // a round, plucked bass with a sine beneath it
  Kick,     // a soft, deep kick drum
  Snare,    // a light snare
  Clap,     // a hand clap: three quick bursts and a short tail
  Rim,      // a wooden click
  HiHat,    // a closed hi-hat
  OpenHat,  // an open hi-hat
  Shaker,   // a soft shaker grain
};

// True for the instruments whose parts are spread in stereo.
bool IsStereo(Instrument instrument);
// True for the drums, which ignore the pitch and the length they are given.
bool IsDrum(Instrument instrument);

// How long a note of `instrument` is really held when asked for `hold`: struck instruments
// ring out the same however long the written note; drums have no hold at all. Two notes with
// the same pitch and effective hold sound the same.
float EffectiveHold(Instrument instrument, float hold);

// Adds one note of `instrument` at `midi` (fractions allowed), held `hold` seconds before its
// release, to `into` from time zero, at full gain.
void Render(Mix& into, Instrument instrument, float midi, float hold);

}  // namespace eng::synth
