// The level sheet arrives from the network, so any bytes at all must parse without a fault, and
// every level that comes out must hold entries the parser promises.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "game/play/sheet/sheet_processor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    eng::log::SetConsoleEnabled(false);
    return true;
  }();
  (void)quiet;
  const std::string_view csv(reinterpret_cast<const char*>(data), size);
  const tripile::SheetProcessor processor;
  const auto levels = processor.ParseLevels(csv);
  if (!tripile::SheetProcessor::IsSheet(csv) && !levels.empty()) __builtin_trap();
  for (const auto& level : levels) {
    if (level.objects.empty() || level.levelIndex != 0 || level.secondsToComplete != 0)
      __builtin_trap();
    for (const auto& entry : level.objects)
      if (entry.objectType.empty() && entry.objectAmount == 0) __builtin_trap();
  }
  return 0;
}
