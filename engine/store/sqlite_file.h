#pragma once
// Opening and checking the preferences file, and moving an unreadable one out of the way. Used
// only by SqliteStore.
#include <optional>
#include <string>

struct sqlite3;

namespace eng::sqlite_file {

enum class Status {
  Ok,          // db is open, in WAL mode, with the prefs table
  Unreadable,  // not a database, damaged, or another program's database: safe to move aside
  Failed,      // cannot be used right now (missing folder, lock, I/O): must be left alone
};

struct Opened {
  Status status = Status::Failed;
  sqlite3* db = nullptr;  // set only when status is Ok; the caller closes it
  std::string reason;     // why, when status is not Ok
};

Opened OpenPrefs(const std::string& path);

// Renames the file (and its -wal/-shm/-journal companions) to "<path>.corrupt-<UTC time>",
// adding "-2", "-3"... when that name is taken. Returns the new name, or nullopt with a reason.
std::optional<std::string> MoveAside(const std::string& path, std::string& reason);

// The first column of the first row of a constant query, or nullopt (with *rc set) on error.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int* rc = nullptr);

}  // namespace eng::sqlite_file
