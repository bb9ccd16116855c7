// The key-value store contract (run against the memory and the SQLite store), and the SQLite
// file's own duties: persistence, a shell-readable table, recovery from unreadable files, other
// tables left alone, a full disk and a file that cannot be written.
#include <gtest/gtest.h>

#include "support/faulty_vfs.h"
#include "support/temp_dir.h"
#include <fmt/format.h>
#include <grp.h>
#include <sqlite3.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"

namespace {

namespace fs = std::filesystem;
using eng::log::Level;
using tripile::testing::TempDir;

// Counts lines of exactly this level. Lines of other levels don't add to it, so tests that care
// about both warnings and errors ask twice.
int CountLines(const eng::log::Capture& capture, Level level) {
  int n = 0;
  for (const auto& line : capture.Lines()) n += line.level == level ? 1 : 0;
  return n;
}

// Reads in binary mode, so that copies can be compared byte for byte. A file that cannot be opened
// gives an empty string, the same as an empty file.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole content or creates the file. The stream is a temporary, so it is flushed and
// closed before the caller's next statement.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a file directly, as the sqlite3 shell would.
void RawExec(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // sqlite3_open creates a missing file, which the cases that build a database from nothing depend
  // on. A failed ASSERT returns from this helper alone, not from the test that called it.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  // One call runs all the statements in the string, separated by semicolons, and stops at the
  // first that fails. The message is allocated by SQLite and has to go back through sqlite3_free,
  // which accepts null.
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Returns the columns of the first result row as text, read past the store on a read-only
// connection of its own. An empty vector means that no row matched or that the file or the
// statement could not be used.
std::vector<std::string> RawRow(const std::string& path, const std::string& sql,
                                const std::string& param) {
  sqlite3* db = nullptr;
  std::vector<std::string> row;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(stmt, 1, param.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(stmt) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
          // SQLite converts numbers to text here, so an integer 250 comes back as "250". An SQL
          // NULL gives a null pointer and is shown as the word NULL.
          const auto* text = sqlite3_column_text(stmt, i);
          row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
    }
    // The statement must be finalized before the close, since sqlite3_close refuses a connection
    // that still has one. Finalizing null does nothing.
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return row;
}

// Finds the files set aside by the store through the ".corrupt-" in their names. It looks directly
// in the folder, not below it, and the order of the result is unspecified.
std::vector<fs::path> CorruptCopies(const TempDir& dir) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
      out.push_back(entry.path());
  return out;
}

// Values that a store must hand back bit for bit.
const std::vector<int> kInts{0, 1, -1, std::numeric_limits<int>::max(),
                             std::numeric_limits<int>::min()};
// The two zeros compare equal with ==, so the reader has to compare bits to tell whether the sign
// was kept.
const std::vector<float> kFloats{0.0f,
                                 -0.0f,
                                 0.1f,
                                 600.0f,
                                 -3.25f,
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity()};
// The string with a nul inside is built with its length of 10, or it would end after "nul". The
// long one is far bigger than a 4096-byte page, and the one made of digits must come back as text,
// not as a number.
const std::vector<std::string> kStrings{"",
                                        "plain",
                                        std::string("nul\0inside", 10),
                                        "-8584670000000000000",
                                        "03/07/2025 00:00:00",
                                        "caf\xc3\xa9 \xe2\x9c\x93",
                                        std::string(100'000, 'x')};
// Keys and values that would change a statement if they were ever pasted into SQL.
const std::vector<std::string> kSqlLooking{"'; DROP TABLE prefs; --",
                                           "x' OR '1'='1",
                                           "\"key\"",
                                           "?1",
                                           ":value",
                                           "%_*",
                                           "Money'); DELETE FROM prefs; --",
                                           ""};

// Keys are the kind and the index in its list, such as "int0" or "float3". ExpectAllKinds builds
// the same names, so the two functions must change together.
void WriteAllKinds(eng::KeyValueStore& store) {
  for (std::size_t i = 0; i < kInts.size(); ++i) store.SetInt("int" + std::to_string(i), kInts[i]);
  for (std::size_t i = 0; i < kFloats.size(); ++i)
    store.SetFloat("float" + std::to_string(i), kFloats[i]);
  for (std::size_t i = 0; i < kStrings.size(); ++i)
    store.SetString("string" + std::to_string(i), kStrings[i]);
}

// The defaults passed here occur in none of the lists, so a key that is missing or of another kind
// cannot pass for a stored value.
void ExpectAllKinds(const eng::KeyValueStore& store) {
  for (std::size_t i = 0; i < kInts.size(); ++i)
    EXPECT_EQ(store.GetInt("int" + std::to_string(i), 12345), kInts[i]) << i;
  // Comparing the bit patterns catches a -0.0f that came back as 0.0f, which a float comparison
  // would let through.
  for (std::size_t i = 0; i < kFloats.size(); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("float" + std::to_string(i), 12.5f)),
              std::bit_cast<std::uint32_t>(kFloats[i]))
        << kFloats[i];
  for (std::size_t i = 0; i < kStrings.size(); ++i)
    EXPECT_EQ(store.GetString("string" + std::to_string(i), "def"), kStrings[i]) << i;
}

// One implementation under test: the name becomes the suffix of the test's name, and make builds a
// store, inside the given folder if it needs a file.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<eng::KeyValueStore>(const TempDir&)> make;
};

class StoreContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  // The store is made here and not in a constructor because ASSERT needs a function returning
  // void. A fatal failure in SetUp also keeps the test body from running on a null store.
  void SetUp() override {
    store_ = GetParam().make(dir_);
    ASSERT_NE(store_, nullptr);
  }
  // Declared before store_, so the store is destroyed, and its file closed, while the folder
  // object still exists.
  TempDir dir_;
  std::unique_ptr<eng::KeyValueStore> store_;
};

TEST_P(StoreContract, EachKindReadsBackExactly) {
  WriteAllKinds(*store_);
  ExpectAllKinds(*store_);
}

TEST_P(StoreContract, MissingKeyReadsTheCallersDefault) {
  EXPECT_FALSE(store_->HasKey("Money"));
  // Without a second argument the fallback for an int is 0.
  EXPECT_EQ(store_->GetInt("Money"), 0);
  EXPECT_EQ(store_->GetInt("Lives", 5), 5);
  EXPECT_EQ(store_->GetFloat("TimerTime", 600.0f), 600.0f);
  EXPECT_EQ(store_->GetString("InfiniteTime"), "");
  EXPECT_EQ(store_->GetString("InfiniteTime", "01:00:00"), "01:00:00");
}

// Kinds are strict: an int 42 is not readable as a float or a string. A read of the wrong kind
// gives the caller's default and leaves the stored value as it was, which the last check confirms.
TEST_P(StoreContract, ReadingAnotherKindGivesTheDefault) {
  store_->SetInt("i", 42);
  store_->SetFloat("f", 2.5f);
  store_->SetString("s", "17");
  EXPECT_EQ(store_->GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(store_->GetString("i", "d"), "d");
  EXPECT_EQ(store_->GetInt("f", -1), -1);
  EXPECT_EQ(store_->GetString("f", "d"), "d");
  EXPECT_EQ(store_->GetInt("s", -1), -1);  // text is never parsed as a number
  EXPECT_EQ(store_->GetFloat("s", -1.0f), -1.0f);
  EXPECT_TRUE(store_->HasKey("i") && store_->HasKey("f") && store_->HasKey("s"));
  EXPECT_EQ(store_->GetInt("i"), 42);
}

// A key holds one value of one kind at a time. Going from int to string to float, each set must
// make the previous kind unreadable and not leave a second entry beside it.
TEST_P(StoreContract, SetReplacesTheKindAKeyHeld) {
  store_->SetInt("k", 3);
  store_->SetString("k", "three");
  EXPECT_EQ(store_->GetInt("k", -1), -1);
  EXPECT_EQ(store_->GetString("k"), "three");
  store_->SetFloat("k", 3.5f);
  EXPECT_EQ(store_->GetString("k", "gone"), "gone");
  EXPECT_EQ(store_->GetFloat("k", 0.0f), 3.5f);
}

TEST_P(StoreContract, DeleteRemovesOnlyThatKey) {
  store_->SetInt("a", 1);
  store_->SetFloat("b", 2.0f);
  store_->SetString("c", "3");
  store_->DeleteKey("b");
  // Deleting a key that was never set has no effect on the others.
  store_->DeleteKey("never-set");
  EXPECT_TRUE(store_->HasKey("a"));
  EXPECT_FALSE(store_->HasKey("b"));
  EXPECT_TRUE(store_->HasKey("c"));
  EXPECT_EQ(store_->GetFloat("b", 9.0f), 9.0f);
  // A deleted key can be set again and then reads normally.
  store_->SetFloat("b", 4.0f);
  EXPECT_EQ(store_->GetFloat("b", 9.0f), 4.0f);
}

TEST_P(StoreContract, NanIsRefusedAndTheOldValueKept) {
  store_->SetFloat("TimerTime", 321.0f);
  // Capturing starts after the valid write, so the single warning counted below belongs to the
  // NaN. SQLite turns a bound NaN into NULL, so it could not be read back as a float.
  eng::log::Capture capture;
  store_->SetFloat("TimerTime", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(store_->GetFloat("TimerTime", 0.0f), 321.0f);
  EXPECT_EQ(CountLines(capture, Level::Warning), 1);
}

TEST_P(StoreContract, SqlLookingKeysAndValuesAreStoredLiterally) {
  // The prefix ties each value to its key, so two keys mixed up by the store would show.
  for (const auto& k : kSqlLooking) store_->SetString(k, "v:" + k);
  for (const auto& k : kSqlLooking) EXPECT_EQ(store_->GetString(k), "v:" + k) << k;
  // As a LIKE or GLOB pattern this key would match far more than itself. The delete must remove
  // just the key spelled this way, and "%" must not be found through matching either.
  store_->DeleteKey("%_*");
  EXPECT_TRUE(store_->HasKey("'; DROP TABLE prefs; --"));
  EXPECT_FALSE(store_->HasKey("%_*"));
  EXPECT_FALSE(store_->HasKey("%"));
}

// Runs each contract test once per store. The last lambda turns the name into the test's suffix,
// as in EachKindReadsBackExactly/Memory, so names must be unique and made of characters valid in a
// test name.
INSTANTIATE_TEST_SUITE_P(
    Stores, StoreContract,
    ::testing::Values(
        StoreKind{"Memory", [](const TempDir&) { return std::make_unique<eng::MemoryStore>(); }},
        StoreKind{"Sqlite",
                  [](const TempDir& dir) -> std::unique_ptr<eng::KeyValueStore> {
                    // The lambda states its return type so that the SqliteStore pointer, null
                    // included, converts to a pointer to the interface.
                    return eng::SqliteStore::Open(dir.File("prefs.sqlite3"));
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

class SqliteStoreFile : public ::testing::Test {
 protected:
  // Each call opens another store on the same path, so a test can close one and see what the next
  // one finds.
  std::unique_ptr<eng::SqliteStore> Open() { return eng::SqliteStore::Open(path_); }
  TempDir dir_;
  // Initialised from dir_, so it has to stay declared after it.
  const std::string path_ = dir_.File("prefs.sqlite3");
};

TEST_F(SqliteStoreFile, ValuesAndDeletesSurviveReopen) {
  {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    WriteAllKinds(*store);
    for (const auto& k : kSqlLooking) store->SetString(k, k);
    store->SetInt("deleted", 1);
    store->Flush();
    // The key has already been flushed with its value. If this delete did not reach the file, the
    // reopened store would find it again.
    store->DeleteKey("deleted");
    store->SetInt("int0", 77);  // written after the flush; closing must keep it too
  }
  // From here on the log must stay empty: reopening a file that was closed normally is not worth a
  // line.
  eng::log::Capture capture;
  auto store = Open();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_EQ(store->GetInt("int0"), 77);
  // Puts back the 0 that ExpectAllKinds expects under "int0", after the check that 77 was kept.
  store->SetInt("int0", kInts[0]);
  ExpectAllKinds(*store);
  for (const auto& k : kSqlLooking) EXPECT_EQ(store->GetString(k, "missing"), k);
  EXPECT_FALSE(store->HasKey("deleted"));
  EXPECT_TRUE(store->IntegrityOk());
}

TEST_F(SqliteStoreFile, FileIsAPlainTableInWalMode) {
  {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("Money", 250);
    // 12.5 is exact in binary, so it reads as "12.5" after widening from float to double. A value
    // such as 0.1f would show extra digits.
    store->SetFloat("TimerTime", 12.5f);
    store->SetString("InfiniteTime", "00:30:00");
    store->Flush();
    // Read while the store is still open: each write is already committed.
    const std::string sql = "SELECT kind, typeof(value), value FROM prefs WHERE key = ?1";
    // The typeof column shows how SQLite really holds the value, so a number saved as text would
    // fail even though it prints the same.
    EXPECT_EQ(RawRow(path_, sql, "Money"), (std::vector<std::string>{"int", "integer", "250"}));
    EXPECT_EQ(RawRow(path_, sql, "TimerTime"), (std::vector<std::string>{"float", "real", "12.5"}));
    EXPECT_EQ(RawRow(path_, sql, "InfiniteTime"),
              (std::vector<std::string>{"string", "text", "00:30:00"}));
  }
  // WAL mode is recorded in the database file itself, so a new connection reports it after the
  // store has closed.
  EXPECT_EQ(RawRow(path_, "PRAGMA journal_mode", ""), std::vector<std::string>{"wal"});
}

// Open does not create missing parent folders. The caller gets null and has to handle it.
TEST_F(SqliteStoreFile, MissingFolderGivesNoStoreAndOneError) {
  eng::log::Capture capture;
  EXPECT_EQ(eng::SqliteStore::Open(dir_.File("no-such-folder/prefs.sqlite3")), nullptr);
  EXPECT_EQ(CountLines(capture, Level::Error), 1);
}

TEST_F(SqliteStoreFile, EmptyFileIsAFreshStore) {
  // SQLite takes a file of zero bytes as a new database, so this must not be treated as damage: no
  // log line and no copy set aside.
  WriteBytes(path_, "");
  eng::log::Capture capture;
  auto store = Open();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_TRUE(CorruptCopies(dir_).empty());
  store->SetInt("Money", 5);
  EXPECT_EQ(store->GetInt("Money"), 5);
}

TEST_F(SqliteStoreFile, BadRowsReadAsMissingAndTheRestIsKept) {
  // The temporary store is destroyed at the end of this statement, so the value is saved and the
  // file closed before the raw SQL runs.
  Open()->SetInt("Money", 900);
  RawExec(path_,
          "INSERT INTO prefs VALUES('NotANumber', 'int', 'abc');"
          "INSERT INTO prefs VALUES('TooBig', 'int', 5000000000);"
          "INSERT INTO prefs VALUES('OddKind', 'blob', 1);"
          "INSERT INTO prefs VALUES('HugeFloat', 'float', 1e300);"
          "INSERT INTO prefs VALUES('HandEdited', 'float', 600);");
  eng::log::Capture capture;
  auto store = Open();
  ASSERT_NE(store, nullptr);
  // One warning for each bad row: text under kind int, 5000000000 above the int maximum of
  // 2147483647, an unknown kind, and 1e300 beyond the float range. The last row is accepted
  // although its 600 was written as an integer.
  EXPECT_EQ(CountLines(capture, Level::Warning), 4);
  EXPECT_EQ(CountLines(capture, Level::Error), 0);
  // Bad rows alone do not condemn the file, so it stays in place and "Money" is still readable.
  EXPECT_TRUE(CorruptCopies(dir_).empty());
  EXPECT_EQ(store->GetInt("Money"), 900);
  EXPECT_EQ(store->GetInt("NotANumber", -1), -1);
  EXPECT_EQ(store->GetInt("TooBig", -1), -1);
  EXPECT_FALSE(store->HasKey("OddKind"));
  EXPECT_EQ(store->GetFloat("HugeFloat", -1.0f), -1.0f);
  EXPECT_EQ(store->GetFloat("HandEdited", -1.0f), 600.0f);
}

TEST_F(SqliteStoreFile, FileLockedByAnotherProgramIsLeftAlone) {
  Open()->SetInt("Money", 42);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // In WAL mode BEGIN EXCLUSIVE by itself still lets others read. The exclusive locking mode, set
  // first, is what shuts the store out completely.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  {
    eng::log::Capture capture;
    // A locked file is not a damaged one: Open gives up with one error, and moving the file aside
    // would take it from the program using it.
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(CountLines(capture, Level::Error), 1);
  }
  // Closing rolls back the open transaction and releases the lock, so the next Open succeeds and
  // finds the old value.
  sqlite3_close(other);
  EXPECT_TRUE(CorruptCopies(dir_).empty());
  auto store = Open();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("Money"), 42);
}

// Unreadable files: each is moved aside byte for byte, with one error line, and the store starts
// from defaults on a fresh file that keeps new values.
struct Damage {
  const char* name;
  // Leaves an unreadable file at the path. It must not be empty, or the test stops at its first
  // check.
  std::function<void(const std::string& path)> make;
};

// Writes 400 values of 200 bytes, 80,000 bytes in all, so the file spans many pages. The store
// closes on return, and SQLite's last close moves the journal into the main file, so the callers
// damage a complete database.
void MakeFullPrefs(const std::string& path) {
  auto store = eng::SqliteStore::Open(path);
  ASSERT_NE(store, nullptr);
  for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'a'));
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated. The cast keeps
// the low 8 bits of each number.
std::string RandomBytes(std::size_t n) {
  std::mt19937 rng(7);
  std::string out(n, '\0');
  for (auto& c : out) c = static_cast<char>(rng());
  return out;
}

class SqliteStoreDamage : public ::testing::TestWithParam<Damage> {
 protected:
  TempDir dir_;
  const std::string path_ = dir_.File("prefs.sqlite3");
};

TEST_P(SqliteStoreDamage, IsMovedAsideAndTheStoreStartsEmpty) {
  GetParam().make(path_);
  // Kept from before the store touches the file, to compare with the copy it sets aside.
  const std::string original = ReadBytes(path_);
  ASSERT_FALSE(original.empty());

  eng::log::Capture capture;
  {
    auto store = eng::SqliteStore::Open(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(CountLines(capture, Level::Error), 1);
    EXPECT_TRUE(capture.ContainsSubstring(Level::Error, path_));
    // MakeFullPrefs writes "key1", so finding it would mean that some of the damaged content had
    // been taken over.
    EXPECT_FALSE(store->HasKey("key1"));
    EXPECT_EQ(store->GetInt("Money"), 0);
    store->SetInt("Money", 30);
    store->Flush();
    EXPECT_TRUE(store->IntegrityOk());
  }
  const auto copies = CorruptCopies(dir_);
  ASSERT_EQ(copies.size(), 1u);
  // rfind from position 0 matches only at the start, so this checks that the copy lies beside the
  // original with its full name as prefix.
  EXPECT_EQ(copies[0].string().rfind(path_ + ".corrupt-", 0), 0u);
  EXPECT_EQ(ReadBytes(copies[0]), original);

  // Drops the error of the first opening, so the empty log below speaks for the second one alone.
  // The replacement file must open without complaint and keep the new value.
  capture.Clear();
  auto reopened = eng::SqliteStore::Open(path_);
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_EQ(reopened->GetInt("Money"), 30);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreDamage,
    ::testing::Values(
        Damage{"GarbageBytes", [](const std::string& p) { WriteBytes(p, RandomBytes(8192)); }},
        Damage{"ShortText", [](const std::string& p) { WriteBytes(p, "Money=100\n"); }},
        Damage{"TruncatedDatabase",
               [](const std::string& p) {
                 MakeFullPrefs(p);
                 // The first half stays intact with its header, which still describes the longer
                 // file, so the damage is not visible from the first bytes.
                 fs::resize_file(p, fs::file_size(p) / 2);
               }},
        Damage{"TruncatedToTheHeader",
               [](const std::string& p) {
                 MakeFullPrefs(p);
                 // 100 bytes is exactly the SQLite file header, so the file announces itself as a
                 // database but holds no complete page.
                 fs::resize_file(p, 100);
               }},
        Damage{"DamagedPage",
               [](const std::string& p) {
                 MakeFullPrefs(p);
                 std::string bytes = ReadBytes(p);
                 // Over the header and cell pointers of the third page.
                 const std::string junk = RandomBytes(512);
                 // With 4096-byte pages the third page starts at 2 * 4096 = 8192. The 512 bytes
                 // replace as many, so the file size and the first two pages stay as they were.
                 bytes.replace(2 * 4096, junk.size(), junk);
                 WriteBytes(p, bytes);
               }},
        Damage{"ForeignPrefsTable",
               [](const std::string& p) {
                 // A sound database whose table has the right name but other columns. It cannot
                 // serve as the store's table, so it counts as unreadable.
                 RawExec(p,
                         "CREATE TABLE prefs(id INTEGER PRIMARY KEY, data TEXT);"
                         "INSERT INTO prefs VALUES(1, 'x');");
               }},
        Damage{"PrefsIsAView",
               [](const std::string& p) {
                 // The view has the expected name and columns but is not a table, so matching the
                 // columns alone would not be enough to detect it.
                 RawExec(p,
                         "CREATE TABLE settings(key TEXT, kind TEXT, value);"
                         "CREATE VIEW prefs AS SELECT key, kind, value FROM settings;");
               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Tables beside ours belong to someone else (a later version of the game, a tool): the file is
// a store all the same, ours is read and written, and theirs stay exactly as they were.
struct OtherTables {
  const char* name;
  const char* sql;  // made before the store opens the file
  int money;        // "Money" as the store then reads it
};

class SqliteStoreOtherTables : public ::testing::TestWithParam<OtherTables> {
 protected:
  TempDir dir_;
  const std::string path_ = dir_.File("prefs.sqlite3");
};

TEST_P(SqliteStoreOtherTables, AreLeftAloneAndTheFileIsKept) {
  // Both scripts run before the store first opens the file, so the foreign tables are already
  // there when it decides whether the file is usable.
  RawExec(path_, GetParam().sql);
  RawExec(path_,
          "CREATE TABLE accounts(id INTEGER PRIMARY KEY, name TEXT);"
          "INSERT INTO accounts VALUES(7, 'kept');");
  eng::log::Capture capture;
  {
    auto store = eng::SqliteStore::Open(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(capture.Lines().empty());
    // The existing row gives 70 in the first case. In the second there is no prefs table yet, so
    // the default 0 is read and the store has to create its table beside the other.
    EXPECT_EQ(store->GetInt("Money"), GetParam().money);
    store->SetInt("Money", 5);
    store->Flush();
  }
  EXPECT_TRUE(CorruptCopies(dir_).empty());
  // The "7" is bound as text, but SQLite converts it for the comparison because id is an INTEGER
  // column.
  EXPECT_EQ(RawRow(path_, "SELECT name FROM accounts WHERE id = ?1", "7"),
            std::vector<std::string>{"kept"});
  EXPECT_EQ(RawRow(path_, "SELECT value FROM prefs WHERE key = ?1", "Money"),
            std::vector<std::string>{"5"});
  // Checked again after the close, so writing and closing must not log anything either.
  EXPECT_TRUE(capture.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreOtherTables,
    ::testing::Values(
        OtherTables{"BesideOurs",
                    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
                    "INSERT INTO prefs VALUES('Money', 'int', 70);",
                    70},
        OtherTables{"OursNotYetMade", "CREATE TABLE scores(name TEXT, points INT);", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A disk that fills up, played by the file layer under the store.
class SqliteStoreFullDisk : public ::testing::Test {
 protected:
  // Passing the name of the faulty layer sends the store's file access through it. RawRow uses the
  // default layer, so it can look at the file while the store's writes are refused.
  std::unique_ptr<eng::SqliteStore> Open() { return eng::SqliteStore::Open(path_, vfs_.Name()); }
  // The value as the file holds it, read past the store.
  std::vector<std::string> OnDisk(const std::string& key) const {
    return RawRow(path_, "SELECT value FROM prefs WHERE key = ?1", key);
  }
  // A member of the fixture, so it outlives the stores, which are locals of the tests and still
  // need the layer when they close.
  tripile::testing::FaultyVfs vfs_;
  TempDir dir_;
  const std::string path_ = dir_.File("prefs.sqlite3");
};

TEST_F(SqliteStoreFullDisk, AMomentIsWrittenWholeOrNotAtAll) {
  auto store = Open();
  ASSERT_NE(store, nullptr);
  store->SetInt("CurrentLevel", 3);
  store->Flush();
  // One moment's changes, more than one page of the journal; the disk fills up within them.
  vfs_.FillAfter(3);
  store->SetInt("CurrentLevel", 13);
  // 40 values of 300 bytes are 12,000 bytes, about three pages of 4096, so the disk runs out after
  // part of the moment has been written.
  for (int i = 0; i < 40; ++i) store->SetString("quest" + std::to_string(i), std::string(300, 'q'));
  store->Commit();
  // Makes sure that a write was really refused. Without it the test could pass on a disk that
  // never filled up.
  EXPECT_GT(vfs_.RefusedWrites(), 0);
  // The old level and no quest at all: what was written before the refusal must not be visible to
  // a reader.
  EXPECT_EQ(OnDisk("CurrentLevel"), std::vector<std::string>{"3"});
  for (int i = 0; i < 40; ++i) EXPECT_TRUE(OnDisk("quest" + std::to_string(i)).empty()) << i;

  vfs_.MakeRoom();
  // Nothing is set again, so the values can only come from what the store kept after the failed
  // commit.
  store->Flush();
  EXPECT_EQ(OnDisk("CurrentLevel"), std::vector<std::string>{"13"});
  for (int i = 0; i < 40; ++i)
    EXPECT_EQ(OnDisk("quest" + std::to_string(i)), std::vector<std::string>{std::string(300, 'q')});
}

TEST_F(SqliteStoreFullDisk, ChangesWaitInMemoryUntilAFlushCanWriteThemAll) {
  {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("CurrentLevel", 3);
    store->SetInt("Money", 80);
    store->SetString("Soft_Pack", "03/07/2026 09:30:00");
    store->Flush();
  }
  // Opened on the saved file while there is still room, so later failures concern writing and not
  // opening.
  auto store = Open();
  ASSERT_NE(store, nullptr);
  eng::log::Capture capture;
  // Zero leaves no room for any write from now on.
  vfs_.FillAfter(0);
  store->SetInt("CurrentLevel", 13);
  store->SetInt("Money", 215);
  store->DeleteKey("Soft_Pack");
  store->Commit();
  // Two rounds of commit and flush fail in a row, so the single warning below shows that repeated
  // failures are not reported again.
  store->Flush();
  store->SetInt("Money", 230);  // play goes on meanwhile
  store->Commit();
  store->Flush();
  // Said once, play goes on from memory, and the file still holds the last moment written.
  EXPECT_EQ(CountLines(capture, Level::Warning), 1);
  EXPECT_TRUE(capture.ContainsSubstring(Level::Warning, "Progress cannot be saved"));
  EXPECT_EQ(CountLines(capture, Level::Error), 0);
  EXPECT_FALSE(store->CanSave());
  // Reads follow the latest changes, the delete included, although none of them is in the file.
  EXPECT_EQ(store->GetInt("Money"), 230);
  EXPECT_FALSE(store->HasKey("Soft_Pack"));
  EXPECT_EQ(OnDisk("CurrentLevel"), std::vector<std::string>{"3"});
  EXPECT_EQ(OnDisk("Money"), std::vector<std::string>{"80"});
  EXPECT_EQ(OnDisk("Soft_Pack"), std::vector<std::string>{"03/07/2026 09:30:00"});

  vfs_.MakeRoom();
  // One flush writes everything that was held back and clears the pending count. The file goes
  // from 80 straight to 230, as the 215 was replaced in memory.
  store->Flush();
  EXPECT_TRUE(store->CanSave());
  EXPECT_EQ(store->PendingChanges(), 0u);
  EXPECT_TRUE(capture.ContainsSubstring(Level::Info, "Progress is saved again"));
  EXPECT_EQ(CountLines(capture, Level::Warning), 1);
  EXPECT_EQ(OnDisk("CurrentLevel"), std::vector<std::string>{"13"});
  EXPECT_EQ(OnDisk("Money"), std::vector<std::string>{"230"});
  EXPECT_TRUE(OnDisk("Soft_Pack").empty());
  EXPECT_TRUE(store->IntegrityOk());
}

TEST_F(SqliteStoreFullDisk, ClosingWithChangesThatCannotBeWrittenSaysHowMany) {
  auto store = Open();
  ASSERT_NE(store, nullptr);
  vfs_.FillAfter(0);
  store->SetInt("Money", 5);
  store->SetInt("Lives", 4);
  // Started just before the close, so the error counted comes from the destructor that reset runs
  // while the disk is still full.
  eng::log::Capture capture;
  store.reset();
  EXPECT_EQ(CountLines(capture, Level::Error), 1);
  // Two different keys were set, hence "2 changes".
  EXPECT_TRUE(capture.ContainsSubstring(Level::Error, "2 changes of this run could not be saved"));
}

// Runs `body` in a child process once `enter` has made the child what the test needs (it
// returns false when it cannot, and the child then says `refused`), and returns what the child
// wrote. The child ends with _exit: nothing of the test process runs twice.
std::string InChild(const std::function<bool()>& enter, const char* refused,
                    const std::function<std::string()>& body) {
  // The child reports through this pipe. A failed gtest check in the child would not reach the
  // parent's results, so the bodies return text that the parent compares.
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid < 0) return "no fork";
  if (pid == 0) {
    close(fds[0]);
    // Called after the fork, so what enter changes, such as user ids or mounts, stays in the
    // child.
    const std::string out = enter() ? body() : std::string(refused);
    if (write(fds[1], out.data(), out.size()) != static_cast<ssize_t>(out.size())) _exit(2);
    _exit(0);
  }
  // The parent has to close its own write end, or the read loop would never see the end of the
  // stream.
  close(fds[1]);
  std::string out;
  char buffer[512];
  // Reads to the end before waiting. The other way round, a child blocked on a full pipe and a
  // parent waiting for its exit would hold each other up.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return out;
}

// A real full disk: a small tmpfs mounted in a mount namespace of a child's own, which the
// system takes down with the child. Needs the power to mount (root); "skip" without it.
std::string OnAFullTmpfs(const std::string& folder, const std::function<std::string()>& body) {
  return InChild(
      [&] {
        // The order matters: first a mount namespace of its own, then all mounts made private so
        // that nothing spreads back to the system, then the 256 KB disk over the folder. A step
        // that fails stops the rest.
        return unshare(CLONE_NEWNS) == 0 &&
               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") == 0;
      },
      "skip", body);
}

// Fills the disk under `folder` up to its last byte with one file.
void FillTheDisk(const std::string& filler) {
  std::FILE* f = std::fopen(filler.c_str(), "wb");
  if (!f) return;
  const std::string block(4096, 'f');
  // Whole blocks fill most of the space quickly. A short count means that less than a block was
  // left.
  while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
  }
  // The remaining gap is filled byte by byte. Each one is flushed, since fputc alone would just
  // fill the stream's buffer and not notice the full disk.
  while (std::fputc('f', f) != EOF && std::fflush(f) == 0) {
  }
  std::fclose(f);
}

TEST(SqliteStoreRealFullDisk, KeepsTheRunsChangesUntilThereIsRoomAndReadsTheStoreWhenFullAtStart) {
  TempDir dir;
  const std::string folder = dir.File("disk");
  // The folder has to exist before the child can mount over it.
  fs::create_directories(folder);
  const std::string path = folder + "/prefs.sqlite3";
  const std::string filler = folder + "/filler";
  const std::string seen = OnAFullTmpfs(folder, [&] {
    std::string out;
    {
      auto store = eng::SqliteStore::Open(path);
      if (!store) return std::string("not opened");
      store->SetInt("CurrentLevel", 3);
      store->SetInt("Money", 80);
      // Saves level 3 and money 80 while there is room, so the later changes meet a store that
      // already exists on the disk.
      store->Flush();
      FillTheDisk(filler);
      // More than the journal's pages already on the disk can hold.
      store->SetInt("CurrentLevel", 4);
      store->SetInt("Money", 95);
      for (int i = 0; i < 40; ++i)
        store->SetString("note" + std::to_string(i), std::string(300, 'n'));
      store->Commit();
      out += fmt::format("full: canSave {}; ", store->CanSave());
      // Deleting the filler gives the space back, and the flush then writes the changes whose
      // commit failed.
      fs::remove(filler);
      store->Flush();
      out += fmt::format("room: canSave {}; ", store->CanSave());
    }
    // The first store is closed by now, so the second one has to open the file with no byte free.
    FillTheDisk(filler);
    eng::log::Capture capture;
    auto store = eng::SqliteStore::Open(path);
    if (!store) return out + "full at start: not opened";
    // "note39" is the last value of the held-back moment. Its length of 300, with level 4 and
    // money 95, shows that the moment was saved as a whole.
    return out + fmt::format("full at start: level {} money {} note {} canSave {} warnings {}",
                             store->GetInt("CurrentLevel"), store->GetInt("Money"),
                             store->GetString("note39").size(), store->CanSave(),
                             CountLines(capture, Level::Warning));
  });
  // Without the right to mount there is nothing to test, so the test is skipped and does not fail.
  if (seen == "skip") GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(seen,
            "full: canSave false; room: canSave true; full at start: level 4 money 95 note 300 "
            "canSave false warnings 1");
}

// A store that can be read but not written: file modes, met by a process that cannot pass them
// (root writes anywhere, so a test run as root plays the player as nobody).
struct ReadOnlyCase {
  const char* name;
  fs::perms file;
  fs::perms folder;
};

// Runs `body` in a child process without the power to pass file modes and returns what it
// wrote, or why it could not run.
std::string InPlayersProcess(const std::function<std::string()>& body) {
  return InChild(
      [] {
        // A process that is not root stays as it is. Root gives up its groups, then the group id
        // and the user id last, because after setuid it would no longer be allowed to change the
        // others.
        return geteuid() != 0 ||
               (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0);
      },
      "cannot leave root", body);
}

class SqliteStoreReadOnly : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(SqliteStoreReadOnly, IsReadAndPlayGoesOnInMemoryWithOneWarning) {
  TempDir dir;
  const std::string path = dir.File("prefs.sqlite3");
  {
    auto store = eng::SqliteStore::Open(path);
    ASSERT_NE(store, nullptr);
    store->SetInt("CurrentLevel", 3);
    store->SetInt("Money", 120);
    store->SetString("LastLifeTime", "-8584670000000000000");
  }
  // Taken after the store has closed, for the check at the end that the main file did not change
  // by a single byte.
  const std::string before = ReadBytes(path);
  fs::permissions(path, GetParam().file);
  // The folder's mode matters as well as the file's, since SQLite creates its journal files beside
  // the database in WAL mode.
  fs::permissions(dir.Path(), GetParam().folder);

  const std::string seen = InPlayersProcess([&] {
    eng::log::Capture capture;
    auto store = eng::SqliteStore::Open(path);
    if (!store) return std::string("not opened");
    // Built before the next change, so it records what was read from the file and the single
    // warning given on opening.
    const std::string read = fmt::format("level {} money {} time {} canSave {} warnings {}",
                                         store->GetInt("CurrentLevel"), store->GetInt("Money"),
                                         store->GetString("LastLifeTime"), store->CanSave(),
                                         CountLines(capture, Level::Warning));
    // The new value lives in memory. The flush cannot write it and must add neither a second
    // warning nor an error.
    store->SetInt("Money", 135);
    store->Flush();
    return fmt::format("{}; after a flush: money {} warnings {} errors {}", read,
                       store->GetInt("Money"), CountLines(capture, Level::Warning),
                       CountLines(capture, Level::Error));
  });
  // Gives the owner full access again, so that the files can be read here and the folder can be
  // emptied afterwards.
  fs::permissions(dir.Path(), fs::perms::owner_all);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(seen,
            "level 3 money 120 time -8584670000000000000 canSave false warnings 1; after a "
            "flush: money 135 warnings 1 errors 0");
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_TRUE(CorruptCopies(dir).empty());
}

constexpr auto kReadAll = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
// The execute bits let a process reach the files in the folder. Without a write bit it can neither
// create nor rename anything there.
constexpr auto kFolderReadOnly =
    kReadAll | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
constexpr auto kFolderOpen = fs::perms::all;
constexpr auto kFileOpen =
    kReadAll | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// Either restriction alone must lead to the same result as both together, so the test expects one
// text for all three cases.
INSTANTIATE_TEST_SUITE_P(Modes, SqliteStoreReadOnly,
                         ::testing::Values(ReadOnlyCase{"ReadOnlyFile", kReadAll, kFolderOpen},
                                           ReadOnlyCase{"ReadOnlyFolder", kFileOpen,
                                                        kFolderReadOnly},
                                           ReadOnlyCase{"BothReadOnly", kReadAll, kFolderReadOnly}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
