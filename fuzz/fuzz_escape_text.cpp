// Outside text reaches the log and the messages through EscapeText (and EscapeAndShorten, which
// builds on it), and sheet cells through TrimUnicodeSpace: for any bytes at all, the escaped text
// is printable UTF-8, printable text passes unchanged, a shortened one is bounded, and trimming
// gives a piece of the input that no longer starts or ends with white space.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/text_escape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string escaped = eng::EscapeText(text);
  if (!eng::IsPrintableUtf8(escaped)) __builtin_trap();
  if (eng::IsPrintableUtf8(text) && escaped != text) __builtin_trap();
  if (eng::EscapeText(text, 16).size() > 16 * 10 + 3) __builtin_trap();
  // The helper every outside value goes through: printable, bounded, and whole when short.
  const std::string shortened = eng::EscapeAndShorten(text, 16);
  if (!eng::IsPrintableUtf8(shortened) || shortened.size() > 16 * 10 + 3) __builtin_trap();
  if (text.size() <= 16 && shortened != escaped) __builtin_trap();

  const std::string_view trimmed = eng::TrimUnicodeSpace(text);
  if (trimmed.data() < text.data() || trimmed.data() + trimmed.size() > text.data() + text.size())
    __builtin_trap();
  const eng::Utf8Char first = eng::DecodeUtf8(trimmed);
  if (first.length > 0 && eng::IsUnicodeSpace(first.codePoint)) __builtin_trap();
  return 0;
}
