// A whole game with a data folder: the player's store is the SQLite file prefs.sqlite3 and the
// analytics go to analytics.jsonl, both in the shapes a person reading the folder expects, and
// progress made in one run is there in the next.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/faulty_vfs.h"
#include "support/temp_dir.h"
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "engine/app/world.h"
#include "engine/store/sqlite_store.h"
#include "engine/net/scripted_http_client.h"
#include "game/autoplay/autoplayer.h"
#include "game/collect/bar_presenter.h"
#include "game/data/store_keys.h"
#include "game/level/pointer_input.h"
#include "game/level/level_controller.h"
#include "game/play/object_pooler.h"
#include "game/play/selectable_object.h"
#include "game/play/sheet/google_sheets_loader.h"
#include "game/level/spawner.h"
#include "game/scene/game_session.h"

namespace tripile::testing {
namespace {

namespace fs = std::filesystem;

// One run of the app on a data folder: its own SQLite store and analytics file.
class RunOnDisk {
 public:
  explicit RunOnDisk(const fs::path& folder) {
    SessionConfig c;
    c.dataDir = folder.string();
    // A fixed seed makes the runs of these tests repeatable.
    c.seed = 7;
    c.seeded = true;
    // The session keeps using this client, so http_ is declared before session_: it is built first
    // and destroyed last.
    c.http = &http_;
    session_ = std::make_unique<GameSession>(c);
    session_->Start();
  }
  ~RunOnDisk() { session_.reset(); }
  // A copy's session would still point at the http_ of the run it was copied from.
  RunOnDisk(const RunOnDisk&) = delete;
  RunOnDisk& operator=(const RunOnDisk&) = delete;
  GameSession& session() { return *session_; }

 private:
  eng::ScriptedHttpClient http_;
  std::unique_ptr<GameSession> session_;
};

// One line of the prefs table, with the value as text whatever its kind. The comparison lets
// std::find look for a whole row.
struct Row {
  std::string key, kind, value;
  bool operator==(const Row&) const = default;
};

// Adds the column names to columns and returns the rows sorted by key. A file that cannot be
// opened is recorded as a failure and gives no rows.
std::vector<Row> ReadPrefs(const fs::path& file, std::vector<std::string>* columns) {
  std::vector<Row> rows;
  sqlite3* db = nullptr;
  // Opened read-only, so a missing file is an error here and is not quietly created.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails, and it has to be closed.
    // Closing a null one does nothing.
    sqlite3_close(db);
    ADD_FAILURE() << "cannot open " << file;
    return rows;
  }
  auto text = [](sqlite3_stmt* s, int i) {
    // A NULL column comes back as a null pointer, which std::string must not be given.
    const unsigned char* t = sqlite3_column_text(s, i);
    return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
  };
  sqlite3_stmt* stmt = nullptr;
  // In the rows of table_info, column 1 holds the column's name.
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &stmt, nullptr) == SQLITE_OK)
    while (sqlite3_step(stmt) == SQLITE_ROW) columns->push_back(text(stmt, 1));
  sqlite3_finalize(stmt);
  if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &stmt,
                         nullptr) == SQLITE_OK)
    while (sqlite3_step(stmt) == SQLITE_ROW)
      rows.push_back({text(stmt, 0), text(stmt, 1), text(stmt, 2)});
  // Statements must be finalized before the close, or SQLite refuses it as busy.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

std::vector<nlohmann::ordered_json> ReadAnalytics(const fs::path& file) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    // Parsing without exceptions: a broken line is marked as discarded and reported, and the lines
    // after it are still read. The ordered type keeps the members as they stand in the file, which
    // the order check relies on.
    auto j = nlohmann::ordered_json::parse(line, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << line;
    if (!j.is_discarded()) lines.push_back(std::move(j));
  }
  return lines;
}

// The lines of one event, without their time.
std::vector<nlohmann::ordered_json> LinesOf(const std::vector<nlohmann::ordered_json>& lines,
                                            const std::string& event) {
  std::vector<nlohmann::ordered_json> out;
  for (auto line : lines) {
    if (line.value("event", "") != event) continue;
    EXPECT_TRUE(line.contains("time") && line["time"].is_string());
    // The time differs from run to run, so it is checked for presence and taken out. What remains
    // can be compared exactly.
    line.erase("time");
    out.push_back(std::move(line));
  }
  return out;
}

// The members are listed in the file's order, because callers compare the dumped text and not just
// the values.
nlohmann::ordered_json ParamsLine(const std::string& event, int level) {
  return {{"service", "params"}, {"event", event}, {"params", {{"level_id", level}}}};
}
nlohmann::ordered_json JsonLine(const std::string& event, int level) {
  // The json payload is a string that holds JSON, not a nested object, so its quotes appear
  // escaped in the file.
  return {
      {"service", "json"}, {"event", event}, {"json", "{\"level\":" + std::to_string(level) + "}"}};
}

// Plays the first level through the pointer, in its tutorial order.
void PlayFirstLevel(GameSession& s) {
  Autoplayer player(s);
  s.Advance(1.5f);
  // The guard ends the loop after 600 rounds if the level gets stuck. The function reports nothing
  // then, so callers check the outcome themselves.
  for (int guard = 0; guard < 600 && !s.Level().Rules().Field().empty(); ++guard) {
    const LevelView level = s.Level();
    SelectableObject* due = nullptr;
    // Looks for the object whose turn it is, passing over any that is in a cell or already has one
    // assigned.
    for (SelectableObject* o : level.Field())
      if (o->itemCounter == s.Scene().Get<PointerInput>()->NextInOrder() && !level.InCell(*o) &&
          level.CellOf(*o) < 0)
        due = o;
    // Stays empty while nothing is due, touch is blocked or the object has no point to tap. The
    // loop then lets one frame pass and looks again.
    const auto at = due && !level.TouchBlocked() ? TapPointOf(s, *due) : std::nullopt;
    if (at)
      player.Tap(*at);
    else
      s.Frame(eng::World::kFixedStep);
  }
}

TEST(StoreOnDisk, TheDataFolderHoldsAShellReadableStoreAndOneJsonLinePerAnalyticsCall) {
  TempDir folder;
  ASSERT_FALSE(folder.Path().empty());
  {
    // The inner block ends the session before the files are read, so this test sees what a closed
    // run leaves behind.
    RunOnDisk run(folder.Path());
    run.session().Advance(0.1f);
  }
  std::vector<std::string> columns;
  const std::vector<Row> rows = ReadPrefs(folder.Path() / "prefs.sqlite3", &columns);
  EXPECT_EQ(columns, (std::vector<std::string>{"key", "kind", "value"}));
  // A first start gives the player five lives.
  EXPECT_NE(std::find(rows.begin(), rows.end(), Row{"Lives", "int", "5"}), rows.end());
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    EXPECT_TRUE(r.kind == "int" || r.kind == "float" || r.kind == "string");
  }

  const auto lines = ReadAnalytics(folder.Path() / "analytics.jsonl");
  const auto started = LinesOf(lines, "Level_Started");
  // One start makes two lines, one for each service.
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].dump(), ParamsLine("Level_Started", 0).dump());
  EXPECT_EQ(started[1].dump(), JsonLine("Level_Started", 0).dump());
  for (const auto& line : lines) {
    ASSERT_TRUE(line.is_object());
    // Members in the documented order, the time last.
    std::vector<std::string> members;
    for (const auto& [k, v] : line.items()) members.push_back(k);
    // The payload member is named after its service, so the expected third name changes with the
    // line.
    const std::string payload = line.value("service", "") == "json" ? "json" : "params";
    EXPECT_EQ(members, (std::vector<std::string>{"service", "event", payload, "time"}))
        << line.dump();
  }
}

TEST(StoreOnDisk, AWonLevelIsStillWonInTheNextRunOnTheSameFolder) {
  TempDir folder;
  ASSERT_FALSE(folder.Path().empty());
  {
    RunOnDisk run(folder.Path());
    EXPECT_EQ(run.session().Scene().Get<Spawner>()->CurrentLevel(), 0);
    PlayFirstLevel(run.session());
    ASSERT_TRUE(run.session().Level().Rules().Field().empty());
    EXPECT_EQ(keys::Get(run.session().Store(), keys::kCurrentLevel), 1);
  }
  {
    // A new session on the same folder. It shares no memory with the first, so what it knows of
    // the win comes from the files.
    RunOnDisk run(folder.Path());
    EXPECT_EQ(keys::Get(run.session().Store(), keys::kCurrentLevel), 1);
    EXPECT_EQ(keys::Get(run.session().Store(), keys::kTutorialDone), 1);
    EXPECT_EQ(run.session().Scene().Get<Spawner>()->CurrentLevel(), 1);
  }
  std::vector<std::string> columns;
  const std::vector<Row> rows = ReadPrefs(folder.Path() / "prefs.sqlite3", &columns);
  EXPECT_NE(std::find(rows.begin(), rows.end(), Row{"CurrentLevel", "int", "1"}), rows.end());

  const auto lines = ReadAnalytics(folder.Path() / "analytics.jsonl");
  const auto complete = LinesOf(lines, "Level_Complete");
  ASSERT_EQ(complete.size(), 2u);
  EXPECT_EQ(complete[0].dump(), ParamsLine("Level_Complete", 0).dump());
  EXPECT_EQ(complete[1].dump(), JsonLine("Level_Complete", 0).dump());
  const auto started = LinesOf(lines, "Level_Started");
  // Two lines for level 0 from the first run and two for level 1 from the second. The second run
  // adds to the file and does not start it afresh, so its lines have indexes 2 and 3.
  ASSERT_EQ(started.size(), 4u);
  EXPECT_EQ(started[2].dump(), ParamsLine("Level_Started", 1).dump());
  EXPECT_EQ(started[3].dump(), JsonLine("Level_Started", 1).dump());
}

// A process killed during play keeps what its last frames changed: each frame's changes are
// written as they happen, not only when the store is flushed.
TEST(StoreOnDisk, AFramesChangesAreInTheFileWhileTheGameRuns) {
  TempDir folder;
  ASSERT_FALSE(folder.Path().empty());
  RunOnDisk run(folder.Path());
  PlayFirstLevel(run.session());
  ASSERT_EQ(keys::Get(run.session().Store(), keys::kCurrentLevel), 1);
  // One more frame, so that changes made in the last frame of play are written too. The run is
  // still open when the file is read through a second connection.
  run.session().Frame(eng::World::kFixedStep);
  std::vector<std::string> columns;
  const std::vector<Row> rows = ReadPrefs(folder.Path() / "prefs.sqlite3", &columns);
  EXPECT_NE(std::find(rows.begin(), rows.end(), Row{"CurrentLevel", "int", "1"}), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), Row{"Tuta", "int", "1"}), rows.end());
}

// A full disk: one notice on screen for the stretch it lasts, play going on meanwhile, and
// everything saved once there is room again.
TEST(StoreOnDisk, AFullDiskIsToldOnScreenOnceAndTheNextFlushWithRoomSavesAll) {
  TempDir folder;
  ASSERT_FALSE(folder.Path().empty());
  // Declared before the store that works through it, so it is destroyed after the store has closed
  // its file.
  FaultyVfs vfs;
  const fs::path file = folder.Path() / "prefs.sqlite3";
  auto store = eng::SqliteStore::Open(file.string(), vfs.Name());
  ASSERT_NE(store, nullptr);
  eng::ScriptedHttpClient http;
  SessionConfig c;
  c.dataDir = folder.Path().string();
  c.seeded = true;
  c.http = &http;
  // The session gets this store ready-made, so its saves go through the faulty file layer. The
  // folder still serves for the analytics.
  c.store = store.get();
  GameSession session(c);
  session.Start();
  session.Advance(0.5f);
  // The notice is in the canvas from the start and only switched on when needed, so the pointer
  // can be kept for the whole test.
  const auto notice = session.Canvas().FindByName("CannotSaveNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->ActiveInHierarchy());

  vfs.FillAfter(0);
  // The full disk shows only when something has to be written, so a value is changed and the next
  // frames try to save it.
  keys::Set(session.Store(), keys::kMoney, 40);
  session.Advance(0.1f);
  EXPECT_TRUE(notice->ActiveInHierarchy());
  // The notice goes away by itself within 1.5 s, although the disk is still full.
  session.Advance(1.5f);
  EXPECT_FALSE(notice->ActiveInHierarchy());
  // Still full: the flushes fail and the notice is not repeated.
  keys::Set(session.Store(), keys::kMoney, 55);
  // Pausing flushes the store, and this flush fails as well.
  session.OnPause();
  session.OnResume();
  session.Advance(0.5f);
  EXPECT_FALSE(notice->ActiveInHierarchy());
  EXPECT_FALSE(session.Store().CanSave());
  // The value is kept in memory although it could not be saved, so the game goes on with 55.
  EXPECT_EQ(keys::Get(session.Store(), keys::kMoney), 55);

  vfs.MakeRoom();
  // A single flush with room is enough, with no new change needed to set it off.
  session.OnPause();
  EXPECT_TRUE(session.Store().CanSave());
  std::vector<std::string> columns;
  const std::vector<Row> rows = ReadPrefs(file, &columns);
  // The file gets the latest value, 55, and still has the lives from the first start, so the
  // failed writes lost nothing.
  EXPECT_NE(std::find(rows.begin(), rows.end(), Row{"Money", "int", "55"}), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), Row{"Lives", "int", "5"}), rows.end());
}

}  // namespace
}  // namespace tripile::testing
