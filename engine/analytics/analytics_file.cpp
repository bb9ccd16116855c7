#include "engine/analytics/analytics_file.h"

#include <ctime>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace eng {

AnalyticsFile::AnalyticsFile(const std::filesystem::path& dataFolder, const DeviceClock& clock)
    : path_(dataFolder / kFileName), clock_(clock) {
  std::error_code ec;
  if (!dataFolder.empty()) std::filesystem::create_directories(dataFolder, ec);
  file_ = std::fopen(path_.c_str(), "ab");
  if (!file_) {
    warned_ = true;
    log::Warning("Cannot open the analytics file {}; events are not recorded", path_.string());
  }
}

AnalyticsFile::~AnalyticsFile() {
  if (file_) std::fclose(file_);
}

void AnalyticsFile::Append(nlohmann::ordered_json line) {
  if (!file_) return;
  line["time"] = IsoUtcTime(clock_.NowUtc());
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  text.push_back('\n');
  const bool written =
      std::fwrite(text.data(), 1, text.size(), file_) == text.size() && std::fflush(file_) == 0;
  if (!written && !warned_) {
    warned_ = true;
    log::Warning("Cannot write to the analytics file {}", path_.string());
  }
}

std::string IsoUtcTime(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  const auto seconds = floor<std::chrono::seconds>(t);
  const auto millis = duration_cast<milliseconds>(t - seconds).count();
  const std::time_t whole = system_clock::to_time_t(seconds);
  std::tm utc{};
  gmtime_r(&whole, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900,
                     utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace eng
