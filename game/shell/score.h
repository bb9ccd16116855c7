#pragma once
// Reading the written scores of content/music.h: pitches, chord symbols, bars of a line and
// bars of steps. Everything returns nullopt (or skips) on text it cannot read, so that a typo
// in a score is a warning and a missing note, never a crash.
#include <optional>
#include <string_view>
#include <vector>

namespace tripile {

// "C4" is middle C, 60; "Bb4" 70, "F#5" 78. A letter, an optional '#' or 'b', an octave 0-9.
std::optional<int> ParsePitch(std::string_view text);

struct Chord {
  int root = 0;                // pitch class, 0 = C
  int bass = 0;                // pitch class of the lowest note: the root, or a slash bass
  std::vector<int> intervals;  // semitones above the root, starting with 0, rising
  // The interval of the chord's third, fifth or seventh above its root (degree 3, 5 or 7);
  // nullopt when the chord has none (a sus chord has no third).
  std::optional<int> Degree(int degree) const;
};

// "C", "Am", "G7", "Bbmaj7", "Dm7", "F6", "Csus4", "Em/G", ...
std::optional<Chord> ParseChord(std::string_view symbol);

struct LineNote {
  float beat = 0.0f;   // from the start of the bar
  float beats = 1.0f;  // length
  int midi = 60;
};

struct ParsedBar {
  std::vector<LineNote> notes;  // rests leave gaps
  float beats = 0.0f;           // the bar's written length, rests included
};

// "E5:1 G5:.5 -:1": pitch (or "-" for a rest) and length in beats, separated by spaces.
std::optional<ParsedBar> ParseBar(std::string_view bar);

struct StepHit {
  int step = 0;       // where it starts
  int steps = 1;      // how long it lasts, its '=' holds included
  char symbol = 'x';  // the character that made it
  float velocity = 1.0f;
};

// The hits of one bar of steps: any character but '.', '-', '=' and ' ' is a hit; 'X' plays at
// full velocity, 'o' softly, and every other hit at 0.75.
std::vector<StepHit> ParseSteps(std::string_view pattern);

// The notes of a chord placed close together around `centre`: each tone in the octave
// [centre - 6, centre + 6), rising.
std::vector<int> Voicing(const Chord& chord, float centre);

}  // namespace tripile
