#pragma once
// The game's two music tracks as scores: chords, melodies, a bass line and drum patterns, one
// bar at a time, played by the synthesiser's instruments (game/shell/music.h renders them).
//
// How a score is written:
// - `chords`: one chord symbol a bar: a root (C, F#, Bb), a kind ("" major, m, 7, maj7, m7, 6,
//   m6, sus2, sus4, add9, dim) and an optional slash bass ("G/B").
// - A line part: one string a bar of "pitch:beats" tokens, pitch as C4 = middle C (Bb4, F#5)
//   or "-" for a rest; the beats of a bar add up to four. An empty string is a silent bar.
// - A pattern part repeats one bar of steps (8 steps: eighths, 16: sixteenths) over the
//   chords. Hits: 'X' loud, 'x' normal, 'o' soft; '=' holds the step before; '.' or '-' rests.
//   A bass pattern hits with R (the root, or the slash bass), 3, 5, 7 (the chord's third,
//   fifth and seventh above it) and 8 (the octave); an arpeggio with 1-9, the chord's tones
//   counted upwards from its lowest.
// - `bars`: which bars a part plays, one character a bar: 'x' its pattern, 'f' its fill
//   pattern, '.' silent. Empty: every bar, with its pattern.
// - Swing: the first eighth of each beat lasts `swing` of the beat (0.5 plays straight).
#include <span>
#include <string_view>

#include "engine/audio/instruments.h"

namespace tripile::content {

enum class PartKind {
  Line,      // written out note by note, bar by bar
  Chords,    // every tone of the chord on each hit
  Arpeggio,  // the chord's tones one at a time
  Bass,      // root, fifth and octave of each chord
  Drum,      // one drum
};

struct SongPart {
  PartKind kind = PartKind::Line;
  eng::synth::Instrument instrument = eng::synth::Instrument::Pluck;
  float gain = 0.5f;
  float pan = 0.0f;
  float send = 0.0f;     // to the reverb
  float centre = 60.0f;  // Chords, Arpeggio, Bass: the pitch the voicing sits around (midi)
  std::span<const std::string_view> line;  // Line: one bar each
  std::string_view pattern;                // the other kinds: one bar of steps
  std::string_view fill;                   // played in the bars marked 'f'
  std::string_view bars;                   // which bars play; empty for all
};

struct SongScore {
  std::string_view name;
  float bpm = 120.0f;
  float swing = 0.5f;
  std::span<const std::string_view> chords;  // one a bar; the song is as many bars long
  std::span<const SongPart> parts;
  float room = 0.5f;  // size of the reverb's room, 0 to 1
};

// The tracks by index: 0 bright and bouncy in C major, 1 relaxed and swung in F major.
std::span<const SongScore> MusicScores();

}  // namespace tripile::content
