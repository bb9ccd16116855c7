#pragma once
// A store that lives only in memory: for tests, and the fallback when no file can be opened.
#include <functional>
#include <map>

#include "engine/store/key_value_store.h"

namespace eng {

class MemoryStore final : public KeyValueStore {
 public:
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void Flush() override { ++flushes_; }
  // Lets tests check that a caller flushes where it must.
  int FlushCount() const { return flushes_; }

 protected:
  std::optional<StoredValue> Load(std::string_view key) const override;
  void Store(std::string_view key, StoredValue value) override;

 private:
  std::map<std::string, StoredValue, std::less<>> values_;
  int flushes_ = 0;
};

}  // namespace eng
