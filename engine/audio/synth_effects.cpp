#include "engine/audio/synth_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace eng::synth {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);

// The room runs at half the sample rate: its tail is dark anyway, and half the frames is half
// the start-up time. Delays are in those frames (22050 a second), mutually prime so that their
// echoes do not pile up on one another; the right side's are a little longer, which makes the
// room wide.
constexpr std::size_t kDecimation = 2;
constexpr std::array<std::size_t, 4> kCombs = {558, 639, 711, 779};
constexpr std::array<std::size_t, 2> kAllPasses = {278, 171};
constexpr std::size_t kSpread = 12;
constexpr std::size_t kBlock = 128;  // frames per pass of each filter: the state stays in registers

// A delay line, read and written one block at a time.
class Delay {
 public:
  Delay() = default;
  explicit Delay(std::size_t frames) : buffer_(frames, 0.0f) {}
  std::size_t Size() const { return buffer_.size(); }
  float* At() { return buffer_.data() + at_; }
  // Frames that can be read and written from here on before the line wraps.
  std::size_t Run() const { return buffer_.size() - at_; }
  void Advance(std::size_t n) {
    at_ += n;
    if (at_ == buffer_.size()) at_ = 0;
  }

 private:
  std::vector<float> buffer_;
  std::size_t at_ = 0;
};

// The eight feedback combs, four a side, each with a low-pass in its loop so that the echoes
// get darker as they fade. All eight step together frame by frame: each low-pass is a chain
// from one frame to the next, and eight independent chains keep the processor busy where one
// would stall it.
class CombBank {
 public:
  static constexpr std::size_t kCount = 2 * kCombs.size();

  CombBank() {
    for (std::size_t k = 0; k < kCombs.size(); ++k) {
      lines_[k] = Delay(kCombs[k]);
      lines_[k + kCombs.size()] = Delay(kCombs[k] + kSpread);
    }
  }

  // Adds the combs' answers to `in` into `left` and `right`.
  void Process(const float* in, float* left, float* right, std::size_t count, float feedback,
               float damp) {
    const float keep = damp, take = 1.0f - damp;
    while (count > 0) {
      std::size_t n = count;
      for (const Delay& d : lines_) n = std::min(n, d.Run());
      std::array<float*, kCount> buf;
      for (std::size_t k = 0; k < kCount; ++k) buf[k] = lines_[k].At();
      std::array<float, kCount> st = store_;
      for (std::size_t i = 0; i < n; ++i) {
        const float x = in[i];
        float l = 0.0f, r = 0.0f;
        for (std::size_t k = 0; k < kCount; ++k) {
          const float y = buf[k][i];
          st[k] = y * take + st[k] * keep;
          buf[k][i] = x + st[k] * feedback;
          (k < kCombs.size() ? l : r) += y;
        }
        left[i] += l;
        right[i] += r;
      }
      store_ = st;
      for (Delay& d : lines_) d.Advance(n);
      in += n;
      left += n;
      right += n;
      count -= n;
    }
  }

 private:
  std::array<Delay, kCount> lines_;
  std::array<float, kCount> store_{};
};

// Smears the combs' echoes into a dense tail without colouring it.
void AllPass(Delay& d, float* io, std::size_t count) {
  while (count > 0) {
    const std::size_t n = std::min(count, d.Run());
    float* buf = d.At();
    for (std::size_t i = 0; i < n; ++i) {
      const float delayed = buf[i];
      buf[i] = io[i] + delayed * 0.5f;
      io[i] = delayed - io[i];
    }
    d.Advance(n);
    io += n;
    count -= n;
  }
}

}  // namespace

void AddReverb(Mix& into, const Mix& send, const ReverbSettings& settings) {
  if (into.Channels() != 2) return;
  const std::size_t frames = send.FrameCount();
  const auto preDelay = static_cast<std::size_t>(std::max(settings.preDelay, 0.0f) * kRate);
  const auto tail = static_cast<std::size_t>(std::max(settings.tail, 0.0f) * kRate);
  const std::size_t total = frames + tail;
  // In a one-shot the tail extends the mix; in a loop it folds round onto the start.
  if (!into.Loops()) into.AddLayer(Mix::OneShot(2, std::vector<float>(2 * (total + preDelay))), 0);
  if (into.FrameCount() == 0) return;
  const std::size_t size = into.FrameCount();
  float* out = into.MutableSamples().data();

  const float feedback = 0.7f + 0.28f * std::clamp(settings.room, 0.0f, 1.0f);
  const float damp = 0.4f * std::clamp(settings.damping, 0.0f, 1.0f);
  const float inGain = 0.12f * settings.gain;  // four combs summed sit near the input's level
  CombBank combs;
  std::array<Delay, 4> passes = {Delay(kAllPasses[0]), Delay(kAllPasses[0] + kSpread),
                                 Delay(kAllPasses[1]), Delay(kAllPasses[1] + kSpread)};
  const auto s = send.Samples();
  const bool stereo = send.Channels() == 2;
  // Frames in at the half rate, a block at a time; each pair of full-rate frames is averaged.
  std::array<float, kBlock> in, left, right;
  float lastL = 0.0f, lastR = 0.0f;  // the previous half-rate frame, for the interpolation
  std::size_t to = preDelay % size;
  const std::size_t slow = total / kDecimation;
  for (std::size_t at = 0; at < slow; at += kBlock) {
    const std::size_t n = std::min(kBlock, slow - at);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t a = kDecimation * (at + i), b = a + 1;
      float x = 0.0f;
      if (b < frames) {
        x = stereo ? 0.5f * (s[2 * a] + s[2 * a + 1] + s[2 * b] + s[2 * b + 1]) : s[a] + s[b];
      }
      in[i] = 0.5f * x * inGain;
      left[i] = right[i] = 0.0f;
    }
    combs.Process(in.data(), left.data(), right.data(), n, feedback, damp);
    AllPass(passes[0], left.data(), n);
    AllPass(passes[2], left.data(), n);
    AllPass(passes[1], right.data(), n);
    AllPass(passes[3], right.data(), n);
    // Back to the full rate: each half-rate frame, then halfway to the next one.
    for (std::size_t i = 0; i < n; ++i) {
      out[2 * to] += lastL;
      out[2 * to + 1] += lastR;
      if (++to == size) to = 0;
      out[2 * to] += 0.5f * (lastL + left[i]);
      out[2 * to + 1] += 0.5f * (lastR + right[i]);
      if (++to == size) to = 0;
      lastL = left[i];
      lastR = right[i];
    }
  }
}

namespace {

// x (27 + x^2) / (27 + 9 x^2): close to tanh up to |x| = 3, where it reaches 1, and cheap.
inline float SoftCurve(float x) {
  x = std::clamp(x, -3.0f, 3.0f);
  const float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

}  // namespace

void Saturate(Mix& mix, float drive) {
  if (drive <= 0.0f) return;
  // The drive scales the input and the output is scaled back, so quiet passages keep their
  // level and only the loud ones are rounded.
  const float inv = 1.0f / drive;
  for (float& s : mix.MutableSamples()) s = SoftCurve(s * drive) * inv;
}

void Master(Mix& mix, float peakDb, float drive) {
  const float peak = mix.Peak();
  if (peak <= 0.0f) return;
  const float target = DbToGain(peakDb);
  if (drive <= 0.0f) return mix.Normalise(peakDb);
  // One pass: to full scale, through the curve, to the target. The curve rises steadily, so
  // the loudest sample comes out at the curve of full scale.
  const float in = drive / peak;
  const float out = target / SoftCurve(drive);
  for (float& s : mix.MutableSamples()) s = SoftCurve(s * in) * out;
}

}  // namespace eng::synth
