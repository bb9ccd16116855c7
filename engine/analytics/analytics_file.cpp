/*
 * Appends events to a file as one JSON object per line, each stamped with the UTC time. The file
 * is kept ending on a whole line: opening it cuts off a torn last line, and a failed write is
 * rolled back. A negative fd_ means recording is off for good, while a write error only loses that
 * event and the next one tries again.
 */
#include "engine/analytics/analytics_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace eng {
namespace {

std::string ErrnoText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

}  // namespace

AnalyticsFile::AnalyticsFile(const std::filesystem::path& dataFolder, const DeviceClock& clock)
    : path_(dataFolder / kFileName), clock_(clock) {
  std::error_code ec;
  if (!dataFolder.empty()) std::filesystem::create_directories(dataFolder, ec);
  fd_ = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    warned_ = true;
    log::Warning("Cannot open the analytics file {} ({}); events are not recorded", path_.string(),
                 ErrnoText(errno));
    return;
  }
  CutTornLine();
}

AnalyticsFile::~AnalyticsFile() {
  if (fd_ >= 0) ::close(fd_);
}

void AnalyticsFile::CutTornLine() {
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || st.st_size == 0) return;
  const off_t end = st.st_size;
  // Back from the end, a block at a time, to the last newline.
  std::array<char, 4096> block{};
  off_t keep = 0;
  bool found = false;
  // Example: in a file of 5000 bytes whose last newline is at offset 4099, the first block covers
  // 904 to 5000 and keep becomes 4100, so 900 bytes go. With no newline at all, keep stays 0 and
  // the file is emptied.
  for (off_t to = end; to > 0 && !found;) {
    const off_t from = std::max<off_t>(0, to - static_cast<off_t>(block.size()));
    const auto want = static_cast<std::size_t>(to - from);
    if (::pread(fd_, block.data(), want, from) != static_cast<ssize_t>(want)) return;
    for (std::size_t i = want; i > 0 && !found; --i) {
      if (block[i - 1] != '\n') continue;
      keep = from + static_cast<off_t>(i);
      found = true;
    }
    to = from;
  }
  if (keep == end) return;
  if (::ftruncate(fd_, keep) != 0) {
    // Lines appended after the torn one would be glued to it: record nothing rather than that.
    log::Warning(
        "The analytics file {} ends in a torn line that cannot be cut off ({}); events "
        "are not recorded",
        path_.string(), ErrnoText(errno));
    ::close(fd_);
    fd_ = -1;
    warned_ = true;
    return;
  }
  log::Warning(
      "The analytics file {} ended in a torn line of {} bytes; cut back to its last whole "
      "line",
      path_.string(), end - keep);
}

bool AnalyticsFile::WriteWhole(const std::string& text) {
  // Remembers the length before the line, the point to cut back to if only part of it gets
  // written.
  const off_t before = ::lseek(fd_, 0, SEEK_END);
  if (before < 0) return false;
  std::size_t done = 0;
  int error = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so it is reported as a full disk.
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (done == text.size()) return true;
  // The disk took part of the line: cut it off again, so the file still ends on a whole line.
  if (done > 0 && ::ftruncate(fd_, before) != 0) error = errno;
  if (!warned_) {
    warned_ = true;
    log::Warning(
        "Cannot write to the analytics file {} ({}); events are not recorded until it "
        "can be written again",
        path_.string(), ErrnoText(error));
  }
  return false;
}

void AnalyticsFile::Append(nlohmann::ordered_json line) {
  if (fd_ < 0) return;
  line["time"] = IsoUtcTime(clock_.NowUtc());
  // Invalid UTF-8 in a string is replaced; by default dump would throw on it.
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  text.push_back('\n');
  // A success re-arms the warning, so a run of failures logs once and a later run logs again.
  if (WriteWhole(text)) warned_ = false;
}

std::string IsoUtcTime(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  // floor rounds down before 1970 too, which keeps the milliseconds from going negative: 1 ms
  // before the epoch gives 23:59:59.999.
  const auto seconds = floor<std::chrono::seconds>(t);
  const auto millis = duration_cast<milliseconds>(t - seconds).count();
  const std::time_t whole = system_clock::to_time_t(seconds);
  std::tm utc{};
  gmtime_r(&whole, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900,
                     utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace eng
