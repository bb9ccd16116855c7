// Tripile: the command line, then one of the runs.
#include <iostream>
#include <optional>
#include <string>

#include "app/options.h"
#include "app/runs.h"
#include "engine/platform/stop_signals.h"

namespace {

int Run(const tripile::app::Options& o) {
  if (!o.photo.empty()) return tripile::app::RunPhoto(o);
  if (!o.script.empty()) return tripile::app::RunScript(o);
  if (!o.screenshot.empty()) return tripile::app::RunScreenshot(o);
  if (o.autoplay) return tripile::app::RunAutoplay(o);
  if (o.headless) return tripile::app::RunHeadless(o);
  return tripile::app::RunWindow(o);
}

bool IsWindowRun(const tripile::app::Options& o) {
  return o.photo.empty() && o.script.empty() && o.screenshot.empty() && !o.autoplay && !o.headless;
}

}  // namespace

int main(int argc, char** argv) {
  const tripile::app::CommandLine cl = tripile::app::ParseCommandLine(argc, argv);
  if (!cl.out.empty()) std::cout << cl.out << std::flush;
  if (!cl.error.empty()) std::cerr << cl.error << std::endl;
  if (!cl.run) return cl.exitCode;
  // A tool run stopped by a signal marks its end in the log before it goes; a window run hears
  // the signal in its event loop and ends as a closed window does. Made before any thread starts.
  std::optional<eng::StopSignals> signals;
  if (!IsWindowRun(cl.options))
    signals.emplace(
        [](int signal, const char* name) { tripile::app::LogRunEnd(128 + signal, name); });
  const int status = Run(cl.options);
  tripile::app::LogRunEnd(status);
  return status;
}
