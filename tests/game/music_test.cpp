/*
 * Checks how score text becomes music, from the smallest unit up: pitches, chord symbols, bars of
 * notes, step patterns and voicings, then whole songs. Pitch, chord and bar parsing give an empty
 * optional for text they refuse, while step parsing gives a plain list of hits. The track tests
 * take the songs from content::MusicScores(), parse their texts directly, then run them through
 * PerformSong and look at its log output and peak level.
 */
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/music.h"
#include "engine/core/log.h"
#include "game/shell/music.h"
#include "game/shell/score.h"
#include "game/shell/sound_bank.h"

namespace tripile {
namespace {

// --- reading scores ---------------------------------------------------------------------------

TEST(Score, PitchesAreNamedWithMiddleCAsC4) {
  struct Case {
    const char* text;
    std::optional<int> midi;
  };
  // The number is 12 * (octave + 1) plus the semitone, and the accidental is applied after the
  // octave: Cb4 is 60 - 1 = 59, and B#4 is 71 + 1 = 72.
  for (const Case c :
       {Case{"C4", 60}, Case{"A4", 69}, Case{"Bb4", 70}, Case{"F#5", 78}, Case{"C0", 12},
        Case{"G9", 127}, Case{"Cb4", 59}, Case{"B#4", 72}, Case{"H4", {}}, Case{"C", {}},
        Case{"C10", {}}, Case{"c4", {}}, Case{"", {}}, Case{"C#", {}}, Case{"Ebb4", {}}}) {
    EXPECT_EQ(ParsePitch(c.text), c.midi) << c.text;
  }
}

TEST(Score, ChordSymbolsGiveTheirRootBassAndIntervals) {
  struct Case {
    const char* symbol;
    int root, bass;
    std::vector<int> intervals;
  };
  // Root and bass are semitones from C, 0 to 11. The intervals count from the root even when a
  // slash names another bass: G/B has root 7 and bass 11 but keeps {0, 4, 7}.
  for (const Case& c :
       {Case{"C", 0, 0, {0, 4, 7}}, Case{"Am", 9, 9, {0, 3, 7}}, Case{"G7", 7, 7, {0, 4, 7, 10}},
        Case{"Bbmaj7", 10, 10, {0, 4, 7, 11}}, Case{"Dm7", 2, 2, {0, 3, 7, 10}},
        Case{"Csus4", 0, 0, {0, 5, 7}}, Case{"G/B", 7, 11, {0, 4, 7}},
        Case{"Em/G", 4, 7, {0, 3, 7}}, Case{"F#dim", 6, 6, {0, 3, 6}}}) {
    const auto chord = ParseChord(c.symbol);
    ASSERT_TRUE(chord) << c.symbol;
    EXPECT_EQ(chord->root, c.root) << c.symbol;
    EXPECT_EQ(chord->bass, c.bass) << c.symbol;
    EXPECT_EQ(chord->intervals, c.intervals) << c.symbol;
  }
  for (const char* bad : {"", "X", "Cmaj9", "C/", "C/H", "C/Bb7", "m7"})
    EXPECT_FALSE(ParseChord(bad)) << bad;
}

TEST(Score, ChordDegreesFindTheThirdFifthAndSeventh) {
  const auto g7 = ParseChord("G7");
  // A degree comes back as semitones above the root, not as a pitch: the third of G7 is 4, though
  // the note itself is B.
  EXPECT_EQ(g7->Degree(3), 4);
  EXPECT_EQ(g7->Degree(5), 7);
  EXPECT_EQ(g7->Degree(7), 10);
  const auto sus = ParseChord("Dsus4");
  EXPECT_EQ(sus->Degree(3), std::nullopt) << "a sus chord has no third";
  EXPECT_EQ(ParseChord("C")->Degree(7), std::nullopt);
}

TEST(Score, ABarIsNotesAndRestsWithTheirLengths) {
  const auto bar = ParseBar("E5:1 -:.5 G5:.5 Bb4:2");
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->beats, 4.0f);
  // Four entries give three notes, because a rest only moves the time on: G5 starts at 1 + 0.5 =
  // 1.5.
  ASSERT_EQ(bar->notes.size(), 3u);
  EXPECT_EQ(bar->notes[1].midi, 79);
  EXPECT_FLOAT_EQ(bar->notes[1].beat, 1.5f) << "the rest still takes its time";
  EXPECT_FLOAT_EQ(bar->notes[2].beats, 2.0f);
  // An empty bar is valid and silent, unlike the malformed texts below, which give no bar at all.
  EXPECT_TRUE(ParseBar("")->notes.empty());
  for (const char* bad : {"E5", "E5:", "E5:0", "E5:-1", "E5:x", "Q5:1", "E5:1:1"})
    EXPECT_FALSE(ParseBar(bad)) << bad;
}

TEST(Score, StepsAreHitsWithHoldsAndVelocities) {
  const auto hits = ParseSteps("X=.o==x-R");
  // A hit's length includes its own step: o at step 3 with two holds lasts 3 steps, so x falls on
  // step 6. Both '.' and '-' leave a step silent.
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].step, 0);
  EXPECT_EQ(hits[0].steps, 2);
  EXPECT_FLOAT_EQ(hits[0].velocity, 1.0f);
  EXPECT_EQ(hits[1].step, 3);
  EXPECT_EQ(hits[1].steps, 3);
  EXPECT_FLOAT_EQ(hits[1].velocity, 0.4f);
  EXPECT_EQ(hits[2].step, 6);
  EXPECT_EQ(hits[3].symbol, 'R');
  EXPECT_TRUE(ParseSteps("==..").empty()) << "a hold with nothing to hold is silence";
}

TEST(Score, AVoicingSitsWithinAnOctaveAroundItsCentre) {
  // The window runs from centre - 6 up to, but not including, centre + 6. Around 60 that is 54 to
  // 65, so each chord tone fits exactly once: G 55, C 60, E 64.
  EXPECT_EQ(Voicing(*ParseChord("C"), 60.0f), (std::vector<int>{55, 60, 64}));
  EXPECT_EQ(Voicing(*ParseChord("G7"), 66.0f), (std::vector<int>{62, 65, 67, 71}));
  for (const char* symbol : {"C", "F#m7", "Bbmaj7", "G/B"}) {
    for (const float centre : {48.0f, 62.0f}) {
      const auto notes = Voicing(*ParseChord(symbol), centre);
      ASSERT_FALSE(notes.empty());
      EXPECT_GE(notes.front(), centre - 6) << symbol;
      EXPECT_LT(notes.back(), centre + 6) << symbol;
    }
  }
}

// --- the game's two tracks --------------------------------------------------------------------

TEST(Music, EveryScoreReadsCleanlyBarForBar) {
  for (const content::SongScore& song : content::MusicScores()) {
    SCOPED_TRACE(std::string(song.name));
    for (const auto& symbol : song.chords) EXPECT_TRUE(ParseChord(symbol)) << symbol;
    for (const content::SongPart& part : song.parts) {
      if (part.kind == content::PartKind::Line) {
        // There is one chord per bar, so the chord count is the song's length in bars and a line
        // needs one text for each.
        ASSERT_EQ(part.line.size(), song.chords.size());
        for (const auto& text : part.line) {
          const auto bar = ParseBar(text);
          ASSERT_TRUE(bar) << text;
          if (!text.empty()) {
            EXPECT_FLOAT_EQ(bar->beats, 4.0f) << text;
          }
        }
      } else {
        EXPECT_TRUE(part.bars.empty() || part.bars.size() == song.chords.size()) << part.bars;
        EXPECT_TRUE(!part.pattern.empty() || !part.fill.empty());
      }
    }
    eng::log::Capture log;
    (void)PerformSong(song);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  }
}

// A part that a typo silences would still leave a song that plays: each must be heard.
TEST(Music, EveryPartOfEveryTrackIsHeard) {
  for (const content::SongScore& song : content::MusicScores()) {
    for (std::size_t i = 0; i < song.parts.size(); ++i) {
      content::SongScore alone = song;
      // Only the parts are narrowed; the copy keeps the song's chords and tempo.
      alone.parts = song.parts.subspan(i, 1);
      SCOPED_TRACE(testing::Message() << song.name << " part " << i);
      EXPECT_GT(PerformSong(alone).Peak(), 0.02f);
    }
  }
}

TEST(Music, TheTwoTracksDifferInTempoKeyAndLength) {
  const auto scores = content::MusicScores();
  ASSERT_EQ(scores.size(), static_cast<std::size_t>(kMusicTrackCount));
  std::set<float> tempos;
  std::set<std::string> firstChords;
  for (const content::SongScore& song : scores) {
    tempos.insert(song.bpm);
    firstChords.insert(std::string(song.chords.front()));
    EXPECT_GE(SongSeconds(song), 20.0f) << song.name;
    EXPECT_LE(SongSeconds(song), 40.0f) << song.name;
    // The last bar leads home: its chord's root is a fifth above the first chord's.
    const auto home = ParseChord(song.chords.front());
    const auto last = ParseChord(song.chords.back());
    // Adding 12 keeps the difference from going negative: from A (9) to E (4), 4 - 9 + 12 = 7.
    EXPECT_EQ((last->root - home->root + 12) % 12, 7) << song.name;
  }
  // A set drops duplicates, so its size matches the track count only if no two tracks share a
  // value.
  EXPECT_EQ(tempos.size(), scores.size());
  EXPECT_EQ(firstChords.size(), scores.size());
}

}  // namespace
}  // namespace tripile
