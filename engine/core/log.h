#pragma once
// The engine log: info, warning and error lines. Backed by spdlog; tests can capture the lines
// to check that a fault was reported. Every line is escaped on its way in (EscapeText), so text
// from outside that a message quotes cannot put control bytes or broken UTF-8 into a terminal
// or into the log file.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace eng::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <typename... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
  Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args) {
  Write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
  Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

// A log file keeps at most this many bytes; when a line would pass it, tripile.log becomes
// tripile.1.log, the older ones move up one, and the oldest beyond kOldLogFiles is dropped: at
// most three files of a megabyte each.
inline constexpr std::size_t kLogFileBytes = 1024 * 1024;
inline constexpr std::size_t kOldLogFiles = 2;

// Adds a rotating log file (the data folder's tripile.log) beside the console; lines are
// appended to what an earlier run left. False, with a warning on the console, when the file
// cannot be opened.
bool AddFileSink(const std::string& path, std::size_t maxBytes = kLogFileBytes,
                 std::size_t oldFiles = kOldLogFiles);
// A line for the log files only: the marks of a run (its start, its end) that the console, where
// the player typed the command, does not need to repeat.
void WriteToFiles(Level level, std::string_view text);
// Closes every log file (tests, and a run that changes its data folder).
void RemoveFileSinks();
// Writes what is buffered to the files now. Every line is flushed as it is written already; this
// is for the moments that must not depend on it (the process leaving).
void Flush();
// Console lines go to stderr so that stdout stays free for the machine-readable report lines.
void SetConsoleEnabled(bool enabled);

struct Line {
  Level level;
  std::string text;
};

// Records every line written while it lives; used by tests.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::vector<Line>& Lines() const { return lines_; }
  bool Contains(Level level, std::string_view text) const;
  bool ContainsSubstring(Level level, std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  friend void Write(Level, std::string_view);
  friend void WriteToFiles(Level, std::string_view);
  std::vector<Line> lines_;
  Capture* previous_;
};

}  // namespace eng::log
