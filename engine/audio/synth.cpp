#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace eng::synth {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int kTableBits = 12;
constexpr std::uint32_t kTableSize = 1u << kTableBits;
constexpr int kFracBits = 32 - kTableBits;
constexpr float kFracScale = 1.0f / static_cast<float>(1u << kFracBits);
constexpr std::size_t kFilterTail = 64;  // frames to let the low-pass settle after a release
constexpr std::size_t kBlock = 256;

// One cycle of a sine plus a guard entry. Lookups interpolate: far cheaper than std::sin.
const std::array<float, kTableSize + 1>& SineTable() {
  static const auto table = [] {
    std::array<float, kTableSize + 1> t{};
    for (std::uint32_t i = 0; i <= kTableSize; ++i)
      t[i] = std::sin(kTwoPi * static_cast<float>(i) / static_cast<float>(kTableSize));
    return t;
  }();
  return table;
}

// Phases are 32-bit integers spanning one cycle, so they wrap for free and keep their accuracy.
inline float SineAt(const float* table, std::uint32_t phase) {
  const std::uint32_t i = phase >> kFracBits;
  const float frac = static_cast<float>(phase & ((1u << kFracBits) - 1)) * kFracScale;
  return table[i] + frac * (table[i + 1] - table[i]);
}

inline std::uint32_t ToPhase(float cycles) {
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(cycles * 4294967296.0f));
}

std::size_t Frames(float seconds) {
  return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * kRate));
}

// An envelope written a block at a time, one simple loop per stage.
class EnvelopeRun {
 public:
  EnvelopeRun(const Envelope& e, float hold)
      : attack_(std::max<std::size_t>(Frames(e.attack), 1)),
        hold_(Frames(hold)),
        release_(std::max<std::size_t>(Frames(e.release), 1)),
        sustain_(std::clamp(e.sustain, 0.0f, 1.0f)),
        decayStep_(std::exp(-1.0f / std::max(e.decay * kRate, 1.0f))) {}

  std::size_t Length() const { return hold_ + release_; }

  // Works on local copies, which the compiler can keep in registers while it writes `out`.
  void Fill(float* out, std::size_t count) {
    std::size_t i = 0, at = at_;
    float level = level_, fall = fall_;
    const std::size_t attackEnd = std::min(attack_, hold_);
    for (; i < count && at < attackEnd; ++i, ++at) {
      level = static_cast<float>(at) / static_cast<float>(attack_);
      out[i] = level;
    }
    for (; i < count && at < hold_; ++i, ++at) {
      fall *= decayStep_;
      level = sustain_ + (1.0f - sustain_) * fall;
      out[i] = level;
    }
    const float drop = level / static_cast<float>(release_);
    for (; i < count && at < hold_ + release_; ++i, ++at)
      out[i] = level - drop * static_cast<float>(at - hold_);
    for (; i < count; ++i) out[i] = 0.0f;
    at_ = at;
    level_ = level;
    fall_ = fall;
  }

 private:
  std::size_t attack_, hold_, release_;
  float sustain_, decayStep_;
  float fall_ = 1.0f;
  float level_ = 0.0f;  // the level reached so far; the release falls from it
  std::size_t at_ = 0;
};

// The weight of the new sample in a one-pole low-pass at `hz`.
float LowPassWeight(float hz) {
  return 1.0f - std::exp(-kTwoPi * std::clamp(hz, 10.0f, kRate * 0.45f) / kRate);
}

// The mixing loops, with their buffers promised apart so that the compiler vectorises them.
void AddStereo(float* __restrict out, const float* __restrict in, std::size_t frames, float left,
               float right) {
  for (std::size_t i = 0; i < frames; ++i) {
    out[2 * i] += in[2 * i] * left;
    out[2 * i + 1] += in[2 * i + 1] * right;
  }
}
void AddMonoToStereo(float* __restrict out, const float* __restrict in, std::size_t frames,
                     float left, float right) {
  for (std::size_t i = 0; i < frames; ++i) {
    out[2 * i] += in[i] * left;
    out[2 * i + 1] += in[i] * right;
  }
}
void AddMono(float* __restrict out, const float* __restrict in, std::size_t frames, float gain) {
  for (std::size_t i = 0; i < frames; ++i) out[i] += in[i] * gain;
}

// Equal-power gains for a pan position; the centre gives 1 on both sides (and a mono mix
// always asks for the centre).
std::array<float, 2> PanGains(float pan) {
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
  return {std::cos(angle) * std::numbers::sqrt2_v<float>,
          std::sin(angle) * std::numbers::sqrt2_v<float>};
}

// A note's oscillators and filter. Render works on local copies of the state so that the
// compiler keeps it in registers while it writes the block.
class NoteRun {
 public:
  explicit NoteRun(const Note& n)
      : env_(n.env, n.hold),
        step_(std::max(n.hz, 1.0f) / kRate),
        glideLeft_(n.glideTo == 1.0f ? 0 : Frames(std::max(n.glideTime, 1.0f / kRate))),
        glideStep_(std::pow(std::max(n.glideTo, 0.01f),
                            1.0f / static_cast<float>(std::max<std::size_t>(glideLeft_, 1)))),
        depth_(n.modIndex / kTwoPi),
        depthStep_(std::exp(-1.0f / std::max(n.modDecay * kRate, 1.0f))),
        ratio_(n.modRatio),
        vibratoInc_(ToPhase(n.vibratoHz / kRate)),
        vibratoDepth_(n.vibratoDepth),
        keep_(1.0f - LowPassWeight(n.lowPassHz)),
        take_(LowPassWeight(n.lowPassHz) * n.gain) {}

  std::size_t Length() const { return env_.Length() + kFilterTail; }

  void Render(float* out, std::size_t count) {
    std::array<float, kBlock> env;
    env_.Fill(env.data(), count);
    const std::size_t gliding = std::min(count, glideLeft_);
    if (gliding > 0) Oscillate<true>(env.data(), out, gliding);
    if (count > gliding) Oscillate<false>(env.data() + gliding, out + gliding, count - gliding);
    LowPass(out, count);
  }

 private:
  template <bool kGlide>
  void Oscillate(const float* env, float* out, std::size_t count) {
    if (vibratoDepth_ != 0.0f) {
      Oscillate<kGlide, true, true>(env, out, count);
    } else if (depth_ != 0.0f) {
      Oscillate<kGlide, false, true>(env, out, count);
    } else {
      Oscillate<kGlide, false, false>(env, out, count);
    }
  }

  // The oscillators under the envelope. A steady pitch keeps its phase steps as integers, so
  // the loop is table lookups and additions.
  template <bool kGlide, bool kVibrato, bool kFm>
  void Oscillate(const float* env, float* out, std::size_t count) {
    const float* table = SineTable().data();
    std::uint32_t carrier = carrier_, modulator = modulator_, vibrato = vibrato_;
    float step = step_, depth = depth_;
    constexpr bool kSteady = !kGlide && !kVibrato;
    const std::uint32_t carrierInc = ToPhase(step), modulatorInc = ToPhase(step * ratio_);
    for (std::size_t i = 0; i < count; ++i) {
      float inc = step;
      if constexpr (kVibrato) {
        inc *= 1.0f + vibratoDepth_ * SineAt(table, vibrato);
        vibrato += vibratoInc_;
      }
      float x;
      if constexpr (kFm) {
        x = SineAt(table, carrier + ToPhase(depth * SineAt(table, modulator)));
        modulator += kSteady ? modulatorInc : ToPhase(inc * ratio_);
        depth *= depthStep_;
      } else {
        x = SineAt(table, carrier);
      }
      carrier += kSteady ? carrierInc : ToPhase(inc);
      if constexpr (kGlide) step *= glideStep_;
      out[i] = env[i] * x;
    }
    carrier_ = carrier;
    modulator_ = modulator;
    vibrato_ = vibrato;
    step_ = step;
    depth_ = depth;
    if constexpr (kGlide) glideLeft_ -= count;
  }

  // The one-pole low-pass, y = keep y + take x, four frames a step: written out, frame n + 4
  // depends on frame n through a single multiply-add, so the chain from frame to frame does
  // not set the pace.
  void LowPass(float* io, std::size_t count) {
    const float k = keep_, t = take_;
    const float k2 = k * k, k3 = k2 * k, k4 = k2 * k2;
    float y = y_;
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
      const float x0 = io[i], x1 = io[i + 1], x2 = io[i + 2], x3 = io[i + 3];
      const float a0 = t * x0;
      const float a1 = k * a0 + t * x1;
      const float a2 = k * a1 + t * x2;
      const float a3 = k * a2 + t * x3;
      io[i] = a0 + k * y;
      io[i + 1] = a1 + k2 * y;
      io[i + 2] = a2 + k3 * y;
      y = a3 + k4 * y;
      io[i + 3] = y;
    }
    for (; i < count; ++i) {
      y = k * y + t * io[i];
      io[i] = y;
    }
    y_ = y;
  }

 private:
  EnvelopeRun env_;
  float step_;  // cycles per frame
  std::size_t glideLeft_;
  float glideStep_;
  float depth_;  // FM depth in cycles
  float depthStep_, ratio_;
  std::uint32_t vibratoInc_;
  float vibratoDepth_, keep_, take_;
  std::uint32_t carrier_ = 0, modulator_ = 0, vibrato_ = 0;
  float y_ = 0.0f;
};

// White noise through a state-variable band-pass. The filter runs at twice the rate, which
// keeps it stable up to the highest centre allowed.
class NoiseRun {
 public:
  explicit NoiseRun(const NoiseSweep& n)
      : env_(n.env, n.hold),
        length_(env_.Length()),
        from_(std::clamp(n.fromHz, 20.0f, 10000.0f)),
        to_(std::clamp(n.toHz, 20.0f, 10000.0f)),
        damping_(2.0f - 1.8f * std::clamp(n.resonance, 0.0f, 1.0f)),
        gain_(n.gain),
        state_(n.seed == 0 ? 1u : n.seed) {}

  std::size_t Length() const { return length_ + kFilterTail; }

  void Render(float* out, std::size_t count) {
    std::array<float, kBlock> env;
    env_.Fill(env.data(), count);
    float low = low_, band = band_;
    std::uint32_t state = state_;
    for (std::size_t i = 0; i < count; ++i, ++frame_) {
      if (frame_ % 32 == 0) f_ = Coefficient();  // the centre moves slowly
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      const float white = static_cast<float>(state) * (1.0f / 2147483648.0f) - 1.0f;
      const float in = env[i] * white;
      for (int pass = 0; pass < 2; ++pass) {
        low += f_ * band;
        band += f_ * (in - low - damping_ * band);
      }
      out[i] = band * gain_;
    }
    low_ = low;
    band_ = band;
    state_ = state;
  }

 private:
  float Coefficient() const {
    const float t = std::min(static_cast<float>(frame_) / static_cast<float>(length_), 1.0f);
    const float centre = from_ * std::pow(to_ / from_, t);
    return 2.0f * std::sin(std::numbers::pi_v<float> * centre / (2.0f * kRate));
  }

  EnvelopeRun env_;
  std::size_t length_;  // at least one frame of release
  float from_, to_, damping_, gain_;
  std::uint32_t state_;
  float low_ = 0.0f, band_ = 0.0f, f_ = 0.0f;
  std::size_t frame_ = 0;
};

}  // namespace

float MidiToHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }
float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

Mix::Mix(int channels, std::size_t frames, bool wrap)
    : channels_(channels == 2 ? 2 : 1),
      wrap_(wrap),
      samples_(frames * static_cast<std::size_t>(channels_), 0.0f) {}

Mix Mix::OneShot(int channels) { return Mix(channels, 0, false); }
Mix Mix::OneShot(int channels, std::vector<float> interleaved) {
  Mix m(channels, 0, false);
  const auto width = static_cast<std::size_t>(m.channels_);
  interleaved.resize(interleaved.size() - interleaved.size() % width);
  m.samples_ = std::move(interleaved);
  return m;
}
Mix Mix::Loop(int channels, float seconds) {
  return Mix(channels, std::max<std::size_t>(Frames(seconds), 1), true);
}

void Mix::Add(const Note& note) {
  NoteRun run(note);
  AddRun(run, note.start, note.pan);
}

void Mix::Add(const NoiseSweep& noise) {
  NoiseRun run(noise);
  AddRun(run, noise.start, noise.pan);
}

void Mix::AddTiled(const Mix& layer) {
  const std::size_t period = layer.FrameCount();
  if (period == 0 || layer.channels_ > channels_) return;
  const std::size_t frames = FrameCount();
  for (std::size_t at = 0; at < frames; at += period) {
    const std::size_t count = std::min(period, frames - at);
    if (layer.channels_ == channels_) {
      const auto n = count * static_cast<std::size_t>(channels_);
      float* out = samples_.data() + at * static_cast<std::size_t>(channels_);
      for (std::size_t i = 0; i < n; ++i) out[i] += layer.samples_[i];
    } else {
      Accumulate(at, std::span(layer.samples_.data(), count), 1.0f, 1.0f);
    }
  }
}

void Mix::AddLayer(const Mix& layer, float start, float gain, float pan) {
  if (layer.samples_.empty()) return;
  const std::size_t first = Frames(start);
  Reserve(first, layer.FrameCount());
  if (layer.channels_ > channels_) {
    std::vector<float> mono(layer.FrameCount());
    for (std::size_t i = 0; i < mono.size(); ++i)
      mono[i] = 0.5f * (layer.samples_[2 * i] + layer.samples_[2 * i + 1]);
    Accumulate(first, mono, gain, gain);
    return;
  }
  if (layer.channels_ == 2) {
    const float p = std::clamp(pan, -1.0f, 1.0f);
    AccumulateStereo(first, layer.samples_, gain * std::min(1.0f, 1.0f - p),
                     gain * std::min(1.0f, 1.0f + p));
    return;
  }
  const auto [left, right] = PanGains(channels_ == 2 ? pan : 0.0f);
  Accumulate(first, layer.samples_, gain * left, gain * right);
}

void Mix::Reserve(std::size_t first, std::size_t frames) {
  const auto channels = static_cast<std::size_t>(channels_);
  if (!wrap_ && (first + frames) * channels > samples_.size())
    samples_.resize((first + frames) * channels, 0.0f);
}

template <typename Run>
void Mix::AddRun(Run& run, float start, float pan) {
  const std::size_t first = Frames(start);
  const std::size_t length = run.Length();
  Reserve(first, length);
  const auto [left, right] = PanGains(channels_ == 2 ? pan : 0.0f);
  std::array<float, kBlock> block;
  for (std::size_t done = 0; done < length; done += kBlock) {
    const std::size_t count = std::min(kBlock, length - done);
    run.Render(block.data(), count);
    Accumulate(first + done, std::span(block.data(), count), left, right);
  }
}

void Mix::Accumulate(std::size_t at, std::span<const float> block, float left, float right) {
  const std::size_t size = FrameCount();
  if (size == 0) return;
  at %= size;
  while (!block.empty()) {
    const std::size_t count = std::min(block.size(), size - at);
    float* out = samples_.data() + at * static_cast<std::size_t>(channels_);
    if (channels_ == 2) {
      AddMonoToStereo(out, block.data(), count, left, right);
    } else {
      AddMono(out, block.data(), count, left);
    }
    block = block.subspan(count);
    at = 0;
  }
}

void Mix::AccumulateStereo(std::size_t at, std::span<const float> block, float left, float right) {
  const std::size_t size = FrameCount();
  if (size == 0) return;
  at %= size;
  while (!block.empty()) {
    const std::size_t count = std::min(block.size() / 2, size - at);
    AddStereo(samples_.data() + at * 2, block.data(), count, left, right);
    block = block.subspan(2 * count);
    at = 0;
  }
}

float Mix::Peak() const {
  // Four running maxima instead of one, so that the loop is not one long dependency chain.
  std::array<float, 4> peak{};
  std::size_t i = 0;
  for (; i + 4 <= samples_.size(); i += 4)
    for (std::size_t k = 0; k < 4; ++k) peak[k] = std::max(peak[k], std::fabs(samples_[i + k]));
  for (; i < samples_.size(); ++i) peak[0] = std::max(peak[0], std::fabs(samples_[i]));
  return std::max(std::max(peak[0], peak[1]), std::max(peak[2], peak[3]));
}

void Mix::Normalise(float db) {
  const float peak = Peak();
  if (peak <= 0.0f) return;
  const float gain = DbToGain(db) / peak;
  for (float& s : samples_) s *= gain;
}

AudioClip Mix::ToClip(std::string name) && {
  return AudioClip::FromFloat(std::move(name), channels_, std::move(samples_));
}

}  // namespace eng::synth
