#pragma once
// Effects for synthesised mixes: a small stereo room and a soft saturation for mastering.
// The room suits loops: its tail is folded round onto the loop's own start, which is exactly
// what the room would ring into on the next turn, so a loop with reverb has no seam either.
#include "engine/audio/synth.h"

namespace eng::synth {

struct ReverbSettings {
  float room = 0.6f;        // 0 small and dry to 1 large and long
  float damping = 0.45f;    // 0 bright to 1 dark: how fast the high end of the tail fades
  float preDelay = 0.015f;  // seconds before the room answers
  float tail = 1.5f;        // seconds rendered past the end of the send
  float gain = 1.0f;
};

// Adds the room's answer to `send` (mono or stereo, heard as mono) to the stereo mix `into`,
// the two sides decorrelated for width. The answer rings `tail` seconds past the send's end:
// a one-shot grows to hold it, a loop folds it round onto its start.
void AddReverb(Mix& into, const Mix& send, const ReverbSettings& settings);

// Rounds off the loudest peaks with a smooth curve that leaves quiet samples as they are:
// `drive` 1 is gentle; the curve is odd, so the mix stays centred on zero.
void Saturate(Mix& mix, float drive);

// Mastering for a finished mix: brought to full scale, saturated by `drive` (0 for none) so
// that its loudest peaks are rounded off, then normalised to a peak of `peakDb` dBFS.
void Master(Mix& mix, float peakDb, float drive);

}  // namespace eng::synth
