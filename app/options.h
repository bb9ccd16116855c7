#pragma once
// The command line of the game: what each option holds once it has been checked, and the parser
// that checks every value and says, for a bad one, which option it was and what it expects.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/ads/local_ad_service.h"
#include "engine/core/clock.h"

namespace tripile::app {

struct Options {
  std::optional<int> level;
  bool headless = false;
  double seconds = 0.0;  // 0: run until closed (window) or not at all (headless)
  bool report = false;
  std::string screenshot;
  std::string photo;                  // a picture of every object type
  std::string script;                 // a file of player steps to run
  std::optional<eng::IsoMoment> now;  // the device clock's start (tools)
  std::optional<int> language;        // the language group (--lang), else the system's
  eng::AdFill adFill;                 // how often the local ad service has an ad ready
  bool exitAfterFirstFrame = false;
  std::string dataDir;
  bool dataDirGiven = false;
  std::optional<std::uint64_t> seed;
  std::string sheetHost;
  std::string sheetId;
  std::string sheetGid;
  bool autoplay = false;
  int firstLevel = 0;  // --levels A-B: the levels the autoplayer plays
  int lastLevel = 49;
  bool boosters = false;   // the autoplayer spends boosters of its own
  bool humanPace = false;  // --pace human: the autoplayer taps at a person's pace
  bool dev = false;        // the testers' panel: open at start, F12 opens and closes it
  int width = 540;
  int height = 960;
};

// What the command line asks for: a run with these options, or an exit with a text to print
// (the help or the version on stdout, a message naming the bad option on stderr).
struct CommandLine {
  bool run = false;
  Options options;
  int exitCode = 0;
  std::string out;
  std::string error;
};

// The largest level index --level takes.
inline constexpr int kMaxLevel = 1000000;

CommandLine ParseCommandLine(int argc, const char* const* argv);

// "tripile 0.1", what --version prints.
std::string VersionText();

// Where the player's data lives: $XDG_DATA_HOME/tripile, else ~/.local/share/tripile. A relative
// XDG_DATA_HOME is ignored, as the base-directory rules say.
std::string DefaultDataDir();
std::string DataDirFrom(const char* xdgDataHome, const char* home);

}  // namespace tripile::app
