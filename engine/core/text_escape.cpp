#include "engine/core/text_escape.h"

#include <fmt/format.h>

namespace eng {
namespace {

// Code points that print nothing or change how the rest of a line reads: C0 and C1 controls,
// DEL, the bidirectional embeddings and isolates, zero-width characters, line and paragraph
// separators, the byte-order mark and the non-characters at the end of a plane.
bool IsInvisible(char32_t c) {
  if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return true;
  if (c >= 0x200B && c <= 0x200F) return true;
  if (c >= 0x2028 && c <= 0x202E) return true;
  if (c >= 0x2060 && c <= 0x206F) return true;
  if (c == 0xFEFF || (c & 0xFFFE) == 0xFFFE) return true;
  return false;
}

}  // namespace

Utf8Char DecodeUtf8(std::string_view text) {
  if (text.empty()) return {};
  const auto b0 = static_cast<unsigned char>(text[0]);
  if (b0 < 0x80) return {b0, 1};
  std::size_t length = 0;
  char32_t c = 0;
  char32_t smallest = 0;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    c = b0 & 0x1F;
    smallest = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    c = b0 & 0x0F;
    smallest = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    c = b0 & 0x07;
    smallest = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) != 0x80) return {};
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms, UTF-16 surrogates and values past the last plane are not characters.
  if (c < smallest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return {};
  return {c, length};
}

std::string EscapeText(std::string_view text, std::size_t limit) {
  const bool cut = text.size() > limit;
  if (cut) text = text.substr(0, limit);
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Utf8Char ch = DecodeUtf8(text);
    if (ch.length == 0) {
      out += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[0]));
      text.remove_prefix(1);
      continue;
    }
    if (IsInvisible(ch.codePoint)) {
      if (ch.codePoint < 0x80)
        out += fmt::format("\\x{:02X}", static_cast<unsigned>(ch.codePoint));
      else
        out += fmt::format("\\u{{{:04X}}}", static_cast<unsigned>(ch.codePoint));
    } else {
      out.append(text.substr(0, ch.length));
    }
    text.remove_prefix(ch.length);
  }
  if (cut) out += "...";
  return out;
}

std::string EscapeAndShorten(std::string_view value, std::size_t maxCharacters) {
  std::size_t bytes = 0;
  for (std::size_t characters = 0; characters < maxCharacters && bytes < value.size();
       ++characters) {
    const Utf8Char ch = DecodeUtf8(value.substr(bytes));
    bytes += ch.length == 0 ? 1 : ch.length;
  }
  if (bytes >= value.size()) return EscapeText(value);
  return EscapeText(value.substr(0, bytes)) + "...";
}

bool IsPrintableUtf8(std::string_view text) {
  while (!text.empty()) {
    const Utf8Char ch = DecodeUtf8(text);
    if (ch.length == 0 || IsInvisible(ch.codePoint)) return false;
    text.remove_prefix(ch.length);
  }
  return true;
}

bool IsUnicodeSpace(char32_t c) {
  switch (c) {
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
      return true;
    default:
      return (c >= 0x09 && c <= 0x0D) || (c >= 0x2000 && c <= 0x200A);
  }
}

std::string_view TrimUnicodeSpace(std::string_view text) {
  for (;;) {
    const Utf8Char ch = DecodeUtf8(text);
    if (ch.length == 0 || !IsUnicodeSpace(ch.codePoint)) break;
    text.remove_prefix(ch.length);
  }
  // From the back: step to the start of the last character (at most four bytes back).
  for (;;) {
    bool trimmed = false;
    for (std::size_t n = 1; n <= 4 && n <= text.size(); ++n) {
      const std::string_view tail = text.substr(text.size() - n);
      const Utf8Char ch = DecodeUtf8(tail);
      if (ch.length == n) {
        if (IsUnicodeSpace(ch.codePoint)) {
          text.remove_suffix(n);
          trimmed = true;
        }
        break;
      }
    }
    if (!trimmed) return text;
  }
}

}  // namespace eng
