/*
 * Turns a message into one escaped line and hands it to a single spdlog logger, whose sink list
 * starts with the stderr sink and may grow file sinks behind it. Write goes through the logger and
 * so reaches the whole list; WriteToFiles walks the list itself from index 1. Both copy the line
 * to the innermost live Capture before any sink sees it.
 */
#include "engine/core/log.h"

#include <memory>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/core/text_escape.h"

namespace eng::log {
namespace {

Capture* g_capture = nullptr;  // innermost live capture; tests only

// The console sink is always the first; file sinks follow it.
std::shared_ptr<spdlog::logger>& Logger() {
  // Built on first use, so a line can be logged before main without depending on the order of
  // static initialisation.
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto l = std::make_shared<spdlog::logger>("tripile", sink);
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(spdlog::level::info);
    // Every line is flushed as it is written, so a run that is killed or crashes leaves its
    // whole log up to that moment. A run logs a few lines a level: the cost does not show.
    l->flush_on(spdlog::level::info);
    return l;
  }();
  return logger;
}

bool g_console = true;

spdlog::level::level_enum ToSpdlog(Level level) {
  return level == Level::Info      ? spdlog::level::info
         : level == Level::Warning ? spdlog::level::warn
                                   : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view text) {
  const std::string line = EscapeText(text);
  if (g_capture) g_capture->lines_.push_back({level, line});
  auto& l = Logger();
  // With the console off and no file sink the line has nowhere to go; the capture above already
  // has it.
  if (!g_console && l->sinks().size() <= 1) return;
  // The line goes in as an argument, not as the format string, so braces in it print as they
  // stand.
  l->log(ToSpdlog(level), "{}", line);
}

void WriteToFiles(Level level, std::string_view text) {
  const std::string line = EscapeText(text);
  if (g_capture) g_capture->lines_.push_back({level, line});
  auto& sinks = Logger()->sinks();
  const auto lvl = ToSpdlog(level);
  // Feeding the sinks directly bypasses the logger's flush_on, hence the explicit flush after each
  // one.
  const spdlog::details::log_msg msg(Logger()->name(), lvl, line);
  for (std::size_t i = 1; i < sinks.size(); ++i) {
    sinks[i]->log(msg);
    sinks[i]->flush();
  }
}

bool AddFileSink(const std::string& path, std::size_t maxBytes, std::size_t oldFiles) {
  try {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, oldFiles);
    sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    // Reached only if the file opened: the sink's constructor throws otherwise, and the list stays
    // as it was.
    Logger()->sinks().push_back(sink);
    return true;
  } catch (const spdlog::spdlog_ex& e) {
    Write(Level::Warning, fmt::format("Cannot open the log file {}: {}", path, e.what()));
    return false;
  }
}

void RemoveFileSinks() {
  auto& sinks = Logger()->sinks();
  Logger()->flush();
  if (sinks.size() > 1) sinks.erase(sinks.begin() + 1, sinks.end());
}

void Flush() { Logger()->flush(); }

void SetConsoleEnabled(bool enabled) {
  g_console = enabled;
  auto& sinks = Logger()->sinks();
  // Only the front sink's level changes, so file sinks go on recording while the console is off.
  if (!sinks.empty()) sinks.front()->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

// Captures nest as a stack through previous_, so they must be destroyed in the reverse order of
// their creation.
Capture::Capture() : previous_(g_capture) { g_capture = this; }
Capture::~Capture() { g_capture = previous_; }

bool Capture::Contains(Level level, std::string_view text) const {
  for (const auto& l : lines_)
    if (l.level == level && l.text == text) return true;
  return false;
}

bool Capture::ContainsSubstring(Level level, std::string_view text) const {
  for (const auto& l : lines_)
    if (l.level == level && l.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace eng::log
