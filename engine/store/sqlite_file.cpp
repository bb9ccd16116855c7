#include "engine/store/sqlite_file.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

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

// Our table, or none yet (a fresh or empty file). Any other table means another program's file.
std::optional<std::string> ShapeProblem(sqlite3* db, int& rc) {
  std::vector<std::string> tables;
  if (!QueryColumn(db,
                   "SELECT name FROM sqlite_master WHERE type = 'table' "
                   "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                   0, tables, rc))
    return std::nullopt;
  if (tables.empty()) return std::nullopt;
  if (tables.size() != 1 || tables[0] != "prefs")
    return fmt::format("not a preferences database (tables: {})", fmt::join(tables, ", "));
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

}  // namespace

std::optional<std::string> QueryText(sqlite3* db, const char* sql, int* rcOut) {
  std::vector<std::string> rows;
  int rc = SQLITE_OK;
  const bool ok = QueryColumn(db, sql, 0, rows, rc);
  if (rcOut) *rcOut = rc;
  if (!ok) return std::nullopt;
  return rows.empty() ? std::string() : rows.front();
}

Opened OpenPrefs(const std::string& path) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Fail(db, rc, "open");
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  const auto check = QueryText(db, "PRAGMA quick_check", &rc);
  if (!check) return Fail(db, rc, "quick_check");
  if (*check != "ok") return Unreadable(db, "quick_check: " + OneLine(*check));

  if (auto problem = ShapeProblem(db, rc)) return Unreadable(db, std::move(*problem));
  if (rc != SQLITE_OK) return Fail(db, rc, "schema");

  const auto mode = QueryText(db, "PRAGMA journal_mode = WAL", &rc);
  if (!mode) return Fail(db, rc, "journal_mode");
  // Without WAL every commit syncs, so a flush has nothing left to make durable.
  const char* sync = *mode == "wal" ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL";
  rc = sqlite3_exec(db, sync, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Fail(db, rc, "synchronous");
  rc = sqlite3_exec(db,
                    "CREATE TABLE IF NOT EXISTS prefs("
                    "key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)",
                    nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Fail(db, rc, "create table");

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
