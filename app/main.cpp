// Tripile: the command line, then one of the runs.
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "app/runs.h"
#include "game/play/sheet/cvs_loader.h"

namespace tripile::app {

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/tripile";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/tripile";
  return ".tripile";
}

}  // namespace tripile::app

int main(int argc, char** argv) {
  using tripile::app::Options;
  Options o;
  CLI::App cli{"Tripile: tap the objects of the pile into the bar, three of a kind clear."};
  int level = -1;
  std::uint64_t seed = 0;
  cli.add_option("--level", level, "Play this level index (0-based), past the first-game flow")
      ->check(CLI::Range(0, 1000000));
  cli.add_flag("--headless", o.headless, "Run without a window, sound or GL");
  cli.add_option("--seconds", o.seconds, "Seconds of game time to run (headless, screenshot)")
      ->check(CLI::Range(0.0, 86400.0));
  cli.add_flag("--report", o.report, "Print one JSON line about the field at the end");
  cli.add_option("--screenshot", o.screenshot, "Render offscreen and write this PNG, then exit");
  cli.add_option("--photo", o.photo,
                 "Render every object type in a grid offscreen, write this PNG, then exit");
  cli.add_flag("--exit-after-first-frame", o.exitAfterFirstFrame,
               "Exit right after the first frame is shown (start-up timing)");
  auto* dd = cli.add_option("--data-dir", o.dataDir,
                            "Folder of the store, analytics and log (default $XDG_DATA_HOME/"
                            "tripile, else ~/.local/share/tripile)");
  cli.add_option("--seed", seed, "Seed of the game's random numbers, for repeatable runs");
  cli.add_option("--sheet-host", o.sheetHost,
                 "Scheme and host of the level sheet's export endpoint")
      ->default_str(std::string(tripile::CVSLoader::kDefaultHost));
  cli.add_option("--sheet-id", o.sheetId, "Spreadsheet id of the level sheet (none: built-in levels)");
  cli.add_option("--sheet-gid", o.sheetGid, "Tab id of the level sheet");
  cli.add_flag("--autoplay", o.autoplay, "Let the autoplayer play (with --headless or --screenshot)");
  cli.add_option("--levels", o.levels, "Levels the autoplayer plays, as A-B or A (default 0-49)");
  cli.add_flag("--boosters", o.boosters,
               "Let the autoplayer spend boosters as a sensible player does (it always completes "
               "the booster introductions)");
  cli.add_option("--width", o.width, "Window width")->check(CLI::Range(64, 8192));
  cli.add_option("--height", o.height, "Window height")->check(CLI::Range(64, 8192));
  CLI11_PARSE(cli, argc, argv);

  if (level >= 0) o.level = level;
  if (cli.count("--seed")) o.seed = seed;
  o.dataDirGiven = dd->count() > 0;
  if (!o.dataDirGiven) o.dataDir = tripile::app::DefaultDataDir();
  if (o.sheetHost.empty()) o.sheetHost = std::string(tripile::CVSLoader::kDefaultHost);

  if (!o.photo.empty()) return tripile::app::RunPhoto(o);
  if (!o.screenshot.empty()) return tripile::app::RunScreenshot(o);
  if (o.autoplay) return tripile::app::RunAutoplay(o);
  if (o.headless) return tripile::app::RunHeadless(o);
  return tripile::app::RunWindow(o);
}
