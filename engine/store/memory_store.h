#pragma once
// A store that lives only in memory: for tests and tool runs, and the fallback when no file can
// be opened (which says it cannot save: nothing of the run outlives it).
#include <functional>
#include <map>

#include "engine/store/key_value_store.h"

namespace eng {

class MemoryStore final : public KeyValueStore {
 public:
  MemoryStore() = default;
  // `standsInForAFile`: the fallback for a file that could not be opened.
  explicit MemoryStore(bool standsInForAFile) : standsInForAFile_(standsInForAFile) {}

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void Flush() override { ++flushes_; }
  bool CanSave() const override { return !standsInForAFile_; }
  // Lets tests check that a caller flushes where it must.
  int FlushCount() const { return flushes_; }

 protected:
  std::optional<StoredValue> Load(std::string_view key) const override;
  void Store(std::string_view key, StoredValue value) override;

 private:
  std::map<std::string, StoredValue, std::less<>> values_;
  int flushes_ = 0;
  bool standsInForAFile_ = false;
};

}  // namespace eng
