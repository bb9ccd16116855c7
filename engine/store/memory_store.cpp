/*
 * Keeps each key's latest value in a sorted map, with lookups made straight from the string view.
 */
#include "engine/store/memory_store.h"

namespace eng {

bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryStore::DeleteKey(std::string_view key) {
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

std::optional<StoredValue> MemoryStore::Load(std::string_view key) const {
  if (const auto it = values_.find(key); it != values_.end()) return it->second;
  return std::nullopt;
}

// A std::string key is built only for a new key; an existing one keeps its node and gets the
// value.
void MemoryStore::Store(std::string_view key, StoredValue value) {
  if (const auto it = values_.find(key); it != values_.end()) {
    it->second = std::move(value);
    return;
  }
  values_.emplace(std::string(key), std::move(value));
}

}  // namespace eng
