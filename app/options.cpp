/*
 * Turns the raw arguments into an Options value that a run can use, or into a text to print and an
 * exit code. ParseCommandLine works in two stages: CLI11 first sorts the arguments, writing flags,
 * file names and ids straight into Options and the other values into local strings. The second
 * stage converts and checks those strings through the small parsers and the Checker. The later
 * checks still run after one has failed, but the first message is the one reported. The data
 * folder and sheet host get their defaults after parsing, once it is known whether they were
 * given.
 */
#include "app/options.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/text_escape.h"
#include "game/play/sheet/cvs_loader.h"
#include "game/shell/translate_ui.h"

#ifndef TRIPILE_VERSION
// Used when the build defines no version; --version then prints "tripile unknown".
#define TRIPILE_VERSION "unknown"
#endif

namespace tripile::app {
namespace {

// The value as the message quotes it: escaped, and cut short when it is long (a value may be a
// file name, so the long form).
std::string Quoted(std::string_view value) {
  // The quotes are added after the shortening, so even a value cut short has its closing quote.
  return "\"" + eng::EscapeAndShorten(value, eng::kLongQuote) + "\"";
}

// A whole number in decimal digits, with a sign only in front, nothing else around it.
template <typename T>
std::optional<T> WholeNumber(std::string_view text) {
  // std::from_chars takes a leading minus for signed types but no plus, so one plus is dropped by
  // hand. What follows must not be another sign: "+5" gives 5, while "++5", "+-5" and a lone "+"
  // give nothing.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Success alone is not enough: for "12abc" from_chars reads 12 and stops at the "a", so the end
  // must also be the end of the text. A number too large for T comes back as an error in ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Follows the sign rules of WholeNumber, but also takes fractions and exponents, such as "0.5" or
// "1e3".
std::optional<double> Number(std::string_view text) {
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reads "inf" and "nan" as valid doubles, so they are turned away here; a NaN would
  // also pass range tests written as "less than" or "greater than".
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// Why a file cannot be written there, or empty when it can. Opening for appending leaves a file
// that is already there as it is; one made just for the test is removed again.
std::string CannotWrite(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return "it is a folder";
  // Must be asked before the fopen below, which creates a missing file; afterwards a new file
  // could not be told from an old one.
  const bool existed = std::filesystem::exists(path, ec);
  // Cleared so that an error left by an earlier call is not reported as the reason; if fopen fails
  // without setting errno, the general text is used.
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return errno ? std::strerror(errno) : "it cannot be opened";
  std::fclose(f);
  if (!existed) std::filesystem::remove(path, ec);
  return {};
}

// The checks of the option values, each turning the text given into the option's value or into
// the one message naming the option and what it expects.
struct Checker {
  // Empty as long as no check has failed; ParseCommandLine decides by it at the end.
  std::string error;

  // Keeps the first message and drops later ones. It returns false so that a check can fail and
  // return in one statement.
  bool Fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }

  // Both bounds are included. The text is read as long long, so the range test sees the real value
  // before it is narrowed to int: 3000000000 is refused rather than wrapped. On failure `out`
  // keeps what it held, which for the width and height is their default.
  bool Int(const char* name, const std::string& text, int lo, int hi, const char* what, int& out) {
    const auto v = WholeNumber<long long>(text);
    if (!v || *v < lo || *v > hi)
      return Fail(fmt::format("{}: expects {}, a whole number from {} to {}; {} is not one", name,
                              what, lo, hi, Quoted(text)));
    out = static_cast<int>(*v);
    return true;
  }
};

}  // namespace

std::string VersionText() { return std::string("tripile ") + TRIPILE_VERSION; }

// The two variables come in as arguments, so the choice depends on nothing else; either may be
// null. With "/data" the result is "/data/tripile"; with "data" or null, home decides. If home is
// null or empty too, the folder is ".tripile" under the working directory.
std::string DataDirFrom(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/tripile";
  if (home && *home) return std::string(home) + "/.local/share/tripile";
  return ".tripile";
}

std::string DefaultDataDir() {
  return DataDirFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

// A result starts with run false and exitCode 0, so each early return below is an exit without a
// run. The help and version returns leave the code at 0, and the error returns set it to 2.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine result;
  Options& o = result.options;
  CLI::App cli{"Tripile: tap the objects of the pile into the bar, three of a kind clear."};
  cli.set_version_flag("--version", VersionText(), "Print the version and exit");
  // An option given twice takes its last value, as shells and scripts that append options expect.
  cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // Every value is taken as text and checked below, so that a bad one gets a message of ours.
  std::string level, seconds, seed, levels, width, height, now, lang, adFill, pace;
  // CLI11 keeps a reference to the variable and fills it during cli.parse, so these strings must
  // live until then and are still empty here.
  cli.add_option("--level", level, "Play this level index (0-based), past the first-game flow")
      ->type_name("N");
  cli.add_flag("--headless", o.headless, "Run without a window, sound or GL");
  cli.add_option("--seconds", seconds, "Seconds of game time to run (headless, screenshot)")
      ->type_name("S");
  cli.add_flag("--report", o.report, "Print one JSON line about the field at the end");
  cli.add_option("--screenshot", o.screenshot, "Render offscreen and write this PNG, then exit")
      ->type_name("FILE");
  cli.add_option("--photo", o.photo,
                 "Render every object type in a grid offscreen, write this PNG, then exit")
      ->type_name("FILE");
  cli.add_option("--script", o.script,
                 "Run the player steps of this file (tap X Y, press ID, type TEXT, key NAME, "
                 "wait S, background S, screenshot FILE, report, ui, quit), headless")
      ->type_name("FILE");
  cli.add_option("--now", now,
                 "Start the device clock at this local time (ISO 8601, e.g. 2026-03-07T09:30); "
                 "in tool runs it moves with game time")
      ->type_name("TIME");
  cli.add_option("--lang", lang,
                 "Language of the texts: en, fr, it, de, es, pt, ru or uk "
                 "(default: the system's)")
      ->type_name("CODE");
  cli.add_option("--ad-fill", adFill,
                 "How often an ad is ready: always, never, or a rate from 0 to 1 (default 0.8)")
      ->type_name("F");
  cli.add_flag("--exit-after-first-frame", o.exitAfterFirstFrame,
               "Exit right after the first frame is shown (start-up timing)");
  // The option's pointer is kept so that its count can be asked after parsing.
  auto* dataDir = cli.add_option("--data-dir", o.dataDir,
                                 "Folder of the store, analytics and log (default $XDG_DATA_HOME/"
                                 "tripile, else ~/.local/share/tripile)")
                      ->type_name("DIR");
  cli.add_option("--seed", seed, "Seed of the game's random numbers, for repeatable runs")
      ->type_name("N");
  // default_str sets just the text shown in the help; the value itself is filled in further down
  // when the option is absent.
  auto* host = cli.add_option("--sheet-host", o.sheetHost,
                              "Scheme and host of the level sheet's export endpoint")
                   ->type_name("URL")
                   ->default_str(std::string(CVSLoader::kDefaultHost));
  cli.add_option("--sheet-id", o.sheetId,
                 "Spreadsheet id of the level sheet (none: built-in levels)")
      ->type_name("ID");
  cli.add_option("--sheet-gid", o.sheetGid, "Tab id of the level sheet")->type_name("ID");
  cli.add_flag("--autoplay", o.autoplay,
               "Let the autoplayer play (with --headless or --screenshot)");
  cli.add_flag("--boosters", o.boosters,
               "Let the autoplayer spend boosters as a sensible player does (it always completes "
               "the booster introductions)");
  cli.add_option("--pace", pace,
                 "How fast the autoplayer taps: fast (default) or human (a person's reaction "
                 "and pointing times, and a few taps a person would regret)")
      ->type_name("PACE");
  cli.add_option("--levels", levels, "Levels the autoplayer plays, as A-B or A (default 0-49)")
      ->type_name("A-B");
  cli.add_flag("--dev", o.dev,
               "Open the testers' panel at start (level jump, coins, boosters, a life, no ads); "
               "F12 opens and closes it, and only with this option");
  cli.add_option("--width", width, "Window width in pixels (default 540)")->type_name("W");
  cli.add_option("--height", height, "Window height in pixels (default 960)")->type_name("H");

  // CLI11 reports help, version and mistakes by throwing. Each of the three specific types derives
  // from ParseError, so their handlers must stand before the general one.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    result.out = cli.help();
    return result;
  } catch (const CLI::CallForVersion&) {
    result.out = VersionText() + "\n";
    return result;
  } catch (const CLI::ArgumentMismatch& e) {
    // CLI11 says "--level: 1 required N missing"; the option and its value's name are kept.
    const std::string what = e.what();
    // For "--level: 1 required N missing" the colon is at 7, " required " at 10 and " missing" at
    // 21. The name is then the first 7 characters, and the value's name is the one character from
    // 20, giving "--level: expects a value (N); none was given".
    const auto colon = what.find(':');
    const auto required = what.find(" required ");
    const auto missing = what.rfind(" missing");
    result.exitCode = 2;
    // Wording that does not fit this pattern falls through to CLI11's own message.
    if (colon != std::string::npos && required != std::string::npos &&
        missing != std::string::npos && required < missing) {
      const std::size_t from = required + std::strlen(" required ");
      result.error = fmt::format("{}: expects a value ({}); none was given",
                                 eng::EscapeAndShorten(what.substr(0, colon), eng::kLongQuote),
                                 eng::EscapeAndShorten(what.substr(from, missing - from)));
    } else {
      result.error =
          eng::EscapeAndShorten(what, eng::kLongQuote) + "\nRun with --help for the options.";
    }
    return result;
  } catch (const CLI::ParseError& e) {
    // CLI11's message quotes what was typed, which may be anything and of any length.
    result.exitCode = 2;
    result.error =
        eng::EscapeAndShorten(e.what(), eng::kLongQuote) + "\nRun with --help for the options.";
    return result;
  }

  Checker check;
  // The count tells an option given with an empty value from one left out, so an empty level is
  // refused instead of being ignored.
  if (cli.count("--level")) {
    int n = 0;
    // Read into a plain int first, so that o.level stays unset when the check fails.
    if (check.Int("--level", level, 0, kMaxLevel, "a level index", n)) o.level = n;
  }
  if (cli.count("--seconds")) {
    const auto v = Number(seconds);
    if (!v || *v < 0.0 || *v > 86400.0)
      check.Fail(
          fmt::format("--seconds: expects seconds of game time, a number from 0 to 86400; "
                      "{} is not one",
                      Quoted(seconds)));
    else
      o.seconds = *v;
  }
  if (cli.count("--seed")) {
    // A minus sign would wrap around to a huge seed: refused rather than taken silently.
    const auto v = seed.starts_with('-') ? std::nullopt : WholeNumber<std::uint64_t>(seed);
    if (!v)
      check.Fail(fmt::format("--seed: expects a whole number from 0 to {}; {} is not one",
                             std::numeric_limits<std::uint64_t>::max(), Quoted(seed)));
    else
      o.seed = *v;
  }
  if (cli.count("--width")) check.Int("--width", width, 64, 8192, "a width in pixels", o.width);
  if (cli.count("--height"))
    check.Int("--height", height, 64, 8192, "a height in pixels", o.height);
  if (cli.count("--levels")) {
    // "5-12" splits at 1 into "5" and "12". "7" has no dash, so substr takes the whole text and
    // both ends are 7. "-3" leaves an empty first part, which is refused.
    const auto dash = levels.find('-');
    const auto first = WholeNumber<int>(std::string_view(levels).substr(0, dash));
    const auto last = dash == std::string::npos
                          ? first
                          : WholeNumber<int>(std::string_view(levels).substr(dash + 1));
    // The empty results are ruled out before the values are read. As A <= B is required, testing B
    // against the limit covers A too.
    if (!first || !last || *first < 0 || *last < *first || *last > kMaxLevel) {
      check.Fail(
          fmt::format("--levels: expects A-B or A, level indices with 0 <= A <= B (for "
                      "example 0-49); {} is not that",
                      Quoted(levels)));
    } else {
      o.firstLevel = *first;
      o.lastLevel = *last;
    }
  }
  if (cli.count("--pace")) {
    if (pace == "human" || pace == "fast")
      o.humanPace = pace == "human";
    else
      check.Fail(fmt::format("--pace: expects fast or human; {} is not one", Quoted(pace)));
  }
  // Recorded before the default is filled in: tool runs look at this flag, not at dataDir, to
  // decide whether to lock the folder and log there.
  o.dataDirGiven = dataDir->count() > 0;
  if (o.dataDirGiven) {
    std::error_code ec;
    // A folder that does not exist yet is accepted; OpenLog creates it when the run starts.
    if (o.dataDir.empty())
      check.Fail(
          "--data-dir: expects a folder for the player's data; an empty name is not one "
          "(leave the option out for the default folder)");
    else if (std::filesystem::exists(o.dataDir, ec) && !std::filesystem::is_directory(o.dataDir))
      check.Fail(fmt::format("--data-dir: expects a folder for the player's data; {} is a file",
                             Quoted(o.dataDir)));
  } else {
    o.dataDir = DefaultDataDir();
  }
  if (host->count() > 0) {
    // The scheme is all that is checked here; whatever follows it passes.
    if (!o.sheetHost.starts_with("https://") && !o.sheetHost.starts_with("http://"))
      check.Fail(fmt::format("--sheet-host: expects a scheme and host such as {}; {} is not one",
                             CVSLoader::kDefaultHost, Quoted(o.sheetHost)));
  } else {
    o.sheetHost = std::string(CVSLoader::kDefaultHost);
  }
  // Each pair holds a pointer to the option's own string, so one loop serves both ids. It runs
  // whether or not they were given.
  for (const auto& [name, value] :
       {std::pair{"--sheet-id", &o.sheetId}, std::pair{"--sheet-gid", &o.sheetGid}}) {
    if (!eng::IsPrintableUtf8(*value))
      check.Fail(fmt::format("{}: expects an id of printable characters; {} is not one", name,
                             Quoted(*value)));
  }
  if (cli.count("--now")) {
    const eng::IsoParse p = eng::ParseIsoTime(now);
    if (p.moment)
      o.now = *p.moment;
    else
      check.Fail(fmt::format(
          "--now: expects a date and time such as 2026-03-07T09:30:00 (optionally with Z or an "
          "offset such as +01:00); {} is not one",
          Quoted(now)));
  }
  if (cli.count("--lang")) {
    std::string why;
    if (auto g = ParseLanguageOption(lang, why))
      o.language = *g;
    else
      check.Fail(fmt::format("--lang: expects one of en, fr, it, de, es, pt, ru, uk; {} is not one",
                             Quoted(lang)));
  }
  if (cli.count("--ad-fill")) {
    const eng::AdFillParse p = eng::ParseAdFill(adFill);
    // Tests whether there is a value, not its size, so a rate of 0 is accepted.
    if (p.fill)
      o.adFill = *p.fill;
    else
      check.Fail(fmt::format(
          "--ad-fill: expects always, never, or a rate from 0 to 1 such as 0.5; {} is not one",
          Quoted(adFill)));
  }
  if (cli.count("--script")) {
    std::error_code ec;
    // Tests the path alone; the file is read and its steps parsed later, in RunScript. With the
    // error_code form a path that cannot be examined counts as no regular file instead of
    // throwing.
    if (o.script.empty() || !std::filesystem::is_regular_file(o.script, ec))
      check.Fail(
          fmt::format("--script: expects a file of player steps; {} is not one", Quoted(o.script)));
  }
  // Just the empty name is caught here; a failed write is reported by RunPhoto once the picture is
  // drawn.
  if (cli.count("--photo") && o.photo.empty())
    check.Fail("--photo: expects the PNG file to write; an empty name is not one");
  if (cli.count("--screenshot")) {
    if (o.screenshot.empty()) {
      // Kept apart from the write test so that an empty name gets its own message. The write test
      // comes before any rendering, so a bad path is reported at once.
      check.Fail("--screenshot: expects the PNG file to write; an empty name is not one");
    } else if (const std::string why = CannotWrite(o.screenshot); !why.empty()) {
      check.Fail(
          fmt::format("--screenshot: expects a PNG file it can write; {} cannot be "
                      "written: {}",
                      Quoted(o.screenshot), why));
    }
  }

  // Options may be partly filled at this point; main returns on a false run before it uses them.
  if (!check.error.empty()) {
    result.exitCode = 2;
    result.error = check.error;
    return result;
  }
  // The one place that allows a run, reached after the parse and the checks have succeeded.
  result.run = true;
  return result;
}

}  // namespace tripile::app
