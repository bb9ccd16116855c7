#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it when the
// test is done.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace tripile::testing {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "tripile") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    path_ = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace tripile::testing
