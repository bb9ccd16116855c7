/*
 * Turns typed reads and writes into the Load and Store calls that a concrete store supplies,
 * falling back to the caller's default when a key is absent.
 */
#include "engine/store/key_value_store.h"

#include <cmath>

#include "engine/core/log.h"

namespace eng {
namespace {

// The kind must match exactly: a key holding int 3 read through GetFloat gives def, not 3.0f.
template <typename T, typename D>
T Read(const std::optional<StoredValue>& v, D def) {
  if (v && std::holds_alternative<T>(*v)) return std::get<T>(*v);
  return T(def);
}

}  // namespace

int KeyValueStore::GetInt(std::string_view key, int def) const { return Read<int>(Load(key), def); }

float KeyValueStore::GetFloat(std::string_view key, float def) const {
  return Read<float>(Load(key), def);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view def) const {
  return Read<std::string>(Load(key), def);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    log::Warning("Store: refused NaN for key '{}'", key);
    return;
  }
  Store(key, StoredValue(value));
}

}  // namespace eng
