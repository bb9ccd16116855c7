// Tripile: the command line, then one of the runs.
#include <iostream>

#include "app/options.h"
#include "app/runs.h"

int main(int argc, char** argv) {
  const tripile::app::CommandLine cl = tripile::app::ParseCommandLine(argc, argv);
  if (!cl.out.empty()) std::cout << cl.out << std::flush;
  if (!cl.error.empty()) std::cerr << cl.error << std::endl;
  if (!cl.run) return cl.exitCode;

  const tripile::app::Options& o = cl.options;
  if (!o.screenshot.empty()) return tripile::app::RunScreenshot(o);
  if (o.autoplay) return tripile::app::RunAutoplay(o);
  if (o.headless) return tripile::app::RunHeadless(o);
  return tripile::app::RunWindow(o);
}
