// What the start-up's helper thread computes while the window comes up: the sound effects, the
// two music tracks (each a full render from its score), the reverb of one track alone, and the
// font atlas. Each iteration starts from nothing: no render is kept between iterations.
#include <benchmark/benchmark.h>

#include "content/music.h"
#include "engine/audio/synth_effects.h"
#include "engine/ui/font.h"
#include "game/shell/music.h"
#include "game/shell/sound_bank.h"

namespace {

void SoundEffects(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i < tripile::sound::kCount; ++i) {
      const eng::AudioClip clip = tripile::SynthesiseSound(i);
      benchmark::DoNotOptimize(clip.FrameCount());
    }
  }
}
BENCHMARK(SoundEffects)->Unit(benchmark::kMillisecond)->MinTime(0.3);

void MusicTrack(benchmark::State& state) {
  const int track = static_cast<int>(state.range(0));
  float seconds = 0.0f;
  for (auto _ : state) {
    const eng::AudioClip clip = tripile::SynthesiseMusic(track);
    seconds = clip.Duration();
    benchmark::DoNotOptimize(clip.FrameCount());
  }
  state.counters["track_s"] = static_cast<double>(seconds);
}
BENCHMARK(MusicTrack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// The whole bank as the start-up makes it: every effect and both tracks.
void WholeBank(benchmark::State& state) {
  for (auto _ : state) {
    const tripile::SoundBank bank = tripile::SynthesiseSoundBank();
    benchmark::DoNotOptimize(bank.music.data());
  }
}
BENCHMARK(WholeBank)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void ReverbOfATrack(benchmark::State& state) {
  const float seconds = tripile::SongSeconds(tripile::content::MusicScores()[0]);
  eng::synth::Mix send = eng::synth::Mix::Loop(1, seconds);
  for (std::size_t i = 0; i < send.FrameCount(); i += 5000) send.MutableSamples()[i] = 0.5f;
  eng::synth::Mix wet = eng::synth::Mix::Loop(2, seconds);
  for (auto _ : state) {
    eng::synth::AddReverb(wet, send, {});
    benchmark::DoNotOptimize(wet.Samples().data());
  }
}
BENCHMARK(ReverbOfATrack)->Unit(benchmark::kMillisecond)->MinTime(0.3);

// Both faces, Latin-1, Cyrillic and the symbols, packed into one atlas.
void FontAtlas(benchmark::State& state) {
  for (auto _ : state) {
    const eng::Font font;
    benchmark::DoNotOptimize(font.Coverage().data());
  }
}
BENCHMARK(FontAtlas)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
