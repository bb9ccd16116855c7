#pragma once
// One game per data folder. Two games on one folder would each keep their own copy of the
// store and write it back over the other's progress, so the second one must not start. The
// lock is the operating system's (flock on the folder's tripile.lock): it is held while the
// object lives and the system drops it when the process ends in any way, a kill included, so a
// crashed game never leaves the folder locked.
#include <filesystem>
#include <string>

namespace eng {

class FolderLock {
 public:
  static constexpr const char* kFileName = "tripile.lock";

  enum class State {
    kHeld,         // this process holds the folder
    kInUse,        // another process holds it
    kUnavailable,  // nothing to lock could be opened (see Reason); the folder is not guarded
  };

  // Makes the folder if needed and tries once, without waiting. A folder that cannot be
  // written and has no lock file yet is locked through the folder itself.
  static FolderLock Take(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  State GetState() const { return state_; }
  // kInUse: the holder's process id when it could be read, else 0.
  long Holder() const { return holder_; }
  // kUnavailable: why.
  const std::string& Reason() const { return reason_; }

 private:
  FolderLock() = default;
  State state_ = State::kUnavailable;
  int fd_ = -1;
  long holder_ = 0;
  std::string reason_;
};

}  // namespace eng
