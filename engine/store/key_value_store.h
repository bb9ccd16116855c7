#pragma once
// The persistent key-value store: flat string keys, each holding one int, one float or one
// string. A key read as a kind other than the one it holds reads as the caller's default, so a
// damaged or retyped key never stops the game.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

using StoredValue = std::variant<int, float, std::string>;

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  int GetInt(std::string_view key, int def = 0) const;
  void SetInt(std::string_view key, int value) { Store(key, StoredValue(value)); }
  float GetFloat(std::string_view key, float def) const;
  // NaN is refused with a warning (the key keeps its old value): it cannot be stored faithfully.
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view def = "") const;
  void SetString(std::string_view key, std::string_view value) {
    Store(key, StoredValue(std::string(value)));
  }

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  // Writes the changes made since the last commit to the backing file as one whole: the file
  // holds all of them or none. The game commits at the end of every frame, so what one moment
  // changes (a win's level and coins) lands together and a crashed process loses at most the
  // frame it was in. Does not wait for the disk.
  virtual void Commit() {}
  // Commits, then makes every write so far survive a crash of the process or the machine. A store
  // that cannot write (a full disk, a read-only file) keeps the changes in memory and writes them
  // all at the next flush that can.
  virtual void Flush() = 0;
  // False while changes cannot be written to the backing file; reads are not affected.
  virtual bool CanSave() const { return true; }

 protected:
  virtual std::optional<StoredValue> Load(std::string_view key) const = 0;
  // Replaces the key's value, whatever kind it held before.
  virtual void Store(std::string_view key, StoredValue value) = 0;
};

}  // namespace eng
