/*
 * Turns a written song into a finished audio clip. The chords are read first, one per bar, and
 * then each part in turn is played into a Band as notes; the band is mixed down with the song's
 * room, mastered and made a clip. Positions stay in beats until a note is handed over, and only
 * there does TimeLine turn them into seconds, so swing applies to all parts alike. Text that
 * cannot be read costs a warning and at most some notes, never the whole song.
 */
#include "game/shell/music.h"

#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/band.h"
#include "engine/core/log.h"
#include "game/shell/score.h"

namespace tripile {
namespace {

using content::PartKind;
using content::SongPart;
using content::SongScore;

constexpr float kBeatsPerBar = 4.0f;
constexpr float kLegato = 0.88f;  // share of its written length a note is held
constexpr float kDrive = 1.5f;    // saturation: rounds the loudest peaks off by about 4 dB

// Seconds from the song's start to a point in beats, with the swing applied: the first eighth
// of every beat stretched to `swing` of the beat and the second shortened to match.
class TimeLine {
 public:
  // The tempo is a divisor here and in SongSeconds, so it must be above zero.
  explicit TimeLine(const SongScore& s) : beat_(60.0f / s.bpm), swing_(s.swing) {}
  float At(float beats) const {
    const float whole = std::floor(beats);
    const float f = beats - whole;
    // With a swing of 0.6 at 120 bpm, beat 2.5 becomes 2.6 beats, or 1.3 s, instead of 1.25 s. A
    // swing of 0.5 changes nothing, and whole beats never move.
    const float swung = f < 0.5f ? f * 2.0f * swing_ : swing_ + (f - 0.5f) * 2.0f * (1.0f - swing_);
    return (whole + swung) * beat_;
  }

 private:
  float beat_, swing_;
};

// The bar's character in a part's `bars` string: 'x' its pattern, 'f' its fill, '.' silent.
char BarMark(const SongPart& p, std::size_t bar) {
  if (p.bars.empty()) return 'x';
  // A string shorter than the song leaves the remaining bars silent.
  return bar < p.bars.size() ? p.bars[bar] : '.';
}

// Keeps references to the song and the band, so both must outlive it.
class Performer {
 public:
  Performer(const SongScore& s, eng::synth::Band& band) : song_(s), time_(s), band_(band) {
    for (std::size_t b = 0; b < s.chords.size(); ++b) {
      auto chord = ParseChord(s.chords[b]);
      if (!chord) {
        eng::log::Warning("music '{}': bar {} has the unknown chord '{}'", s.name, b + 1,
                          s.chords[b]);
        // An unknown chord repeats the one of the bar before. With none before it the entry stays
        // empty, and chord, arpeggio and bass parts are silent in that bar.
        if (!chords_.empty()) chord = chords_.back();
      }
      // An entry is added even when it is empty, because chords_ is indexed by bar number.
      chords_.push_back(chord);
    }
  }

  void Play(const SongPart& p) {
    if (p.kind == PartKind::Line) return PlayLine(p);
    if (!p.bars.empty() && p.bars.size() != chords_.size())
      eng::log::Warning("music '{}': a part marks {} bars of {}", song_.name, p.bars.size(),
                        chords_.size());
    for (std::size_t b = 0; b < chords_.size(); ++b) {
      const char mark = BarMark(p, b);
      const std::string_view steps = mark == 'x' ? p.pattern : mark == 'f' ? p.fill : "";
      if (steps.empty()) continue;
      // The length of the string sets the grid: 16 characters make steps of a quarter beat, so
      // step 6 of the second bar falls on beat 4 + 1.5 = 5.5.
      const float stepBeats = kBeatsPerBar / static_cast<float>(steps.size());
      for (const StepHit& hit : ParseSteps(steps)) {
        const float from = static_cast<float>(b) * kBeatsPerBar + hit.step * stepBeats;
        PlayHit(p, b, hit, from, from + hit.steps * stepBeats);
      }
    }
  }

 private:
  // One note, or a chord when `midis` holds several pitches.
  void Note(const SongPart& p, std::span<const float> midis, float fromBeats, float toBeats,
            float velocity) {
    // The length is taken between two swung times, so swing changes it as well: at 120 bpm and
    // 0.6, an eighth on the beat lasts 0.3 s and is held for 0.264 s.
    const float start = time_.At(fromBeats);
    band_.PlayChord({.instrument = p.instrument,
                     .start = start,
                     .hold = (time_.At(toBeats) - start) * kLegato,
                     .gain = p.gain * velocity,
                     .pan = p.pan,
                     .send = p.send},
                    midis);
  }
  // The span points at this call's own copy of the pitch and is valid only until the call returns.
  void Note(const SongPart& p, float midi, float fromBeats, float toBeats, float velocity) {
    Note(p, std::span(&midi, 1), fromBeats, toBeats, velocity);
  }

  void PlayLine(const SongPart& p) {
    if (p.line.size() != chords_.size())
      eng::log::Warning("music '{}': a line of {} bars in a song of {}", song_.name, p.line.size(),
                        chords_.size());
    // Stops at the shorter of line and song: surplus bars are not played, missing ones stay
    // silent.
    for (std::size_t b = 0; b < p.line.size() && b < chords_.size(); ++b) {
      const auto bar = ParseBar(p.line[b]);
      if (!bar) {
        eng::log::Warning("music '{}': bar {} cannot be read: '{}'", song_.name, b + 1, p.line[b]);
        continue;
      }
      if (!p.line[b].empty() && bar->beats != kBeatsPerBar)
        eng::log::Warning("music '{}': bar {} lasts {} beats, not {}", song_.name, b + 1,
                          bar->beats, kBeatsPerBar);
      // Each bar starts from its own number, not from the end of the last one, so a skipped bar or
      // one of the wrong length does not shift those after it.
      const float barStart = static_cast<float>(b) * kBeatsPerBar;
      for (const LineNote& n : bar->notes)
        Note(p, static_cast<float>(n.midi), barStart + n.beat, barStart + n.beat + n.beats, 1.0f);
    }
  }

  void PlayHit(const SongPart& p, std::size_t bar, const StepHit& hit, float from, float to) {
    // Drums take a fixed pitch and come before the chord check, so they play on through a bar
    // without a chord.
    if (p.kind == PartKind::Drum) return Note(p, 60.0f, from, to, hit.velocity);
    const std::optional<Chord>& chord = chords_[bar];
    if (!chord) return;
    if (p.kind == PartKind::Chords) {
      std::vector<float> midis;
      for (const int midi : Voicing(*chord, p.centre)) midis.push_back(static_cast<float>(midi));
      return Note(p, midis, from, to, hit.velocity);
    }
    if (p.kind == PartKind::Arpeggio) {
      const std::vector<int> tones = Voicing(*chord, p.centre);
      if (hit.symbol < '1' || hit.symbol > '9' || tones.empty()) return;
      const auto i = static_cast<std::size_t>(hit.symbol - '1');
      // Digits beyond the chord's tones climb by octaves: with three tones, '5' gives i = 4, the
      // second tone raised by 12.
      const int midi = tones[i % tones.size()] + 12 * static_cast<int>(i / tones.size());
      return Note(p, static_cast<float>(midi), from, to, hit.velocity);
    }
    if (const auto midi = BassNote(*chord, p.centre, hit.symbol))
      Note(p, static_cast<float>(*midi), from, to, hit.velocity);
  }

  // R the bass note, 8 its octave, 3/5/7 the chord's degree above it (a missing third or
  // seventh falls back to the fifth).
  static std::optional<int> BassNote(const Chord& chord, float centre, char symbol) {
    const int low = static_cast<int>(std::lround(centre)) - 6;
    // Finds the bass note within the twelve semitones from `low`. For a centre of 40 and a bass of
    // 0, low is 34, the remainder -10 is brought up to 2, and the result is 36. Without the added
    // 12, a negative remainder would fall below the range.
    const int bass = low + ((chord.bass - low) % 12 + 12) % 12;
    if (symbol == 'R') return bass;
    if (symbol == '8') return bass + 12;
    if (symbol != '3' && symbol != '5' && symbol != '7') return std::nullopt;
    auto interval = chord.Degree(symbol - '0');
    if (!interval) interval = chord.Degree(5);
    if (!interval) return bass;
    // Measured from the bass, which need not be the root: with root 0, bass 4 and an interval of 7
    // the note lies 3 above. A degree that equals the bass gives 0 and is played an octave up, so
    // it differs from 'R'.
    const int above = ((chord.root + *interval - chord.bass) % 12 + 12) % 12;
    return bass + (above == 0 ? 12 : above);
  }

  const SongScore& song_;
  TimeLine time_;
  eng::synth::Band& band_;
  std::vector<std::optional<Chord>> chords_;
};

}  // namespace

float SongSeconds(const SongScore& song) {
  // Eight bars at 120 bpm last 8 * 4 * 60 / 120 = 16 s; swing does not matter, as it leaves whole
  // beats in place.
  return static_cast<float>(song.chords.size()) * kBeatsPerBar * 60.0f / song.bpm;
}

eng::synth::Mix PerformSong(const SongScore& song) {
  eng::synth::Band band(SongSeconds(song));
  Performer performer(song, band);
  for (const SongPart& part : song.parts) performer.Play(part);
  eng::synth::ReverbSettings room;
  room.room = song.room;
  // Mixing down uses up the band, so every part must have been played before this.
  return std::move(band).Mixdown(room);
}

eng::AudioClip RenderSong(const SongScore& song, float peakDb) {
  eng::synth::Mix mix = PerformSong(song);
  // Mastering works on the mix in place and has to come before ToClip, which consumes it.
  eng::synth::Master(mix, peakDb, kDrive);
  return std::move(mix).ToClip(std::string(song.name));
}

}  // namespace tripile
