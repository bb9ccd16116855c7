#pragma once
// The player's preferences in one SQLite file, table prefs(key, kind, value) with kind 'int',
// 'float' or 'string', so the file can be read with the sqlite3 shell; other tables in the file
// are left alone. Reads are served from a copy loaded at open. Writes change that copy and are
// noted as pending; Commit() writes every pending change in one transaction (WAL journal), and
// Flush() commits and checkpoints with syncs, so a crash loses nothing flushed and the file never
// holds half of a moment. A commit that fails (a full disk) writes nothing and keeps every change
// pending, with one warning, until a flush succeeds. A file that can be read but not written is
// read, and the run's changes are kept in memory only, with one warning.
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
  // `vfs` names the SQLite file layer to go through (null: the system's); tests put a faulty one
  // there.
  static std::unique_ptr<SqliteStore> Open(const std::string& path, const char* vfs = nullptr);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  // After a failed commit, waits for the next flush to try again, so a full disk is not asked
  // every frame.
  void Commit() override;
  void Flush() override;
  bool CanSave() const override { return !failing_; }

  // The file could be read but not written: nothing of this run is saved.
  bool ReadOnly() const { return readOnly_; }
  // Keys changed or deleted since the last commit that wrote them.
  std::size_t PendingChanges() const { return pending_.size(); }

  // Runs SQLite's full integrity check on the file.
  bool IntegrityOk() const;
  const std::string& Path() const { return path_; }

 protected:
  std::optional<StoredValue> Load(std::string_view key) const override;
  void Store(std::string_view key, StoredValue value) override;

 private:
  SqliteStore(std::string path, sqlite3* db, bool readOnly);
  bool PrepareStatements();
  void LoadRows();
  // Writes the pending changes in one transaction; on failure nothing is written and they stay
  // pending. Says once when saving stops and once when it works again.
  bool WritePending();
  // The reason, or empty when every pending change was written.
  std::string TryWritePending();
  void Checkpoint();

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  std::map<std::string, StoredValue, std::less<>> values_;
  // A changed key's new value; nullopt for a deleted key.
  std::map<std::string, std::optional<StoredValue>, std::less<>> pending_;
  bool readOnly_ = false;
  bool failing_ = false;  // the last try to write failed, or the file is read only
  bool checkpointFailing_ = false;
};

}  // namespace eng
