#pragma once
// The player's preferences in one SQLite file, table prefs(key, kind, value) with kind 'int',
// 'float' or 'string', so the file can be read with the sqlite3 shell. Each write is committed at
// once (WAL journal); Flush() checkpoints with syncs, so a crash loses nothing flushed. Reads are
// served from a copy loaded at open; a write that fails is logged and kept in that copy for the
// rest of the run.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/store/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqliteStore final : public KeyValueStore {
 public:
  // Opens or creates the file. A file that is not a readable preferences database is moved aside
  // as "<path>.corrupt-<UTC time>" with one error line, and the store starts from defaults.
  // Returns null (with an error line) only when no file can be used at all, e.g. the folder is
  // missing or another program holds a lock: nothing is moved then. Never throws.
  static std::unique_ptr<SqliteStore> Open(const std::string& path);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void Flush() override;

  // Runs SQLite's full integrity check on the file.
  bool IntegrityOk() const;
  const std::string& Path() const { return path_; }

 protected:
  std::optional<StoredValue> Load(std::string_view key) const override;
  void Store(std::string_view key, StoredValue value) override;

 private:
  SqliteStore(std::string path, sqlite3* db);
  bool PrepareStatements();
  void LoadRows();

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  std::map<std::string, StoredValue, std::less<>> values_;
};

}  // namespace eng
