#include "engine/store/sqlite_file.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

namespace eng::sqlite_file {
namespace {

constexpr int kBusyTimeoutMs = 200;

// Only these codes say the bytes themselves are bad; anything else (busy, I/O, permissions) may
// pass, so the file must not be touched.
bool MeansUnreadable(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

Opened Fail(sqlite3* db, int rc, const std::string& what) {
  Opened r;
  r.status = MeansUnreadable(rc) ? Status::Unreadable : Status::Failed;
  r.reason = fmt::format("{}: {}", what, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  sqlite3_close(db);
  return r;
}

Opened Unreadable(sqlite3* db, std::string reason) {
  sqlite3_close(db);
  Opened r;
  r.status = Status::Unreadable;
  r.reason = std::move(reason);
  return r;
}

bool QueryColumn(sqlite3* db, const char* sql, int column, std::vector<std::string>& out, int& rc) {
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return false;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(stmt, column);
    out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return false;
  rc = SQLITE_OK;
  return true;
}

// Our table must have our shape. Tables of other names belong to someone else (a later version
// of the game, a tool the player ran) and are left alone; none of ours yet is a fresh store.
std::optional<std::string> PrefsShapeProblem(sqlite3* db, int& rc, bool& hasPrefs) {
  std::vector<std::string> kinds;
  if (!QueryColumn(db, "SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE", 0,
                   kinds, rc))
    return std::nullopt;
  hasPrefs = !kinds.empty();
  if (!hasPrefs) return std::nullopt;
  if (kinds.size() != 1 || kinds[0] != "table")
    return fmt::format("prefs is a {}, not a table", fmt::join(kinds, ", "));
  std::vector<std::string> columns;
  std::vector<std::string> keys;
  if (!QueryColumn(db, "PRAGMA table_info(prefs)", 1, columns, rc) ||
      !QueryColumn(db, "PRAGMA table_info(prefs)", 5, keys, rc))
    return std::nullopt;
  const std::vector<std::string> wantColumns{"key", "kind", "value"};
  const std::vector<std::string> wantKeys{"1", "0", "0"};
  if (columns != wantColumns || keys != wantKeys)
    return fmt::format("prefs table has columns ({})", fmt::join(columns, ", "));
  return std::nullopt;
}

// The check lists one problem per line; the log keeps the first few on one line.
std::string OneLine(std::string text) {
  constexpr std::size_t kMaxLength = 160;
  if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ';';
  return text;
}

std::string UtcStamp() {
  using namespace std::chrono;
  const auto now = floor<seconds>(system_clock::now());
  const auto day = floor<days>(now);
  const year_month_day ymd{day};
  const hh_mm_ss hms{now - day};
  return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", int(ymd.year()), unsigned(ymd.month()),
                     unsigned(ymd.day()), hms.hours().count(), hms.minutes().count(),
                     hms.seconds().count());
}

// The codes that say the file or its folder may not be written, or not now: a read-only file
// or folder, or a full disk (which cannot even hold the shared-memory file that WAL needs, an
// I/O error). The file may still be read.
bool MeansNotWritable(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
         primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

void Prepare(sqlite3* db) {
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
}

// The path as a "file:" URI: every byte but the unreserved ones and "/" percent-encoded, so a
// "?" or "#" in a folder name stays part of the name.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/')
      uri.push_back(c);
    else
      uri += fmt::format("%{:02X}", u);
  }
  return uri;
}

// A file that can be read but not written (a read-only file or folder). First as it is, so a
// journal that a crash left is read too; then, when the folder cannot hold the shared-memory file
// that reading a WAL journal needs, as a file that nothing changes: what was last checkpointed
// into it, which is everything once a run has ended.
Opened OpenReadOnly(const std::string& path, const char* vfs, const std::string& why) {
  Opened failed;
  for (const bool unchanging : {false, true}) {
    sqlite3* db = nullptr;
    const std::string name = unchanging ? FileUri(path) + "?immutable=1" : path;
    int rc = sqlite3_open_v2(name.c_str(), &db,
                             SQLITE_OPEN_READONLY | (unchanging ? SQLITE_OPEN_URI : 0), vfs);
    if (rc != SQLITE_OK) {
      failed = Fail(db, rc, fmt::format("open ({}), then read only", why));
      if (MeansNotWritable(rc)) continue;
      return failed;
    }
    Prepare(db);
    const auto check = QueryText(db, "PRAGMA quick_check", &rc);
    if (!check) {
      failed = Fail(db, rc, fmt::format("quick_check ({}), read only", why));
      if (MeansNotWritable(rc)) continue;
      return failed;
    }
    if (*check != "ok") return Unreadable(db, "quick_check: " + OneLine(*check));
    Opened r;
    if (auto problem = PrefsShapeProblem(db, rc, r.hasPrefs))
      return Unreadable(db, std::move(*problem));
    if (rc != SQLITE_OK) return Fail(db, rc, "schema, read only");
    r.status = Status::Ok;
    r.db = db;
    r.readOnly = true;
    r.reason = why;
    return r;
  }
  return failed;
}

}  // namespace

std::optional<std::string> QueryText(sqlite3* db, const char* sql, int* rcOut) {
  std::vector<std::string> rows;
  int rc = SQLITE_OK;
  const bool ok = QueryColumn(db, sql, 0, rows, rc);
  if (rcOut) *rcOut = rc;
  if (!ok) return std::nullopt;
  return rows.empty() ? std::string() : rows.front();
}

Opened OpenPrefs(const std::string& path, const char* vfs) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
  if (rc != SQLITE_OK) {
    if (!MeansNotWritable(rc)) return Fail(db, rc, "open");
    const std::string why = sqlite3_errstr(rc);
    sqlite3_close(db);
    return OpenReadOnly(path, vfs, why);
  }
  Prepare(db);
  // SQLite falls back to reading a file it may not write.
  if (sqlite3_db_readonly(db, "main") == 1) {
    sqlite3_close(db);
    return OpenReadOnly(path, vfs, "the file cannot be written");
  }
  // Every step that may need to write (the check reads the journal, which in WAL mode needs the
  // shared-memory file beside it) tells a folder or file that cannot be written from damage.
  const auto notWritable = [&](int code) -> std::optional<Opened> {
    if (!MeansNotWritable(code)) return std::nullopt;
    const std::string why = sqlite3_errmsg(db);
    sqlite3_close(db);
    return OpenReadOnly(path, vfs, why);
  };

  const auto check = QueryText(db, "PRAGMA quick_check", &rc);
  if (!check) {
    if (auto r = notWritable(rc)) return std::move(*r);
    return Fail(db, rc, "quick_check");
  }
  if (*check != "ok") return Unreadable(db, "quick_check: " + OneLine(*check));

  bool hasPrefs = false;
  if (auto problem = PrefsShapeProblem(db, rc, hasPrefs))
    return Unreadable(db, std::move(*problem));
  if (rc != SQLITE_OK) return Fail(db, rc, "schema");

  const auto mode = QueryText(db, "PRAGMA journal_mode = WAL", &rc);
  if (!mode) {
    if (auto r = notWritable(rc)) return std::move(*r);
    return Fail(db, rc, "journal_mode");
  }
  // Without WAL every commit syncs, so a flush has nothing left to make durable.
  const char* sync = *mode == "wal" ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL";
  rc = sqlite3_exec(db, sync, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Fail(db, rc, "synchronous");
  rc = sqlite3_exec(db,
                    "CREATE TABLE IF NOT EXISTS prefs("
                    "key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)",
                    nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    if (auto r = notWritable(rc)) return std::move(*r);
    return Fail(db, rc, "create table");
  }

  Opened r;
  r.status = Status::Ok;
  r.db = db;
  return r;
}

std::optional<std::string> MoveAside(const std::string& path, std::string& reason) {
  namespace fs = std::filesystem;
  const std::string base = path + ".corrupt-" + UtcStamp();
  std::string target = base;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n) {
    if (n > 1000) {
      reason = "no free name beside " + base;
      return std::nullopt;
    }
    target = fmt::format("{}-{}", base, n);
  }
  fs::rename(path, target, ec);
  if (ec) {
    reason = ec.message();
    return std::nullopt;
  }
  // A stale journal left beside a fresh file would be replayed into it.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::string from = path + suffix;
    if (fs::exists(from, ec)) {
      fs::rename(from, target + suffix, ec);
      if (ec) fs::remove(from, ec);
    }
  }
  return target;
}

}  // namespace eng::sqlite_file
