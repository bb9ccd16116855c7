#pragma once
// Text from outside the program (a downloaded sheet, a file, the command line) may hold control
// bytes, terminal escape sequences or broken UTF-8. Before such text reaches a log line or a
// message, every byte that is not part of a printable UTF-8 character is written as \xNN, and
// printable-looking but invisible or direction-changing code points as \u{NNNN}.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// The text with everything that is not printable UTF-8 escaped; at most `limit` bytes of the
// input are read (the rest becomes "..."), so a huge cell cannot flood a line.
std::string EscapeText(std::string_view text, std::size_t limit = std::string_view::npos);

// How much of an outside value a line quotes. A value read from the store, a sheet cell or a word
// typed or read from a file is recognised by its first few dozen characters; a file name, or the
// reason a library or a server gave, needs more to say where and why. Either way a hostile value
// (a 20 MB stored text, a 100 KB name) costs a line of bounded length, not a flooded log.
inline constexpr std::size_t kShortQuote = 40;
inline constexpr std::size_t kLongQuote = 160;

// The one way an outside value (a stored value, a sheet cell, a file name, typed text, a script's
// word) goes into a log line or a message: escaped as EscapeText does, and cut after
// `maxCharacters` characters (whole UTF-8 characters; a byte that is not part of one counts as
// one), with "..." to show that the rest was left out.
std::string EscapeAndShorten(std::string_view value, std::size_t maxCharacters = kShortQuote);

// Whether the text is valid UTF-8 holding only printable characters (what EscapeText keeps).
bool IsPrintableUtf8(std::string_view text);

// Decodes the UTF-8 character at the start of `text`: its code point and its length in bytes,
// or length 0 when the bytes there are not a valid, shortest-form character.
struct Utf8Char {
  char32_t codePoint = 0;
  std::size_t length = 0;
};
Utf8Char DecodeUtf8(std::string_view text);

// White space by Unicode's White_Space property (ASCII space and tab to carriage return, NEL,
// no-break space, the typographic spaces, line and paragraph separators, ideographic space),
// plus the byte-order mark that spreadsheet exports put in front of the first cell.
bool IsUnicodeSpace(char32_t c);
// The text without the Unicode white space around it.
std::string_view TrimUnicodeSpace(std::string_view text);

}  // namespace eng
