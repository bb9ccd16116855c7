/*
 * Turns the text of a script into a list of steps, line by line. Each line is cut into words, the
 * first word picks a branch, and the rest are checked there before they go into a step that
 * carries its line number. The first bad line ends the parse with an error and no steps, so a
 * caller gets either the whole script or none of it. Names, such as a key's, stay text in the step
 * and are looked up again when it is played.
 */
#include "game/autoplay/script.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/core/text_escape.h"

namespace tripile {
namespace {

// Blanks are spaces, tabs and carriage returns, so a file with "\r\n" line ends reads the same.
// There is no quoting, which is why an argument can never hold a space.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    // After trailing blanks i and j both stand at the end of the line. Without this test an empty
    // word would be added, and the parser's look at w[0][0] relies on words having at least one
    // character.
    if (j > i) out.emplace_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// Reads a word as a number only if all of it is one: "2.5s" stops at the "s" and is refused.
// from_chars does not depend on the locale and takes no leading "+".
std::optional<double> Number(const std::string& s) {
  double v = 0.0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  // from_chars also reads "inf" and "nan". A nan would slip through the range tests below, since
  // every comparison with it is false.
  if (ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A word of the file as a message quotes it: escaped and cut short, so a message never carries
// raw bytes or a huge word from the file.
std::string Shown(std::string_view s) { return eng::EscapeAndShorten(s); }

}  // namespace

// Case matters: "enter" is no key. The parser uses this to check a name and RunScript to get the
// key to press.
std::optional<eng::Key> ScriptKey(std::string_view name) {
  if (name == "F12") return eng::Key::F12;
  if (name == "Enter") return eng::Key::Enter;
  if (name == "Escape") return eng::Key::Escape;
  if (name == "Backspace") return eng::Key::Backspace;
  return std::nullopt;
}

ParsedScript ParseScript(std::string_view text) {
  ParsedScript out;
  int lineNo = 0;
  std::size_t pos = 0;
  // Drops the steps read so far, so an error never comes with half a script. It returns a copy of
  // the result for a branch to return at once; needArgs ignores that copy and its callers return
  // `out` themselves.
  auto fail = [&](const std::string& what) {
    out.steps.clear();
    out.error = "script line " + std::to_string(lineNo) + ": " + what;
    return out;
  };
  // The test is <= so that text ending in a newline gives one last empty line, which is skipped.
  // For "quit\n" pos goes 0, 5, 6 and the loop ends. Empty text reads as one blank line: no steps
  // and no error.
  while (pos <= text.size()) {
    const std::size_t nl = text.find('\n', pos);
    const std::string_view line =
        text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    const std::vector<std::string> w = Words(line);
    // The test is on the first word, so an indented "#" line is skipped too. A "#" after a step is
    // an ordinary word: "quit # note" fails for having two arguments.
    if (w.empty() || w[0][0] == '#') continue;
    ScriptStep step;
    step.line = lineNo;
    const std::string& verb = w[0];
    const std::size_t args = w.size() - 1;
    // The count must match exactly, and each branch calls this before it touches w[1] and beyond.
    auto needArgs = [&](std::size_t n, const char* usage) -> bool {
      if (args == n) return true;
      fail(std::string("expected \"") + usage + "\"");
      return false;
    };
    if (verb == "tap") {
      if (!needArgs(2, "tap X Y")) return out;
      const auto x = Number(w[1]), y = Number(w[2]);
      if (!x || !y || *x < 0.0 || *x > 1.0 || *y < 0.0 || *y > 1.0)
        return fail("tap takes two screen fractions from 0 to 1, got \"" + Shown(w[1]) + " " +
                    Shown(w[2]) + "\"");
      step.kind = ScriptStep::Kind::Tap;
      step.x = static_cast<float>(*x);
      step.y = static_cast<float>(*y);
    } else if (verb == "drag" || verb == "wheel") {
      const bool drag = verb == "drag";
      if (!needArgs(drag ? 4 : 3, drag ? "drag X1 Y1 X2 Y2" : "wheel X Y NOTCHES")) return out;
      // Both verbs begin with screen fractions, four for a drag and two for a wheel. The wheel's
      // third argument has its own range and is read apart, below.
      const std::size_t points = drag ? 4 : 2;
      std::vector<double> v;
      for (std::size_t i = 1; i <= points; ++i) {
        const auto n = Number(w[i]);
        if (!n || *n < 0.0 || *n > 1.0)
          return fail(verb + " takes screen fractions from 0 to 1, got \"" + Shown(w[i]) + "\"");
        v.push_back(*n);
      }
      step.x = static_cast<float>(v[0]);
      step.y = static_cast<float>(v[1]);
      if (drag) {
        step.kind = ScriptStep::Kind::Drag;
        step.x2 = static_cast<float>(v[2]);
        step.y2 = static_cast<float>(v[3]);
      } else {
        const auto n = Number(w[3]);
        if (!n || *n < -100.0 || *n > 100.0)
          return fail("wheel takes a number of notches from -100 to 100, got \"" + Shown(w[3]) +
                      "\"");
        step.kind = ScriptStep::Kind::Wheel;
        step.notches = static_cast<float>(*n);
      }
    } else if (verb == "press") {
      if (!needArgs(1, "press ID")) return out;
      step.kind = ScriptStep::Kind::Press;
      step.argument = w[1];
    } else if (verb == "type") {
      if (!needArgs(1, "type TEXT")) return out;
      step.kind = ScriptStep::Kind::Type;
      step.argument = w[1];
    } else if (verb == "key") {
      if (!needArgs(1, "key NAME")) return out;
      // Checked here although the step keeps only the name, so a misspelt key is reported before
      // any step is played.
      if (!ScriptKey(w[1]))
        return fail("key takes F12, Enter, Escape or Backspace, got \"" + Shown(w[1]) + "\"");
      step.kind = ScriptStep::Kind::Key;
      step.argument = w[1];
    } else if (verb == "wait" || verb == "background") {
      if (!needArgs(1, verb == "wait" ? "wait SECONDS" : "background SECONDS")) return out;
      const auto s = Number(w[1]);
      // This bound serves both verbs; wait has a tighter one next. "background 100000" passes,
      // while "wait 86400" passes and "wait 86401" is refused.
      if (!s || *s < 0.0 || *s > 1e9)
        return fail(verb + " takes a number of seconds from 0 up, got \"" + Shown(w[1]) + "\"");
      if (verb == "wait" && *s > kLongestWaitSeconds)
        return fail("wait takes at most " + std::to_string(kLongestWaitSeconds) +
                    " seconds (a day of game time), got \"" + Shown(w[1]) + "\"");
      step.kind = verb == "wait" ? ScriptStep::Kind::Wait : ScriptStep::Kind::Background;
      step.seconds = *s;
    } else if (verb == "screenshot") {
      if (!needArgs(1, "screenshot FILE")) return out;
      step.kind = ScriptStep::Kind::Screenshot;
      step.argument = w[1];
    } else if (verb == "report" || verb == "ui" || verb == "quit") {
      // These verbs take no arguments, so the verb itself is the usage text.
      if (!needArgs(0, verb.c_str())) return out;
      step.kind = verb == "report" ? ScriptStep::Kind::Report
                  : verb == "ui"   ? ScriptStep::Kind::Ui
                                   : ScriptStep::Kind::Quit;
    } else {
      return fail("unknown step \"" + Shown(verb) +
                  "\" (steps: tap, drag, wheel, press, type, key, wait, background, screenshot, "
                  "report, ui, "
                  "quit)");
    }
    // Reached only when the line passed all its checks; every failure above has already returned.
    out.steps.push_back(std::move(step));
  }
  return out;
}

}  // namespace tripile
