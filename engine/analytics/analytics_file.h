#pragma once
// The desktop analytics record: one JSON object per line in the data folder's analytics.jsonl,
// shared by both services so that their lines keep the order of the calls. Every line goes to
// the system in one write as it is made, so a crash loses at most the line being written. A line
// is there whole or not at all: one the disk takes only in part is cut off again, and a torn last
// line left by a crash or by a disk that filled up is cut back to the last whole line before
// anything is appended.
#include <chrono>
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
  // opened is one warning; lines are then dropped. A torn last line is cut off, with one warning.
  explicit AnalyticsFile(const std::filesystem::path& dataFolder,
                         const DeviceClock& clock = DeviceClock::Shared());
  ~AnalyticsFile();
  AnalyticsFile(const AnalyticsFile&) = delete;
  AnalyticsFile& operator=(const AnalyticsFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  const std::filesystem::path& Path() const { return path_; }

  // Writes the object as one line, with "time" (UTC, ISO-8601) added as its last member. A line
  // that cannot be written whole is not written (one warning until a line is written again).
  void Append(nlohmann::ordered_json line);

 private:
  void CutTornLine();
  bool WriteWhole(const std::string& text);

  std::filesystem::path path_;
  const DeviceClock& clock_;
  int fd_ = -1;
  bool warned_ = false;
};

// "2024-03-05T14:07:09.123Z".
std::string IsoUtcTime(std::chrono::system_clock::time_point t);

}  // namespace eng
