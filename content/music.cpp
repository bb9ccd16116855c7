/*
 * Stores the two tracks as constant data, with no synthesis done here. Each track is layered: bar
 * strings and chords at the bottom, parts that point at the bar strings or carry step patterns,
 * and a score that ties chords and parts to a tempo, swing and room. The chords set the length, so
 * tunes, bells and `bars` strings have one entry a chord: 16 in the first track, 12 in the second.
 * Adding or removing a bar means changing all of them together. The layers refer to each other
 * through views, which works because the arrays have static storage.
 */
#include "content/music.h"

#include <array>

namespace tripile::content {
namespace {

using eng::synth::Instrument;
using std::string_view_literals::operator""sv;

// --- track 0, "meadow": C major, 124 beats a minute, straight eighths -------------------------
// Sixteen bars: a tune over a falling bass (C B A G F E D, then G7 back home), then an answer
// that climbs, with bells and a shaker joining, whose last bar runs up into the first again.

constexpr std::array kMeadowChords = {
    "C"sv, "G/B"sv, "Am"sv, "Em/G"sv, "F"sv,   "C/E"sv, "Dm7"sv, "G7"sv,
    "F"sv, "G"sv,   "Em"sv, "Am"sv,   "Dm7"sv, "G"sv,   "C"sv,   "G7"sv,
};

// The sv suffix makes the array's elements string views, the type a part's `line` span needs;
// plain literals would deduce character pointers. Each bar must still add up to four beats after
// an edit: the last has a rest of 1 and six notes of .5. It ends on F5, a step below the opening
// G5.
constexpr std::array kMeadowTune = {
    "G5:.5 E5:.5 G5:.5 A5:.5 G5:1 E5:1"sv,
    "D5:.5 E5:.5 F5:.5 E5:.5 D5:1 B4:1"sv,
    "C5:.5 E5:.5 A5:1 G5:.5 E5:.5 C5:1"sv,
    "B4:.5 C5:.5 D5:.5 E5:.5 G5:2"sv,
    "A5:.5 G5:.5 F5:.5 E5:.5 F5:1 A5:1"sv,
    "G5:.5 F5:.5 E5:.5 D5:.5 E5:1 C5:1"sv,
    "D5:.5 E5:.5 F5:.5 A5:.5 C6:1 A5:1"sv,
    "B5:1.5 A5:.5 G5:1 -:1"sv,
    "C6:1 A5:.5 C6:.5 D6:1 C6:1"sv,
    "B5:1 G5:.5 B5:.5 D6:1 B5:1"sv,
    "G5:.5 A5:.5 B5:.5 G5:.5 E5:2"sv,
    "A5:.5 B5:.5 C6:.5 B5:.5 A5:1 E5:1"sv,
    "F5:.5 E5:.5 D5:.5 E5:.5 F5:1 A5:1"sv,
    "G5:.5 A5:.5 B5:.5 C6:.5 D6:1 B5:1"sv,
    "C6:1.5 B5:.5 C6:1 G5:1"sv,
    "-:1 G4:.5 A4:.5 B4:.5 C5:.5 D5:.5 F5:.5"sv,
};

// The eight empty bars hold the place of the first half. Without them the bells would come in at
// bar 1, over the wrong chords.
constexpr std::array kMeadowBells = {
    ""sv,          ""sv,          ""sv,          ""sv,
    ""sv,          ""sv,          ""sv,          ""sv,
    "F6:2 A6:2"sv, "G6:2 B6:2"sv, "E6:2 G6:2"sv, "A6:2 E6:2"sv,
    "F6:2 A6:2"sv, "B6:2 D7:2"sv, "C7:2 G6:2"sv, "-:2 D6:1 F6:1"sv,
};

// Fields must be named in the order SongPart declares them, and those left out keep its defaults.
// A part that plays fills alone, such as the snare, has no pattern, so its `bars` may use '.' and
// 'f' but not 'x'. The bass steps R-R5R-85 over a C chord give C, rest, C, G, C, rest, high C, G.
// From bar 9 the hi-hat changes to its fill and the shaker enters.
constexpr std::array kMeadowParts = {
    SongPart{.kind = PartKind::Line,
             .instrument = Instrument::Pluck,
             .gain = 0.5f,
             .send = 0.22f,
             .line = kMeadowTune},
    SongPart{.kind = PartKind::Line,
             .instrument = Instrument::Bell,
             .gain = 0.2f,
             .pan = 0.35f,
             .send = 0.45f,
             .line = kMeadowBells},
    SongPart{.kind = PartKind::Chords,
             .instrument = Instrument::Pad,
             .gain = 0.13f,
             .send = 0.4f,
             .centre = 62.0f,
             .pattern = "x======="},
    SongPart{.kind = PartKind::Chords,
             .instrument = Instrument::Stab,
             .gain = 0.13f,
             .pan = -0.3f,
             .send = 0.15f,
             .centre = 67.0f,
             .pattern = ".x.x.x.x"},
    SongPart{.kind = PartKind::Bass,
             .instrument = Instrument::Bass,
             .gain = 0.42f,
             .centre = 44.0f,
             .pattern = "R-R5R-85"},
    SongPart{.kind = PartKind::Drum,
             .instrument = Instrument::Kick,
             .gain = 0.55f,
             .pattern = "x.......x.x.....",
             .fill = "x.......x.x...x.",
             .bars = "xxxxxxxfxxxxxxxf"},
    SongPart{.kind = PartKind::Drum,
             .instrument = Instrument::Clap,
             .gain = 0.4f,
             .pan = 0.05f,
             .send = 0.25f,
             .pattern = "....x.......x..."},
    SongPart{.kind = PartKind::Drum,
             .instrument = Instrument::Snare,
             .gain = 0.3f,
             .send = 0.2f,
             .fill = "............oxxX",
             .bars = ".......f.......f"},
    SongPart{.kind = PartKind::Drum,
             .instrument = Instrument::HiHat,
             .gain = 0.25f,
             .pan = 0.35f,
             .pattern = "..x...x...x...x.",
             .fill = "o.X.o.X.o.X.o.X.",
             .bars = "xxxxxxxxffffffff"},
    SongPart{.kind = PartKind::Drum,
             .instrument = Instrument::OpenHat,
             .gain = 0.18f,
             .pan = 0.35f,
             .send = 0.2f,
             .fill = "..............x.",
             .bars = "...............f"},
    SongPart{.kind = PartKind::Drum,
             .instrument = Instrument::Shaker,
             .gain = 0.14f,
             .pan = -0.45f,
             .pattern = "oxoxoxoxoxoxoxox",
             .bars = "........xxxxxxxx"},
};

// --- track 1, "breeze": F major, 96 beats a minute, swung eighths -----------------------------
// Twelve bars: a whistled tune over marimba arpeggios and a soft pad, rim clicks on two and
// four; bells answer in the last four bars, and C7 leads back to the start.

constexpr std::array kBreezeChords = {
    "F"sv,  "C/E"sv, "Dm7"sv,    "Bb"sv,  "F/A"sv, "Gm7"sv,
    "C7"sv, "F"sv,   "Bbmaj7"sv, "Am7"sv, "Gm7"sv, "C7"sv,
};

// Written straight; the swing comes from the score. In bar 1 the G5 after 1.5 beats falls on a
// second eighth, so it sounds at 1.62 beats: 1.01 s into the bar at 96 beats a minute instead of
// 0.94 s.
constexpr std::array kBreezeTune = {
    "A5:1.5 G5:.5 F5:1 C5:1"sv,
    "E5:1.5 F5:.5 G5:2"sv,
    "F5:1 E5:.5 D5:.5 C5:1 A4:1"sv,
    "Bb4:.5 C5:.5 D5:1 F5:2"sv,
    "A5:1.5 G5:.5 F5:1 A5:1"sv,
    "Bb5:1.5 A5:.5 G5:1 F5:1"sv,
    "E5:1 G5:1 Bb5:1 A5:.5 G5:.5"sv,
    "F5:3 -:1"sv,
    "D6:1 C6:.5 A5:.5 F5:1 A5:1"sv,
    "C6:1 A5:.5 G5:.5 E5:1 G5:1"sv,
    "Bb5:1 A5:.5 G5:.5 F5:.5 G5:.5 D5:1"sv,
    "E5:1 F5:.5 G5:.5 C6:1 Bb5:.5 G5:.5"sv,
};

// Eight silent bars, then answers that wait two beats, leaving the first half of each bar to the
// tune.
constexpr std::array kBreezeBells = {
    ""sv,
    ""sv,
    ""sv,
    ""sv,
    ""sv,
    ""sv,
    ""sv,
    ""sv,
    "-:2 A6:1 F6:1"sv,
    "-:2 G6:1 E6:1"sv,
    "-:2 F6:1 D6:1"sv,
    "-:2 E6:2"sv,
};

// Patterns of 8 and 16 steps mix freely, since each fills one bar by its own length. The bass
// steps R==R5=-8 over F hold F for three eighths, strike it again, hold C for two, rest for one
// and end on the high F. Kick fills fall in bars 8 and 12, open hats in 4, 8 and 12.
constexpr std::array kBreezeParts = {
    SongPart{.kind = PartKind::Line,
             .instrument = Instrument::Whistle,
             .gain = 0.42f,
             .pan = 0.1f,
             .send = 0.35f,
             .line = kBreezeTune},
    SongPart{.kind = PartKind::Line,
             .instrument = Instrument::Bell,
             .gain = 0.16f,
             .pan = 0.4f,
             .send = 0.5f,
             .line = kBreezeBells},
    SongPart{.kind = PartKind::Arpeggio,
             .instrument = Instrument::Mallet,
             .gain = 0.28f,
             .pan = -0.3f,
             .send = 0.25f,
             .centre = 62.0f,
             .pattern = "12343234"},
    SongPart{.kind = PartKind::Chords,
             .instrument = Instrument::Pad,
             .gain = 0.13f,
             .send = 0.5f,
             .centre = 58.0f,
             .pattern = "x======="},
    SongPart{.kind = PartKind::Bass,
             .instrument = Instrument::Bass,
             .gain = 0.42f,
             .centre = 41.0f,
             .pattern = "R==R5=-8"},
    SongPart{.kind = PartKind::Drum,
             .instrument = Instrument::Kick,
             .gain = 0.45f,
             .pattern = "x.......x.o.....",
             .fill = "x.......x.o...o.",
             .bars = "xxxxxxxfxxxf"},
    SongPart{.kind = PartKind::Drum,
             .instrument = Instrument::Rim,
             .gain = 0.3f,
             .pan = 0.2f,
             .send = 0.2f,
             .pattern = "....x.......x..."},
    SongPart{.kind = PartKind::Drum,
             .instrument = Instrument::HiHat,
             .gain = 0.26f,
             .pan = 0.4f,
             .pattern = "x.o.x.o.x.o.x.o."},
    SongPart{.kind = PartKind::Drum,
             .instrument = Instrument::Shaker,
             .gain = 0.13f,
             .pan = -0.45f,
             .pattern = "..x...x...x...x."},
    SongPart{.kind = PartKind::Drum,
             .instrument = Instrument::OpenHat,
             .gain = 0.14f,
             .pan = 0.4f,
             .send = 0.25f,
             .fill = "......x.......x.",
             .bars = "...f...f...f"},
};

// The order here is the track index callers use, so a new track belongs at the end. At these
// tempos the loops last about as long: 16 bars of four beats at 124 take 31 s, 12 bars at 96 take
// 30 s.
constexpr std::array kScores = {
    SongScore{.name = "music_meadow",
              .bpm = 124.0f,
              .swing = 0.5f,
              .chords = kMeadowChords,
              .parts = kMeadowParts,
              .room = 0.45f},
    SongScore{.name = "music_breeze",
              .bpm = 96.0f,
              .swing = 0.62f,
              .chords = kBreezeChords,
              .parts = kBreezeParts,
              .room = 0.6f},
};

}  // namespace

// A view of constant data that lasts as long as the program, so it may be kept and nothing needs
// freeing.
std::span<const SongScore> MusicScores() { return kScores; }

}  // namespace tripile::content
