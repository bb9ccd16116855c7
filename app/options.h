#pragma once
// The command line of the game.
#include <cstdint>
#include <optional>
#include <string>

namespace tripile::app {

struct Options {
  std::optional<int> level;
  bool headless = false;
  double seconds = 0.0;  // 0: run until closed (window) or not at all (headless)
  bool report = false;
  std::string screenshot;
  std::string photo;  // a picture of every object type
  bool exitAfterFirstFrame = false;
  std::string dataDir;
  bool dataDirGiven = false;
  std::optional<std::uint64_t> seed;
  std::string sheetHost;
  std::string sheetId;
  std::string sheetGid;
  bool autoplay = false;
  std::string levels;  // "A-B" or "A"
  bool boosters = false;  // the autoplayer spends boosters of its own
  int width = 540;
  int height = 960;
};

// Where the player's data lives: $XDG_DATA_HOME/tripile, else ~/.local/share/tripile.
std::string DefaultDataDir();

}  // namespace tripile::app
