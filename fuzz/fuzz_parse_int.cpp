// Amount cells come from the downloaded sheet. Any text must parse without a fault, and a
// non-zero result must be exactly what the text spells.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/play/sheet/sheet_processor.h"

namespace {
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const int value = tripile::SheetProcessor::ParseInt(text);
  if (value == 0) return 0;
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
  const std::string expected = (negative ? "-" : "") + std::string(text);
  if (std::to_string(value) != expected) __builtin_trap();
  return 0;
}
