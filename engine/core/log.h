#pragma once
// The engine log: info, warning and error lines. Backed by spdlog; tests can capture the lines
// to check that a fault was reported.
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

// Adds a log file (the data folder's tripile.log) beside the console.
void AddFileSink(const std::string& path);
// Console lines go to stderr so that stdout stays free for the machine-readable report lines.
void SetConsoleEnabled(bool enabled);
// Writes out whatever the sinks still hold (before a process leaves without tearing down).
void Flush();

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
  std::vector<Line> lines_;
  Capture* previous_;
};

}  // namespace eng::log
