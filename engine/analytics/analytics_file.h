#pragma once
// The desktop analytics record: one JSON object per line in the data folder's analytics.jsonl,
// shared by both services so that their lines keep the order of the calls. Every line is flushed
// as it is written, so a crash loses at most the line being written.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"

namespace eng {

class AnalyticsFile {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";

  // Appends to dataFolder/analytics.jsonl, making the folder if needed. A file that cannot be
  // opened is one warning; lines are then dropped.
  explicit AnalyticsFile(const std::filesystem::path& dataFolder,
                         const DeviceClock& clock = DeviceClock::Shared());
  ~AnalyticsFile();
  AnalyticsFile(const AnalyticsFile&) = delete;
  AnalyticsFile& operator=(const AnalyticsFile&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  const std::filesystem::path& Path() const { return path_; }

  // Writes the object as one line, with "time" (UTC, ISO-8601) added as its last member.
  void Append(nlohmann::ordered_json line);

 private:
  std::filesystem::path path_;
  const DeviceClock& clock_;
  std::FILE* file_ = nullptr;
  bool warned_ = false;
};

// "2024-03-05T14:07:09.123Z".
std::string IsoUtcTime(std::chrono::system_clock::time_point t);

}  // namespace eng
