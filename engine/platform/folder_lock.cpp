#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>
#include <utility>

namespace eng {
namespace {

std::string ErrnoText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// The process id the holder wrote into the file, or 0.
long ReadHolder(int fd) {
  std::array<char, 32> text{};
  const ssize_t n = ::pread(fd, text.data(), text.size(), 0);
  if (n <= 0) return 0;
  long pid = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + n, pid);
  return ec == std::errc() && end != text.data() && pid > 0 ? pid : 0;
}

}  // namespace

FolderLock FolderLock::Take(const std::filesystem::path& folder) {
  FolderLock lock;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string file = (folder / kFileName).string();
  bool writable = true;
  lock.fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock.fd_ < 0) {
    writable = false;
    // A read-only folder: an existing lock file still locks (flock needs no write access);
    // without one, the folder itself does. Neither can be the other's, since no lock file can
    // appear in a folder that cannot be written.
    lock.fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (lock.fd_ < 0) lock.fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  if (lock.fd_ < 0) {
    lock.reason_ = ErrnoText(errno);
    return lock;
  }
  int rc = 0;
  while ((rc = ::flock(lock.fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    if (errno == EWOULDBLOCK) {
      lock.state_ = State::kInUse;
      lock.holder_ = ReadHolder(lock.fd_);
    } else {
      lock.reason_ = ErrnoText(errno);
    }
    ::close(lock.fd_);
    lock.fd_ = -1;
    return lock;
  }
  lock.state_ = State::kHeld;
  // Who holds it, for the message of a second game; the lock does not depend on it.
  if (writable && ::ftruncate(lock.fd_, 0) == 0) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    [[maybe_unused]] const ssize_t written = ::pwrite(lock.fd_, pid.data(), pid.size(), 0);
  }
  return lock;
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : state_(other.state_),
      fd_(std::exchange(other.fd_, -1)),
      holder_(other.holder_),
      reason_(std::move(other.reason_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    state_ = other.state_;
    fd_ = std::exchange(other.fd_, -1);
    holder_ = other.holder_;
    reason_ = std::move(other.reason_);
  }
  return *this;
}

FolderLock::~FolderLock() {
  // Closing the last descriptor drops the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng
