#include "engine/core/log.h"

#include <memory>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace eng::log {
namespace {

Capture* g_capture = nullptr;  // innermost live capture; tests only

std::shared_ptr<spdlog::logger>& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto l = std::make_shared<spdlog::logger>("tripile", sink);
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(spdlog::level::info);
    return l;
  }();
  return logger;
}

bool g_console = true;

}  // namespace

void Write(Level level, std::string_view text) {
  if (g_capture) g_capture->lines_.push_back({level, std::string(text)});
  auto& l = Logger();
  const auto lvl = level == Level::Info      ? spdlog::level::info
                   : level == Level::Warning ? spdlog::level::warn
                                             : spdlog::level::err;
  if (!g_console && l->sinks().size() <= 1) return;
  l->log(lvl, "{}", text);
}

void AddFileSink(const std::string& path) {
  try {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
    sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    Logger()->sinks().push_back(sink);
  } catch (const spdlog::spdlog_ex& e) {
    Write(Level::Warning, fmt::format("Cannot open log file {}: {}", path, e.what()));
  }
}

void SetConsoleEnabled(bool enabled) {
  g_console = enabled;
  auto& sinks = Logger()->sinks();
  if (!sinks.empty()) sinks.front()->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

void Flush() { Logger()->flush(); }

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
