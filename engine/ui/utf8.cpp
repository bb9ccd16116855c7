#include "engine/ui/utf8.h"

namespace eng {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0u) == 0x80u; }

// Length of the sequence a lead byte opens, and the smallest code point that length may carry
// (anything below is an overlong form).
struct Lead {
  int length = 0;
  char32_t bits = 0;
  char32_t minimum = 0;
};

Lead ReadLead(unsigned char b) {
  if (b < 0x80u) return {1, b, 0};
  if ((b & 0xE0u) == 0xC0u) return {2, b & 0x1Fu, 0x80};
  if ((b & 0xF0u) == 0xE0u) return {3, b & 0x0Fu, 0x800};
  if ((b & 0xF8u) == 0xF0u) return {4, b & 0x07u, 0x10000};
  return {};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const Lead lead = ReadLead(static_cast<unsigned char>(text[i]));
    if (lead.length == 0 || i + static_cast<std::size_t>(lead.length) > text.size()) {
      out.push_back(kReplacementChar);
      ++i;
      continue;
    }
    char32_t cp = lead.bits;
    bool valid = true;
    for (int k = 1; k < lead.length && valid; ++k) {
      const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = IsContinuation(b);
      cp = (cp << 6) | (b & 0x3Fu);
    }
    valid = valid && cp >= lead.minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    if (!valid) {
      out.push_back(kReplacementChar);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(lead.length);
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

void PopBackUtf8(std::string& text) {
  if (text.empty()) return;
  // Step back over continuation bytes to the lead byte, but never more than a sequence can hold;
  // a run of stray continuation bytes is removed one byte at a time.
  std::size_t start = text.size() - 1;
  int continuations = 0;
  while (start > 0 && continuations < 3 &&
         IsContinuation(static_cast<unsigned char>(text[start]))) {
    --start;
    ++continuations;
  }
  const Lead lead = ReadLead(static_cast<unsigned char>(text[start]));
  if (lead.length == continuations + 1) {
    text.erase(start);
  } else {
    text.pop_back();
  }
}

}  // namespace eng
