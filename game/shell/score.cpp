/*
 * Turns written music into numbers: MIDI pitches, chord intervals, timed notes and step hits.
 * ParsePitchClass reads a letter with its accidental and hands back the rest of the text, which
 * ParsePitch takes as an octave and ParseChord as a chord suffix. ParseBar splits a bar into
 * tokens and gives their halves to ParsePitch and ParseBeats, while Voicing turns a parsed chord
 * into playable notes. Nothing is kept between calls except the fixed table of chord kinds.
 */
#include "game/shell/score.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace tripile {
namespace {

// Pitch classes of the letters A to G.
constexpr std::array<int, 7> kLetters = {9, 11, 0, 2, 4, 5, 7};

// Takes a capital letter and at most one accidental. "Bb4" gives 11 - 1 = 10 and leaves "4"; the
// caller judges the rest, which is a view into its own text.
std::optional<std::pair<int, std::string_view>> ParsePitchClass(std::string_view text) {
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  int pc = kLetters[static_cast<std::size_t>(text[0] - 'A')];
  text.remove_prefix(1);
  if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
    pc += text[0] == '#' ? 1 : -1;
    text.remove_prefix(1);
  }
  // Adding 12 first keeps Cb from going negative: -1 becomes 11, and B# wraps from 12 to 0.
  return std::pair{(pc + 12) % 12, text};
}

// Chord kinds by their suffix, as intervals above the root.
struct Kind {
  std::string_view suffix;
  std::vector<int> intervals;
};

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}}, {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}}, {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},   {"add9", {0, 4, 7, 14}}, {"dim", {0, 3, 6}},
  };
  return kinds;
}

std::optional<float> ParseBeats(std::string_view text) {
  std::string s(text);
  if (!s.empty() && s[0] == '.') s.insert(s.begin(), '0');
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be a number, so "1x" fails. Writing the test as !(value > 0) also turns
  // away NaN.
  if (ec != std::errc() || end != s.data() + s.size() || !(value > 0.0f) || value > 64.0f)
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParsePitch(std::string_view text) {
  const auto pc = ParsePitchClass(text);
  if (!pc) return std::nullopt;
  const std::string_view octave = pc->second;
  if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9') return std::nullopt;
  // Cb and B# belong to the octave of their letter, as written.
  int midi = 12 * (octave[0] - '0' + 1) + pc->first;
  // The pitch class has wrapped round the octave, so it is moved back: Cb4 comes to 60 + 11 = 71
  // and drops to 59, just below C4, while B#4 rises from 60 to 72.
  if (text[0] == 'C' && text.size() > 1 && text[1] == 'b') midi -= 12;
  if (text[0] == 'B' && text.size() > 1 && text[1] == '#') midi += 12;
  return midi;
}

std::optional<int> Chord::Degree(int degree) const {
  const auto within = [&](int low, int high) -> std::optional<int> {
    for (const int i : intervals)
      if (i >= low && i <= high) return i;
    return std::nullopt;
  };
  // Each degree is a range of semitones, so a diminished fifth (6) counts as a fifth. The sus
  // tones 2 and 5 miss the third's range, and the 9 of a sixth chord answers for degree 7.
  switch (degree) {
    case 3:
      return within(3, 4);
    case 5:
      return within(6, 8);
    case 7:
      return within(9, 11);
    default:
      return std::nullopt;
  }
}

std::optional<Chord> ParseChord(std::string_view symbol) {
  // Stays empty without a slash, so "C" is fine while "C/" fails on its empty bass.
  std::optional<std::string_view> bassText;
  if (const auto slash = symbol.find('/'); slash != std::string_view::npos) {
    bassText = symbol.substr(slash + 1);
    symbol = symbol.substr(0, slash);
  }
  const auto root = ParsePitchClass(symbol);
  if (!root) return std::nullopt;
  Chord chord;
  chord.root = root->first;
  chord.bass = chord.root;
  const auto kind = std::find_if(Kinds().begin(), Kinds().end(),
                                 [&](const Kind& k) { return k.suffix == root->second; });
  if (kind == Kinds().end()) return std::nullopt;
  chord.intervals = kind->intervals;
  if (bassText) {
    const auto bass = ParsePitchClass(*bassText);
    // The bass is a bare pitch class: "Em/G" gives bass 7, but "C/G7" is refused.
    if (!bass || !bass->second.empty()) return std::nullopt;
    chord.bass = bass->first;
  }
  return chord;
}

std::optional<ParsedBar> ParseBar(std::string_view bar) {
  ParsedBar parsed;
  while (!bar.empty()) {
    const auto start = bar.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    bar.remove_prefix(start);
    // For the last token find returns npos, which min cuts to the length left.
    const auto end = std::min(bar.find(' '), bar.size());
    const std::string_view token = bar.substr(0, end);
    bar.remove_prefix(end);
    const auto colon = token.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto beats = ParseBeats(token.substr(colon + 1));
    if (!beats) return std::nullopt;
    const std::string_view pitch = token.substr(0, colon);
    if (pitch != "-") {
      const auto midi = ParsePitch(pitch);
      if (!midi) return std::nullopt;
      // The running length is this note's start, so it grows only afterwards, and for rests too.
      // "E5:1 -:1 G5:.5" puts G5 at beat 2 and ends at 2.5.
      parsed.notes.push_back({parsed.beats, *beats, *midi});
    }
    parsed.beats += *beats;
  }
  return parsed;
}

std::vector<StepHit> ParseSteps(std::string_view pattern) {
  std::vector<StepHit> hits;
  for (int i = 0; i < static_cast<int>(pattern.size()); ++i) {
    const char c = pattern[static_cast<std::size_t>(i)];
    if (c == '=') {
      // A hold lengthens a hit only when it follows without a gap: "x==" lasts three steps, while
      // the '=' in "x.=" is ignored. Spaces take up a step as well.
      if (!hits.empty() && hits.back().step + hits.back().steps == i) ++hits.back().steps;
      continue;
    }
    if (c == '.' || c == '-' || c == ' ') continue;
    hits.push_back({i, 1, c, c == 'X' ? 1.0f : c == 'o' ? 0.4f : 0.75f});
  }
  return hits;
}

std::vector<int> Voicing(const Chord& chord, float centre) {
  const int low = static_cast<int>(std::lround(centre)) - 6;
  std::vector<int> notes;
  for (const int interval : chord.intervals) {
    const int pc = (chord.root + interval) % 12;
    // The double modulo keeps the offset in 0 to 11 when pc is below low. C major around 60 has
    // low 54, so C, E and G become 60, 64 and 55.
    notes.push_back(low + ((pc - low) % 12 + 12) % 12);
  }
  std::sort(notes.begin(), notes.end());
  // std::unique drops only equal neighbours, which is why the sort comes first.
  notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
  return notes;
}

}  // namespace tripile
