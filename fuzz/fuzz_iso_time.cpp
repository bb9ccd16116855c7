// Arbitrary bytes into the readers of command-line settings: the device clock's moment and the
// ad fill. Each gives a value or a message, never both and never neither.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ads/local_ad_service.h"
#include "engine/core/clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // A fixed zone keeps the run independent of the machine's.
  const eng::IsoParse p = eng::ParseIsoTime(text, [](std::int64_t) { return 3600LL; });
  if (p.moment.has_value() == !p.error.empty()) __builtin_trap();
  if (p.moment && std::llabs(p.moment->localOffsetSeconds) >= 86400) __builtin_trap();

  const eng::AdFillParse f = eng::ParseAdFill(text);
  if (f.fill.has_value() == !f.error.empty()) __builtin_trap();
  if (f.fill && (f.fill->rate < 0.0f || f.fill->rate > 1.0f)) __builtin_trap();
  return 0;
}
