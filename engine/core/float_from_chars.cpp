#include "engine/core/float_from_chars.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

namespace eng {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithWord(std::string_view s, std::string_view word) {
  if (s.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != word[i]) return false;
  return true;
}

// How many characters from `s` make a number in the general format; 0 when none do.
std::size_t NumberLength(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  const std::string_view rest = s.substr(i);
  if (StartsWithWord(rest, "infinity")) return i + 8;
  if (StartsWithWord(rest, "inf")) return i + 3;
  if (StartsWithWord(rest, "nan")) {
    std::size_t n = i + 3;
    // nan(chars): letters, digits and '_' between the brackets.
    if (n < s.size() && s[n] == '(') {
      std::size_t k = n + 1;
      while (k < s.size() && (std::isalnum(static_cast<unsigned char>(s[k])) || s[k] == '_')) ++k;
      if (k < s.size() && s[k] == ')') n = k + 1;
    }
    return n;
  }
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t k = i + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    if (k < s.size() && IsDigit(s[k])) {
      while (k < s.size() && IsDigit(s[k])) ++k;
      i = k;
    }
  }
  return i;
}

template <typename T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
  const std::string_view s(first, static_cast<std::size_t>(last - first));
  const std::size_t n = NumberLength(s);
  if (n == 0) return {first, std::errc::invalid_argument};
  // strtod reads just the span found above (it would take more: space, '+', hexadecimal), in
  // the "C" locale's decimal point, which is the only one this program sets.
  const std::string text(s.substr(0, n));
  errno = 0;
  char* end = nullptr;
  const T read = [&] {
    if constexpr (sizeof(T) == sizeof(float))
      return std::strtof(text.c_str(), &end);
    else
      return std::strtod(text.c_str(), &end);
  }();
  if (end != text.c_str() + text.size()) return {first, std::errc::invalid_argument};
  if (errno == ERANGE) return {first + n, std::errc::result_out_of_range};
  value = read;
  return {first + n, std::errc()};
}

}  // namespace

std::from_chars_result ReadFloatChars(const char* first, const char* last, double& value) {
  return Read(first, last, value);
}

std::from_chars_result ReadFloatChars(const char* first, const char* last, float& value) {
  return Read(first, last, value);
}

}  // namespace eng
