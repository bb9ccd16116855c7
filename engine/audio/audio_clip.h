#pragma once
// A sound held in memory: mono or stereo PCM at 44100 Hz, as 16-bit integers or floats. Clips
// are immutable once made and cheap to copy (copies share the samples), so a voice can keep the
// clip it plays alive for as long as it plays it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

enum class SampleFormat { Int16, Float32 };

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  // The empty clip: no frames; playing it plays nothing.
  AudioClip() = default;
  // Interleaved samples; floats are expected in [-1, 1]. A channel count other than 1 or 2 makes
  // an empty clip (with a warning); a trailing partial frame is dropped.
  static AudioClip FromFloat(std::string name, int channels, std::vector<float> interleaved);
  static AudioClip FromInt16(std::string name, int channels, std::vector<std::int16_t> interleaved);

  bool Empty() const { return FrameCount() == 0; }
  const std::string& Name() const;
  int Channels() const;  // 0 for the empty clip
  SampleFormat Format() const;
  std::size_t FrameCount() const;
  float Duration() const;  // seconds
  // One sample as a float in [-1, 1] (16-bit samples are scaled by 1/32768).
  float Sample(std::size_t frame, int channel) const;
  // The largest absolute sample.
  float Peak() const;
  // The interleaved PCM in its own format and the machine's byte order.
  std::span<const std::byte> Bytes() const;
  // Shared by copies of one clip and distinct for every clip made; 0 for the empty clip.
  std::uint64_t Id() const;

 private:
  struct Data;
  explicit AudioClip(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  std::shared_ptr<const Data> data_;
};

}  // namespace eng
