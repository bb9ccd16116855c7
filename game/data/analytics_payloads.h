#pragma once
// The payload records of the analytics events. Each turns into compact JSON with its members in
// field order, just before it is sent.
#include <string>

namespace tripile {

struct StartLevel {
  int level = 0;  // zero-based index of the level being built
  std::string ToJson() const;
};

struct LevelComplete {
  int level = 0;  // zero-based index of the level just won
  std::string ToJson() const;
};

struct LevelFailed {
  int level = 0;  // zero-based index of the level just failed
  std::string ToJson() const;
};

// Exactly one count is non-zero: the new use count of the booster just used.
struct BoosterUsed {
  int magnetCount = 0;
  int undoCount = 0;
  int mixCount = 0;
  int freezeCount = 0;
  std::string ToJson() const;
};

struct ItemPurchased {
  std::string item;  // the granted pack's object name
  std::string ToJson() const;
};

}  // namespace tripile
