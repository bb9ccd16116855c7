#pragma once
// Opening and checking the preferences file, and moving an unreadable one out of the way. Used
// only by SqliteStore.
#include <optional>
#include <string>

struct sqlite3;

namespace eng::sqlite_file {

enum class Status {
  Ok,          // db is open, with the prefs table (or, read only, a file that has none yet)
  Unreadable,  // not a database, damaged, or a prefs table of another shape: safe to move aside
  Failed,      // cannot be used right now (missing folder, lock, I/O): must be left alone
};

struct Opened {
  Status status = Status::Failed;
  sqlite3* db = nullptr;  // set only when status is Ok; the caller closes it
  std::string reason;     // why, when status is not Ok, or why the file is open read only
  // The file or its folder cannot be written: db reads the file and nothing can be saved.
  bool readOnly = false;
  // The file holds the prefs table; a read-only file may have none yet (it reads as empty).
  bool hasPrefs = true;
};

// Opens the file for reading and writing, in WAL mode, making the prefs table when it is
// missing. Tables of other names are left as they are. A file that can be read but not written
// (a read-only file or folder) is opened read only. `vfs` names the SQLite file layer to go
// through (null: the system's); tests put a faulty one there.
Opened OpenPrefs(const std::string& path, const char* vfs = nullptr);

// Renames the file (and its -wal/-shm/-journal companions) to "<path>.corrupt-<UTC time>",
// adding "-2", "-3"... when that name is taken. Returns the new name, or nullopt with a reason.
std::optional<std::string> MoveAside(const std::string& path, std::string& reason);

// The first column of the first row of a constant query, or nullopt (with *rc set) on error.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int* rc = nullptr);

}  // namespace eng::sqlite_file
