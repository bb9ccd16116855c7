#pragma once
// Reads the level sheet's CSV text. Lines 0 and 1 are headers; from line 2 on, every line holds
// one object type per level: level k takes its type from column 3k and its amount from column
// 3k+1, and column 3k+2 is a spacer. The first column group with nothing in it ends the list.
// Lines and cells are read as CSV reads them: a quoted cell may hold commas, line breaks and
// doubled quotes ("Apple, red" is one cell, "say ""hi""" reads say "hi").
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "content/level.h"

namespace tripile {

// What a parse found wrong, counted rather than told cell by cell, so that a sheet of garbage
// costs a few log lines and not one per cell.
struct SheetReport {
  int wholeAmounts = 0;  // amount cells holding a whole number; none at all: not a level sheet
  int badAmounts = 0;    // amount cells with text that is not a whole number (they read as 0)
  std::string firstBadAmount;  // where the first one is and what it holds, escaped and cut short
  int untyped = 0;             // entries with an amount and no type
  std::string firstUntyped;    // where the first one is
};

class SheetProcessor : public eng::Behaviour {
 public:
  static constexpr char kCellSeparator = ',';
  static constexpr char kLineSeparator = '\n';
  static constexpr int kFirstDataLine = 2;
  static constexpr int kTypeColumnOffset = 0;
  static constexpr int kAmountColumnOffset = 1;
  static constexpr int kColumnGroupWidth = 3;

  // The levels of the sheet; empty when the text has fewer than three lines, which is not a
  // sheet at all (see IsSheet). Type and amount cells are trimmed of Unicode white space
  // (spreadsheet exports pad cells with no-break spaces). What was wrong goes to `report`.
  std::vector<Level> ParseLevels(std::string_view csv, SheetReport* report = nullptr) const;
  // Whether the text has the header lines and at least one data line.
  static bool IsSheet(std::string_view csv);
  // How many lines the text has as CSV reads it (a line break inside quotes does not end one).
  static std::size_t CountLines(std::string_view csv);
  // An integer with optional surrounding white space and sign, decimal digits only; anything
  // else (decimals, thousands separators, out of the 32-bit range) reads as 0.
  static int ParseInt(std::string_view text);
};

}  // namespace tripile
