// Tripile: the command line, then one of the runs.
#include <iostream>
#include <string>

#include "app/options.h"
#include "app/runs.h"
#include "engine/core/log.h"
#ifdef __EMSCRIPTEN__
#include "app/web_run.h"
#endif

namespace {

int Run(const tripile::app::Options& o) {
#ifdef __EMSCRIPTEN__
  // The page is the one way the web build runs.
  return tripile::app::RunWeb(o);
#endif
  if (!o.photo.empty()) return tripile::app::RunPhoto(o);
  if (!o.script.empty()) return tripile::app::RunScript(o);
  if (!o.screenshot.empty()) return tripile::app::RunScreenshot(o);
  if (o.autoplay) return tripile::app::RunAutoplay(o);
  if (o.headless) return tripile::app::RunHeadless(o);
  return tripile::app::RunWindow(o);
}

}  // namespace

int main(int argc, char** argv) {
  tripile::app::CommandLine cl = tripile::app::ParseCommandLine(argc, argv);
  if (!cl.out.empty()) std::cout << cl.out << std::flush;
  if (!cl.error.empty()) std::cerr << cl.error << std::endl;
#ifdef __EMSCRIPTEN__
  // The page's address carries the options; a bad one is said on the console, and the game
  // starts with the defaults rather than leave the player an empty page.
  if (!cl.run) cl = tripile::app::ParseCommandLine(1, argv);
#endif
  if (!cl.run) return cl.exitCode;
  const int status = Run(cl.options);
  // The log file's mark of where this run ends, as its first line marks where it began.
  eng::log::WriteToFiles(eng::log::Level::Info, "the run ends, status " + std::to_string(status));
  return status;
}
