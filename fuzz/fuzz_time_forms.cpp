// Arbitrary bytes into each reader of stored time and duration text. Whatever parses must write
// back to text that reads as the same value.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/data/time_forms.h"

namespace forms = tripile::forms;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const auto t = forms::ReadPackedLocal(text))
    if (forms::ReadPackedLocal(forms::WritePackedLocal(*t)) != t) __builtin_trap();

  if (const auto t = forms::ReadUtcStamp(text))
    if (forms::WriteUtcStamp(*t) != text) __builtin_trap();  // the form has one spelling

  // Forms B and C share one date-time text: where the clock can hold it, both read it alike.
  const auto local = forms::ReadLocalWallTime(text);
  if (const auto utc = forms::ReadUtcStamp(text))
    if (!local || local->time_since_epoch() !=
                      std::chrono::floor<std::chrono::seconds>(utc->time_since_epoch()))
      __builtin_trap();

  if (const auto d = forms::ReadDuration(text))
    if (forms::ReadDuration(forms::WriteDuration(*d)) != d) __builtin_trap();
  return 0;
}
