#pragma once
// Small building blocks for making sounds in code: notes (an FM pair under an ADSR envelope,
// with a brightness that fades, a pitch glide, vibrato and a gentle low-pass), band-passed noise
// sweeps, and a mix buffer. A looping mix wraps what rings past its end round to its start, so
// the loop has no seam.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace eng::synth {

// Attack, decay and release in seconds; sustain is a level in [0, 1]. The attack is linear, the
// decay falls exponentially towards the sustain level (1/e of the way in `decay` seconds) and
// the release falls linearly to silence.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.2f;
  float sustain = 0.0f;
  float release = 0.1f;
};

struct Note {
  float start = 0.0f;  // seconds from the start of the mix
  float hz = 440.0f;
  float hold = 0.2f;  // seconds before the release begins
  float gain = 0.5f;
  Envelope env;
  float modRatio = 1.0f;  // modulator frequency over carrier frequency
  float modIndex = 0.0f;  // FM depth at the attack, in radians; 0 is a pure sine
  float modDecay = 0.2f;  // seconds for the depth to fall to 1/e
  float glideTo = 1.0f;   // pitch ratio reached after glideTime; 1 keeps the pitch
  float glideTime = 0.1f;
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;  // fraction of the pitch
  float lowPassHz = 6000.0f;
  float pan = 0.0f;  // -1 left to 1 right; a mono mix ignores it
};

// White noise through a band-pass whose centre glides from fromHz to toHz over the sound.
struct NoiseSweep {
  float start = 0.0f;
  float hold = 0.2f;
  float gain = 0.3f;
  Envelope env;
  float fromHz = 500.0f;
  float toHz = 3000.0f;
  float resonance = 0.5f;  // 0 broad to 1 narrow
  float pan = 0.0f;
  std::uint32_t seed = 1;
};

float MidiToHz(float note);
float DbToGain(float db);

class Mix {
 public:
  // A one-shot sound: grows to hold every note to the end of its release.
  static Mix OneShot(int channels);
  // A one-shot holding samples made elsewhere (interleaved; a partial frame is dropped).
  static Mix OneShot(int channels, std::vector<float> interleaved);
  // A loop of fixed length: what rings past the end continues from the start.
  static Mix Loop(int channels, float seconds);

  void Add(const Note& note);
  void Add(const NoiseSweep& noise);
  // Adds a shorter loop again and again from the start: a part that repeats is rendered once.
  // A mono layer goes to both sides of a stereo mix; a stereo layer cannot join a mono mix.
  void AddTiled(const Mix& layer);
  // Adds a rendered sound once, from `start` seconds, scaled by `gain`: a note rendered once and
  // heard many times. A mono layer is panned as a note is; a stereo layer keeps its image and
  // `pan` only turns the far side down, and joins a mono mix as the mean of its sides. In a
  // loop, what runs past the end continues from the start.
  void AddLayer(const Mix& layer, float start, float gain = 1.0f, float pan = 0.0f);

  int Channels() const { return channels_; }
  std::size_t FrameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  std::span<const float> Samples() const { return samples_; }  // interleaved
  std::span<float> MutableSamples() { return samples_; }       // for effects that work in place
  bool Loops() const { return wrap_; }
  float Peak() const;
  // Scales the mix so that its loudest sample sits at `db` dBFS; a silent mix stays silent.
  void Normalise(float db);
  AudioClip ToClip(std::string name) &&;

 private:
  Mix(int channels, std::size_t frames, bool wrap);
  // Renders a sound block by block and adds it in at `start` seconds.
  template <typename Run>
  void AddRun(Run& run, float start, float pan);
  // Adds mono samples at frame `at` (wrapping round a loop's end) with left and right gains.
  void Accumulate(std::size_t at, std::span<const float> block, float left, float right);
  // The same for interleaved stereo samples into a stereo mix.
  void AccumulateStereo(std::size_t at, std::span<const float> block, float left, float right);
  // Makes a one-shot long enough for `frames` more frames from `first`; loops keep their size.
  void Reserve(std::size_t first, std::size_t frames);

  int channels_;
  bool wrap_;
  std::vector<float> samples_;
};

}  // namespace eng::synth
