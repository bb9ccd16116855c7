#include "game/play/sheet/sheet_processor.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <numeric>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/text_escape.h"

namespace tripile {

namespace {

// The white space an integer may carry around it, and what a type cell is trimmed of.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

constexpr char kQuote = '"';
constexpr char kSeparators[] = {SheetProcessor::kCellSeparator, SheetProcessor::kLineSeparator,
                                '\0'};

// The sheet's lines and cells as CSV reads them (the form a spreadsheet exports): a cell that
// starts with a quote runs to the closing quote, commas and line breaks inside it included, and
// a doubled quote inside it is one quote; text after the closing quote belongs to the cell too.
// A quote anywhere else is an ordinary character, and a quote never closed takes the rest of the
// text. Empty pieces are kept: "a,,b" has three cells, "" one line of one cell, and a text that
// ends in a line break ends in an empty line. Cells point into the text, or into `unquoted` for
// those whose quotes had to be taken out.
struct CsvLines {
  std::vector<std::vector<std::string_view>> lines;
  std::deque<std::string> unquoted;
};

// Reads one quoted cell from `text` at `pos` (on its opening quote) up to the separator after
// it; returns its text, kept in `unquoted` when it is not one piece of the input.
std::string_view ReadQuotedCell(std::string_view text, std::size_t& pos,
                                std::deque<std::string>& unquoted) {
  ++pos;  // the opening quote
  std::string_view piece;
  std::string joined;
  bool onePiece = true;
  for (;;) {
    const std::size_t quote = text.find(kQuote, pos);
    if (quote == std::string_view::npos) {  // never closed: the rest of the text
      piece = text.substr(pos);
      pos = text.size();
      break;
    }
    if (quote + 1 < text.size() && text[quote + 1] == kQuote) {  // a doubled quote
      onePiece = false;
      joined.append(text.substr(pos, quote + 1 - pos));
      pos = quote + 2;
      continue;
    }
    piece = text.substr(pos, quote - pos);
    pos = quote + 1;
    break;
  }
  const std::size_t end = std::min(text.find_first_of(kSeparators, pos), text.size());
  const std::string_view after = text.substr(pos, end - pos);
  pos = end;
  if (onePiece && after.empty()) return piece;
  joined.append(piece);
  joined.append(after);
  return unquoted.emplace_back(std::move(joined));
}

CsvLines ReadCsv(std::string_view text) {
  CsvLines out;
  std::vector<std::string_view> line;
  std::size_t pos = 0;
  for (;;) {
    std::string_view cell;
    if (pos < text.size() && text[pos] == kQuote) {
      cell = ReadQuotedCell(text, pos, out.unquoted);
    } else {
      const std::size_t end = std::min(text.find_first_of(kSeparators, pos), text.size());
      cell = text.substr(pos, end - pos);
      pos = end;
    }
    line.push_back(cell);
    if (pos < text.size() && text[pos] == SheetProcessor::kCellSeparator) {
      ++pos;
      continue;
    }
    out.lines.push_back(std::move(line));
    line.clear();
    if (pos >= text.size()) return out;
    ++pos;  // the line separator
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

std::size_t SheetProcessor::CountLines(std::string_view csv) { return ReadCsv(csv).lines.size(); }

bool SheetProcessor::IsSheet(std::string_view csv) {
  return CountLines(csv) > static_cast<std::size_t>(kFirstDataLine);
}

int SheetProcessor::ParseInt(std::string_view text) { return TryParseInt(text).value_or(0); }

std::vector<Level> SheetProcessor::ParseLevels(std::string_view csv, SheetReport* report) const {
  SheetReport unused;
  SheetReport& r = report ? *report : unused;
  r = SheetReport{};
  std::vector<Level> levels;
  CsvLines read = ReadCsv(csv);
  if (read.lines.size() <= static_cast<std::size_t>(kFirstDataLine)) return levels;
  // The header lines are not read; `read` keeps the cells whose quotes were taken out.
  auto& rows = read.lines;
  rows.erase(rows.begin(), rows.begin() + kFirstDataLine);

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
                                         eng::EscapeAndShorten(amountText));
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
