// Reading a level sheet of 50 levels: 50 column groups (type, amount, spacer) over twelve data
// lines below the two header lines, filled from the built-in levels, as a designer's sheet is.
#include <benchmark/benchmark.h>

#include <string>

#include "content/levels.h"
#include "game/play/sheet/sheet_processor.h"

namespace {

constexpr int kLevels = 50;
constexpr int kDataLines = 12;

std::string FiftyLevelSheet() {
  const auto& levels = tripile::content::BuiltInLevels();
  std::string csv;
  for (int g = 0; g < kLevels; ++g) csv += "Level " + std::to_string(g + 1) + ",,,";
  csv += "\n";
  for (int g = 0; g < kLevels; ++g) csv += "Type,Amount,,";
  csv += "\n";
  for (int line = 0; line < kDataLines; ++line) {
    for (int g = 0; g < kLevels; ++g) {
      const auto& objects = levels[static_cast<std::size_t>(g) % levels.size()].objects;
      if (line < static_cast<int>(objects.size())) {
        const auto& e = objects[static_cast<std::size_t>(line)];
        csv += e.objectType + "," + std::to_string(e.objectAmount) + ",";
      } else {
        csv += ",,";
      }
      if (g + 1 < kLevels) csv += ",";
    }
    csv += "\n";
  }
  return csv;
}

void ParseFiftyLevels(benchmark::State& state) {
  const std::string csv = FiftyLevelSheet();
  const tripile::SheetProcessor processor;
  std::size_t levels = 0;
  for (auto _ : state) {
    const auto parsed = processor.ParseLevels(csv);
    levels = parsed.size();
    benchmark::DoNotOptimize(parsed.data());
  }
  state.counters["levels"] = static_cast<double>(levels);
  state.counters["bytes"] = static_cast<double>(csv.size());
}
BENCHMARK(ParseFiftyLevels)->Unit(benchmark::kMicrosecond)->MinTime(0.3);

}  // namespace

BENCHMARK_MAIN();
