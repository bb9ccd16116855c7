#pragma once
// Plays instruments into a stereo loop the way a score asks for them, with a reverb send.
// Music repeats itself: the same drum hit, the same bass note, the same chord tone, so each
// distinct note (instrument, pitch, length) is rendered once and added wherever it sounds.
//
//   eng::synth::Band band(16.0f);
//   band.Play({.instrument = Instrument::Kick, .start = 0.0f});
//   band.Play({.instrument = Instrument::Pluck, .start = 0.5f, .midi = 76, .hold = 0.2f,
//              .gain = 0.4f, .send = 0.3f});
//   eng::synth::Mix mix = std::move(band).Mixdown({});
//   eng::synth::Master(mix, -3.0f, 1.5f);
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/audio/instruments.h"
#include "engine/audio/synth.h"
#include "engine/audio/synth_effects.h"

namespace eng::synth {

struct Played {
  Instrument instrument = Instrument::Pluck;
  float start = 0.0f;  // seconds into the loop
  float midi = 60.0f;  // ignored by the drums
  float hold = 0.1f;   // seconds before the release; ignored by the drums
  float gain = 1.0f;
  float pan = 0.0f;   // -1 left to 1 right
  float send = 0.0f;  // how much goes to the reverb, 0 to 1
};

class Band {
 public:
  // A stereo loop `seconds` long.
  explicit Band(float seconds);

  void Play(const Played& note);
  // Every pitch in `midis` at once, as one sound: a chord is rendered and added as a unit, so
  // a chord that comes back costs one addition, not one per tone. `note.midi` is not used.
  void PlayChord(const Played& note, std::span<const float> midis);

  // The dry loop with the reverb of everything sent to it folded in, at the levels played.
  Mix Mixdown(const ReverbSettings& room) &&;

  // Distinct notes rendered so far, and notes played: how much the renders were reused.
  std::size_t Rendered() const { return renders_.size(); }
  std::size_t PlayedCount() const { return played_; }

 private:
  struct Key {
    Instrument instrument;
    std::vector<std::int32_t> cents;  // the pitches, in cents
    std::size_t holdFrames;
    // Spelled out rather than a defaulted <=>: the web build's C++ library has no <=> for
    // vectors yet. The same order either way.
    bool operator<(const Key& o) const {
      return std::tie(instrument, cents, holdFrames) <
             std::tie(o.instrument, o.cents, o.holdFrames);
    }
  };
  struct Take {
    Mix sound;
    Mix mono;  // a stereo sound folded for the send, made when first sent; else empty
  };
  Take& RenderOf(const Played& note, std::span<const float> midis);
  void Add(Take& render, const Played& note);

  Mix dry_;
  Mix send_;  // mono: the room hears one point
  bool sent_ = false;
  std::map<Key, Take> renders_;
  std::size_t played_ = 0;
};

}  // namespace eng::synth
