#pragma once
// UTF-8 for the UI: typed text and every label arrive as UTF-8 and are drawn as code points.
// Bad bytes never stop a text from showing: each one becomes U+FFFD, the replacement character.
#include <string>
#include <string_view>

namespace eng {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

// Code points of `text`; an invalid, truncated, overlong or surrogate sequence gives one U+FFFD
// per offending byte and decoding goes on with the next byte.
std::u32string DecodeUtf8(std::string_view text);

// Appends `codepoint` encoded as UTF-8; values outside Unicode append U+FFFD.
void AppendUtf8(std::string& out, char32_t codepoint);

// Removes the last code point (a whole multi-byte character, or one stray byte). Backspace.
void PopBackUtf8(std::string& text);

}  // namespace eng
