/*
 * Turns three environment texts into the settings of a randomised test run. Each text is parsed by
 * itself over a struct that starts at the defaults, so a bad value adds a warning and leaves the
 * other settings alone. Null and empty texts both count as not set and give no warning.
 */
#include "support/transition_settings.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/core/text_escape.h"

namespace tripile::testing {
namespace {

// The run's own generator takes 32 bits of the seed: a wider one would replay a narrower one.
constexpr std::uint64_t kMostSeed = std::numeric_limits<std::uint32_t>::max();

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Decimal digits only: no sign, no spaces inside, nothing after.
std::optional<std::uint64_t> WholeNumber(std::string_view s, std::uint64_t most) {
  s = Trimmed(s);
  if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
  std::uint64_t n = 0;
  const auto [at, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  // from_chars stops at the first character that is not a digit, so "12x" parses as 12 but ends
  // short of the text and is refused. A number too big for 64 bits comes back as an error instead
  // of wrapping.
  if (error != std::errc() || at != s.data() + s.size() || n > most) return std::nullopt;
  return n;
}

std::string Quoted(const char* text) { return "\"" + eng::EscapeText(text, 40) + "\""; }

}  // namespace

TransitionSettings ReadTransitionSettings(const char* seeds, const char* steps, const char* trace) {
  TransitionSettings s;
  if (seeds && *seeds) {
    const std::string_view text = seeds;
    // The first dash splits the text: "5-9" gives 5 and 9, and "7" alone gives 7 for both ends.
    // "1-2-3" fails because "2-3" is not a number, and "-5" because its first half is empty.
    const std::size_t dash = text.find('-');
    const auto first = WholeNumber(text.substr(0, dash), kMostSeed);
    const auto last =
        dash == std::string_view::npos ? first : WholeNumber(text.substr(dash + 1), kMostSeed);
    // Both ends are checked before either is stored, so "9-5" keeps the whole default range, which
    // the warning can then print.
    if (first && last && *first <= *last) {
      s.firstSeed = *first;
      s.lastSeed = *last;
    } else {
      s.warnings.push_back("TRIPILE_TRANSITION_SEEDS=" + Quoted(seeds) +
                           " is not FIRST-LAST (whole numbers from 0 to " +
                           std::to_string(kMostSeed) + ", FIRST no greater than LAST); running " +
                           std::to_string(s.firstSeed) + "-" + std::to_string(s.lastSeed));
    }
  }
  if (steps && *steps) {
    const auto n = WholeNumber(steps, TransitionSettings::kMostSteps);
    // WholeNumber lets 0 through, so it is refused here. The upper limit of 100000 keeps the cast
    // to int in range.
    if (n && *n > 0) {
      s.steps = static_cast<int>(*n);
    } else {
      s.warnings.push_back("TRIPILE_TRANSITION_STEPS=" + Quoted(steps) +
                           " is not a whole number from 1 to " +
                           std::to_string(TransitionSettings::kMostSteps) + "; running " +
                           std::to_string(s.steps) + " steps");
    }
  }
  if (trace && *trace) {
    const std::string_view t = Trimmed(trace);
    if (t == "1") {
      // "0" matches neither branch: trace is already false and no warning is due.
      s.trace = true;
    } else if (t != "0") {
      s.warnings.push_back("TRIPILE_TRANSITION_TRACE=" + Quoted(trace) +
                           " is neither 0 nor 1; no trace is printed");
    }
  }
  return s;
}

TransitionSettings TransitionSettingsFromEnvironment() {
  return ReadTransitionSettings(std::getenv("TRIPILE_TRANSITION_SEEDS"),
                                std::getenv("TRIPILE_TRANSITION_STEPS"),
                                std::getenv("TRIPILE_TRANSITION_TRACE"));
}

}  // namespace tripile::testing
