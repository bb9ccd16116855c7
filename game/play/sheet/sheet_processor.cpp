#include "game/play/sheet/sheet_processor.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/text_escape.h"

namespace tripile {

namespace {

// Enough of a bad cell to find it in the sheet.
constexpr std::size_t kQuotedCellLength = 40;

// The white space an integer may carry around it, and what a type cell is trimmed of.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Splits at every separator, keeping empty pieces: "a,,b" has three cells, "" has one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) {
      parts.push_back(text);
      return parts;
    }
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
}

std::optional<int> TryParseInt(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > kLimit) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

bool SheetProcessor::IsSheet(std::string_view csv) {
  const auto separators = std::count(csv.begin(), csv.end(), kLineSeparator);
  return separators >= kFirstDataLine;
}

int SheetProcessor::ParseInt(std::string_view text) { return TryParseInt(text).value_or(0); }

std::vector<Level> SheetProcessor::ParseLevels(std::string_view csv, SheetReport* report) const {
  SheetReport unused;
  SheetReport& r = report ? *report : unused;
  r = SheetReport{};
  std::vector<Level> levels;
  if (!IsSheet(csv)) return levels;

  const auto lines = Split(csv, kLineSeparator);
  std::vector<std::vector<std::string_view>> rows;
  rows.reserve(lines.size() - kFirstDataLine);
  for (std::size_t i = kFirstDataLine; i < lines.size(); ++i)
    rows.push_back(Split(lines[i], kCellSeparator));

  // The first data line decides how many column groups are looked at.
  const std::size_t columns = rows.front().size();
  // A line too short for one group is too short for every later one, so lines leave this list
  // as the groups move right; that keeps a wide sheet linear in its size.
  std::vector<std::size_t> reaching(rows.size());
  std::iota(reaching.begin(), reaching.end(), std::size_t{0});

  for (std::size_t g = 0; g < columns; g += kColumnGroupWidth) {
    std::erase_if(reaching, [&](std::size_t r) { return rows[r].size() <= g; });
    Level level;
    for (const std::size_t row : reaching) {
      const auto& cells = rows[row];
      const std::string_view type = eng::TrimUnicodeSpace(cells[g + kTypeColumnOffset]);
      const std::size_t amountColumn = g + kAmountColumnOffset;
      const std::string_view amountText = eng::TrimUnicodeSpace(
          amountColumn < cells.size() ? cells[amountColumn] : std::string_view{});
      const std::optional<int> parsed = TryParseInt(amountText);
      const int amount = parsed.value_or(0);
      const std::size_t line = row + kFirstDataLine;
      const std::size_t levelNumber = g / kColumnGroupWidth;
      if (parsed) {
        ++r.wholeAmounts;
      } else if (!amountText.empty()) {
        if (r.badAmounts++ == 0)
          r.firstBadAmount = fmt::format("line {}, level {}: \"{}\"", line, levelNumber,
                                         eng::EscapeText(amountText, kQuotedCellLength));
      }
      if (type.empty() && amount == 0) continue;
      if (type.empty() && r.untyped++ == 0)
        r.firstUntyped = fmt::format("line {}, level {}", line, levelNumber);
      level.objects.push_back({std::string(type), amount});
    }
    if (level.objects.empty()) break;
    levels.push_back(std::move(level));
  }
  return levels;
}

}  // namespace tripile
