/*
 * Builds immutable sound clips and answers questions about their samples. Both makers check and
 * trim the input, then move it into a Data block held by shared pointer, filling the float or the
 * integer vector and leaving the other empty. Copies of a clip share that block and its id. A clip
 * without a block is the empty clip, so the accessors allow for a null pointer.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

struct AudioClip::Data {
  std::string name;
  int channels = 0;
  SampleFormat format = SampleFormat::Float32;
  std::vector<float> floats;
  std::vector<std::int16_t> ints;
  std::size_t frames = 0;
  std::uint64_t id = 0;
};

namespace {

std::uint64_t NextId() {
  // Starts at 1 because 0 stands for the empty clip; atomic, so clips made on several threads
  // still get distinct ids.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

const std::string& EmptyName() {
  // Name returns a reference, so the empty clip needs a string that outlives the call.
  static const std::string name;
  return name;
}

// Checks the channel count and trims a partial frame; false when no clip can be made.
template <typename T>
bool Validate(const std::string& name, int channels, std::vector<T>& samples) {
  // Tested first, as a count of zero would make the remainder below divide by zero.
  if (channels != 1 && channels != 2) {
    log::Warning("Audio clip '{}' has {} channels; only mono and stereo are played", name,
                 channels);
    return false;
  }
  if (samples.size() % static_cast<std::size_t>(channels) != 0) {
    log::Warning("Audio clip '{}' ends in a partial frame; it is dropped", name);
    // Trims the caller's vector: 7 stereo samples become 6, which is 3 frames.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
  }
  return true;
}

}  // namespace

AudioClip AudioClip::FromFloat(std::string name, int channels, std::vector<float> interleaved) {
  if (!Validate(name, channels, interleaved)) return {};
  auto d = std::make_shared<Data>();
  d->frames = interleaved.size() / static_cast<std::size_t>(channels);
  d->name = std::move(name);
  d->channels = channels;
  d->format = SampleFormat::Float32;
  d->floats = std::move(interleaved);
  d->id = NextId();
  return AudioClip(std::move(d));
}

AudioClip AudioClip::FromInt16(std::string name, int channels,
                               std::vector<std::int16_t> interleaved) {
  if (!Validate(name, channels, interleaved)) return {};
  auto d = std::make_shared<Data>();
  d->frames = interleaved.size() / static_cast<std::size_t>(channels);
  d->name = std::move(name);
  d->channels = channels;
  d->format = SampleFormat::Int16;
  d->ints = std::move(interleaved);
  d->id = NextId();
  return AudioClip(std::move(d));
}

const std::string& AudioClip::Name() const { return data_ ? data_->name : EmptyName(); }
int AudioClip::Channels() const { return data_ ? data_->channels : 0; }
SampleFormat AudioClip::Format() const { return data_ ? data_->format : SampleFormat::Float32; }
std::size_t AudioClip::FrameCount() const { return data_ ? data_->frames : 0; }
std::uint64_t AudioClip::Id() const { return data_ ? data_->id : 0; }

float AudioClip::Duration() const {
  return static_cast<float>(FrameCount()) / static_cast<float>(kSampleRate);
}

float AudioClip::Sample(std::size_t frame, int channel) const {
  if (!data_ || frame >= data_->frames || channel < 0 || channel >= data_->channels) return 0.0f;
  // Stereo frame 3, channel 1 is sample 3 * 2 + 1 = 7.
  const std::size_t i =
      frame * static_cast<std::size_t>(data_->channels) + static_cast<std::size_t>(channel);
  // -32768 gives exactly -1, while 32767 stays just below 1.
  if (data_->format == SampleFormat::Int16) return static_cast<float>(data_->ints[i]) / 32768.0f;
  return data_->floats[i];
}

float AudioClip::Peak() const {
  if (!data_) return 0.0f;
  float peak = 0.0f;
  // Only the vector of the clip's format holds samples, so one of these loops does nothing.
  for (const float s : data_->floats) peak = std::max(peak, std::fabs(s));
  for (const std::int16_t s : data_->ints)
    peak = std::max(peak, std::fabs(static_cast<float>(s) / 32768.0f));
  return peak;
}

// The span points into the shared data without owning it, so some copy of the clip must outlive
// it.
std::span<const std::byte> AudioClip::Bytes() const {
  if (!data_) return {};
  if (data_->format == SampleFormat::Int16) return std::as_bytes(std::span(data_->ints));
  return std::as_bytes(std::span(data_->floats));
}

}  // namespace eng
