#include "engine/audio/band.h"

#include <algorithm>
#include <cmath>

namespace eng::synth {

Band::Band(float seconds) : dry_(Mix::Loop(2, seconds)), send_(Mix::Loop(1, seconds)) {}

Band::Take& Band::RenderOf(const Played& note, std::span<const float> midis) {
  const bool drum = IsDrum(note.instrument);
  Key key{note.instrument, {}, 0};
  if (!drum) {
    for (const float midi : midis)
      key.cents.push_back(static_cast<std::int32_t>(std::lround(midi * 100)));
    key.holdFrames = static_cast<std::size_t>(
        std::lround(EffectiveHold(note.instrument, note.hold) * AudioClip::kSampleRate));
  }
  auto it = renders_.find(key);
  if (it != renders_.end()) return it->second;
  Mix m = Mix::OneShot(IsStereo(note.instrument) ? 2 : 1);
  if (drum || midis.size() == 1) {
    Render(m, note.instrument, midis.empty() ? 60.0f : midis[0], note.hold);
  } else {
    // A chord is the sum of its tones, and a tone shared by several chords is rendered once.
    for (const float midi : midis) m.AddLayer(RenderOf(note, std::span(&midi, 1)).sound, 0.0f);
  }
  return renders_.emplace(std::move(key), Take{std::move(m), Mix::OneShot(1)}).first->second;
}

void Band::Add(Take& render, const Played& note) {
  ++played_;
  dry_.AddLayer(render.sound, note.start, note.gain, note.pan);
  if (note.send <= 0.0f) return;
  sent_ = true;
  if (render.sound.Channels() == 1) {
    send_.AddLayer(render.sound, note.start, note.gain * note.send);
    return;
  }
  if (render.mono.FrameCount() == 0) render.mono.AddLayer(render.sound, 0.0f);
  send_.AddLayer(render.mono, note.start, note.gain * note.send);
}

void Band::Play(const Played& note) { Add(RenderOf(note, std::span(&note.midi, 1)), note); }

void Band::PlayChord(const Played& note, std::span<const float> midis) {
  if (midis.empty()) return;
  Add(RenderOf(note, midis), note);
}

Mix Band::Mixdown(const ReverbSettings& room) && {
  if (sent_) AddReverb(dry_, send_, room);
  return std::move(dry_);
}

}  // namespace eng::synth
