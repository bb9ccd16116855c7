/*
 * Keeps two maps in step: Store and DeleteKey change values_, which answers reads, and note the
 * same change in pending_, which waits to be written. Open hands out a store after the file is
 * opened, the statements are prepared if it is writable, and the rows are read into values_.
 * Commit and Flush both go through WritePending, which empties pending_ only once TryWritePending
 * has committed. The failing_ flag ties them together: while it is set, Commit does nothing and
 * Flush is what tries again.
 */
#include "engine/store/sqlite_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/store/sqlite_file.h"

namespace eng {
namespace {

// The conflict clause relies on key being the primary key; kind is replaced with value, so a key
// can change from int to string.
constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kSelectSql = "SELECT key, kind, value FROM prefs";

// An empty view may carry a null pointer, which SQLite would store as NULL rather than "".
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  // SQLITE_STATIC makes no copy, so the text must stay alive and unchanged until the statement has
  // run and its bindings are cleared.
  sqlite3_bind_text(stmt, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                    SQLITE_STATIC);
}

// The view points into SQLite's own memory and ends with the next step or finalize, so copy
// whatever must outlive the row.
std::string_view ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  if (!text) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
}

// The row's value, or nullopt when the value does not fit its kind (a hand-edited file).
// GCC 12 warns that the string alternative of a just-built variant "may be used uninitialized"
// once this is inlined into LoadRows: a known false positive with variants holding strings.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
std::optional<StoredValue> RowValue(sqlite3_stmt* stmt, std::string_view kind) {
  const int type = sqlite3_column_type(stmt, 2);
  if (kind == "int" && type == SQLITE_INTEGER) {
    const auto v = sqlite3_column_int64(stmt, 2);
    // Checked before narrowing: 3000000000 in the file is rejected instead of turning into some
    // other int.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      return std::nullopt;
    return StoredValue(static_cast<int>(v));
  }
  // An INTEGER cell is accepted too, so a 2 typed by hand reads as 2.0f.
  if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
    const double v = sqlite3_column_double(stmt, 2);
    // Infinity passes, since float can hold it; a finite 1e39 is refused because it is beyond
    // float's range.
    if (std::isnan(v) || (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()))
      return std::nullopt;
    return StoredValue(static_cast<float>(v));
  }
  if (kind == "string" && type == SQLITE_TEXT) return StoredValue(std::string(ColumnText(stmt, 2)));
  return std::nullopt;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, const char* vfs) {
  auto opened = sqlite_file::OpenPrefs(path, vfs);
  if (opened.status == sqlite_file::Status::Unreadable) {
    std::string why;
    const auto moved = sqlite_file::MoveAside(path, why);
    if (!moved) {
      log::Error("Preferences file {} is unreadable ({}) and cannot be moved aside ({})", path,
                 opened.reason, why);
      return nullptr;
    }
    log::Error("Preferences file {} is unreadable ({}); moved it to {}, starting from defaults",
               path, opened.reason, *moved);
    // The path is free now, so this second open can create a new file; if it fails as well, the
    // status check below handles it.
    opened = sqlite_file::OpenPrefs(path, vfs);
  }
  if (opened.status != sqlite_file::Status::Ok) {
    log::Error("Cannot open preferences file {} ({})", path, opened.reason);
    return nullptr;
  }
  // From here the store owns the connection, so the early return below closes it through the
  // destructor.
  std::unique_ptr<SqliteStore> store(new SqliteStore(path, opened.db, opened.readOnly));
  if (opened.readOnly) {
    log::Warning(
        "Preferences file {} can be read but not written ({}); progress made in this run is "
        "kept in memory and cannot be saved",
        path, opened.reason);
  } else if (!store->PrepareStatements()) {
    return nullptr;
  }
  // Without a prefs table the SELECT could not even be prepared; skipping it leaves values_ empty.
  if (opened.hasPrefs) store->LoadRows();
  return store;
}

SqliteStore::SqliteStore(std::string path, sqlite3* db, bool readOnly)
    : path_(std::move(path)), db_(db), readOnly_(readOnly), failing_(readOnly) {}

SqliteStore::~SqliteStore() {
  if (!readOnly_) WritePending();
  // Said plainly: the player's last changes are gone with the process.
  if (!pending_.empty())
    log::Error("Preferences file {}: {} changes of this run could not be saved", path_,
               pending_.size());
  // Statements go before the connection, because sqlite3_close refuses to close while any remain.
  // Finalizing a null statement does nothing, which covers a read-only store and a failed prepare.
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_close(db_);
}

bool SqliteStore::PrepareStatements() {
  if (sqlite3_prepare_v3(db_, kUpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) ==
          SQLITE_OK &&
      sqlite3_prepare_v3(db_, kDeleteSql, -1, SQLITE_PREPARE_PERSISTENT, &delete_, nullptr) ==
          SQLITE_OK)
    return true;
  log::Error("Preferences file {}: cannot prepare statements ({})", path_, sqlite3_errmsg(db_));
  return false;
}

void SqliteStore::LoadRows() {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, kSelectSql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      // SQLite allows NULL in a TEXT primary key, and such a row has no name to be read by.
      if (sqlite3_column_type(stmt, 0) == SQLITE_NULL) continue;
      std::string key(ColumnText(stmt, 0));
      const std::string_view kind = ColumnText(stmt, 1);
      // A rejected row is only left out of values_; it stays in the file until its key is stored
      // or deleted.
      if (auto value = RowValue(stmt, kind))
        values_.insert_or_assign(std::move(key), std::move(*value));
      else
        log::Warning("Preferences file {}: key '{}' has no valid {} value; it reads as missing",
                     path_, key, kind);
    }
  }
  // Rows read before the error stay in values_, so the store opens with what it could get.
  if (rc != SQLITE_DONE)
    log::Error("Preferences file {}: cannot read all keys ({})", path_, sqlite3_errmsg(db_));
  sqlite3_finalize(stmt);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

bool SqliteStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<StoredValue> SqliteStore::Load(std::string_view key) const {
  if (const auto it = values_.find(key); it != values_.end()) return it->second;
  return std::nullopt;
}

// The value is copied into pending_ first and moved into values_ last; the other order would note
// a moved-from value.
void SqliteStore::Store(std::string_view key, StoredValue value) {
  if (const auto it = pending_.find(key); it != pending_.end())
    it->second = value;
  else
    pending_.emplace(std::string(key), value);
  if (const auto it = values_.find(key); it != values_.end())
    it->second = std::move(value);
  else
    values_.emplace(std::string(key), std::move(value));
}

void SqliteStore::DeleteKey(std::string_view key) {
  // Noted even when values_ lacks the key, since the file may hold a row that LoadRows rejected.
  // Deleting a row that does not exist is harmless.
  if (const auto it = pending_.find(key); it != pending_.end())
    it->second.reset();
  else
    pending_.emplace(std::string(key), std::nullopt);
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

std::string SqliteStore::TryWritePending() {
  const auto failed = [this](std::string_view what) {
    // The message is taken before the rollback, which would replace it with its own result.
    std::string reason = fmt::format("{}: {}", what, sqlite3_errmsg(db_));
    // A full disk or an I/O error may already have rolled the transaction back.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return reason;
  };
  // Immediate: the write lock is taken before the first change, not half way through.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return failed("begin");
  // Each key appears once with its final state, so setting a key to 1, then 2, then deleting it
  // runs a single DELETE.
  for (const auto& [key, value] : pending_) {
    sqlite3_stmt* stmt = value ? upsert_ : delete_;
    BindText(stmt, 1, key);
    if (value) {
      if (const int* i = std::get_if<int>(&*value)) {
        BindText(stmt, 2, "int");
        sqlite3_bind_int64(stmt, 3, *i);
      } else if (const float* f = std::get_if<float>(&*value)) {
        BindText(stmt, 2, "float");
        sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
      } else {
        BindText(stmt, 2, "string");
        BindText(stmt, 3, std::get<std::string>(*value));
      }
    }
    const int rc = sqlite3_step(stmt);
    // A statement must be reset before it can be bound again, and clearing drops the pointers into
    // pending_. Both happen before rc is checked, so a failed key leaves the statement ready for
    // the next try.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) return failed(fmt::format("key '{}'", key));
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failed("commit");
  return {};
}

bool SqliteStore::WritePending() {
  if (readOnly_) return false;
  // Nothing to write counts as success, so Flush still checkpoints what earlier commits left in
  // the journal.
  if (pending_.empty()) return true;
  const std::string problem = TryWritePending();
  if (!problem.empty()) {
    if (!failing_)
      log::Warning("Progress cannot be saved to {} ({}); the game goes on and saves it when it can",
                   path_, problem);
    failing_ = true;
    return false;
  }
  pending_.clear();
  if (failing_) log::Info("Progress is saved again to {}", path_);
  failing_ = false;
  return true;
}

void SqliteStore::Commit() {
  // A read-only store starts with failing_ set, so this does nothing for it.
  if (!failing_) WritePending();
}

void SqliteStore::Flush() {
  // The checkpoint is skipped when the write failed.
  if (WritePending()) Checkpoint();
}

void SqliteStore::Checkpoint() {
  // With synchronous=NORMAL a checkpoint syncs the journal first and the database after. What it
  // cannot copy stays committed in the journal and is copied by a later one.
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  if (rc != SQLITE_OK && !checkpointFailing_)
    log::Error("Preferences file {}: flush failed ({})", path_, sqlite3_errmsg(db_));
  // Kept apart from failing_: the changes are already committed, so CanSave stays true. The error
  // is logged once per run of failures.
  checkpointFailing_ = rc != SQLITE_OK;
}

bool SqliteStore::IntegrityOk() const {
  const auto result = sqlite_file::QueryText(db_, "PRAGMA integrity_check");
  // A sound database gives the single row "ok"; a query that fails counts as not ok.
  return result && *result == "ok";
}

}  // namespace eng
