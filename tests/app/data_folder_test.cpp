// The data folder as the game program meets it: one game at a time on a folder, whatever the
// first one does (runs on, ends, is killed), and a folder that can be read but not written.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/store/sqlite_store.h"
#include "game/data/store_keys.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using tripile::testing::ReadAll;
using tripile::testing::Ran;
using tripile::testing::RunGame;
using tripile::testing::RunningGame;
using tripile::testing::TempDir;

// A window game on `folder`, held open until the test ends or kills it.
class FirstGame {
 public:
  FirstGame(const TempDir& dir, const std::string& env, const std::string& folder)
      : game_(dir, "SDL_VIDEODRIVER=offscreen " + env,
              "--seconds 120" + (folder.empty() ? std::string() : " --data-dir '" + folder + "'"),
              "first") {}
  // Waits until the game holds its folder: it writes its id into the lock file once it does.
  bool HoldsItsFolder(const std::string& folder) const {
    const std::string mine = std::to_string(game_.Pid()) + "\n";
    for (int i = 0; i < 400; ++i) {
      if (ReadAll(folder + "/tripile.lock") == mine) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }
  int Pid() const { return game_.Pid(); }
  void Kill() { game_.Kill(); }

 private:
  RunningGame game_;
};

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

struct SecondStart {
  const char* name;
  std::string env;
  std::string args;
};

TEST(DataFolderLock, ASecondGameOnAFolderInUseSaysSoInOneLineAndStops) {
  TempDir dir;
  const std::string data = dir.File("data");
  std::ofstream(dir.File("steps.txt")) << "wait 1\nreport\n";
  FirstGame first(dir, "", data);
  ASSERT_TRUE(first.HoldsItsFolder(data));
  const std::string inUse = "the data folder " + data + " is in use by another Tripile game " +
                            "(process " + std::to_string(first.Pid()) +
                            "); only one game at a time can use it\n";
  const SecondStart starts[] = {
      {"a window", "SDL_VIDEODRIVER=offscreen", "--seconds 1"},
      {"a headless run", "", "--headless --seconds 1 --report"},
      {"the autoplayer", "", "--headless --autoplay --levels 0 --seed 1"},
      {"a script", "", "--script '" + dir.File("steps.txt") + "'"},
      {"a picture", "", "--screenshot '" + dir.File("shot.png") + "'"},
  };
  for (const SecondStart& s : starts) {
    SCOPED_TRACE(s.name);
    const Ran r = RunGame(dir, s.env, s.args + " --data-dir '" + data + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, inUse);
    EXPECT_EQ(r.out, "");
  }
  EXPECT_FALSE(fs::exists(dir.File("shot.png")));

  // Killed, the first game leaves the folder free at once.
  first.Kill();
  const Ran after =
      RunGame(dir, "", "--headless --autoplay --levels 0 --seed 1 --data-dir '" + data + "'");
  EXPECT_EQ(after.status, 0) << after.err;
  EXPECT_EQ(after.err.find("in use"), std::string::npos);
  // The games that were stopped wrote nothing into the folder's log.
  const std::string log = ReadAll(data + "/tripile.log");
  for (const char* run : {"a headless run", "a script run", "a picture run"})
    EXPECT_EQ(Count(log, std::string("starts: ") + run), 0) << log;
  EXPECT_EQ(Count(log, "starts: an autoplayer run"), 1) << log;
}

TEST(DataFolderLock, ToolRunsOnAStoreOfTheirOwnAreNotStopped) {
  TempDir dir;
  const std::string xdg = "XDG_DATA_HOME='" + dir.File("xdg") + "'";
  // The player's game, on the default folder.
  FirstGame first(dir, xdg, "");
  ASSERT_TRUE(first.HoldsItsFolder(dir.File("xdg/tripile")));
  const Ran r = RunGame(dir, xdg, "--headless --autoplay --levels 0 --seed 1");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("won 1 of 1"), std::string::npos) << r.out;
}

// A player whose folder became read-only (a backup restored with the wrong modes, a full
// disk mounted read-only) keeps what was saved: the game reads it and goes on in memory.
TEST(ReadOnlyDataFolder, IsReadAndThePlayerOnLevel4SeesTheMenusLevel4Play) {
  TempDir dir;
  const std::string data = dir.File("data");
  fs::create_directories(data);
  {
    auto store = eng::SqliteStore::Open(data + "/prefs.sqlite3");
    ASSERT_TRUE(store);
    namespace keys = tripile::keys;
    keys::Set(*store, keys::kCurrentLevel, 3);
    keys::Set(*store, keys::kFirstGame, 1);
    keys::Set(*store, keys::kTutorialDone, 1);
    keys::Set(*store, keys::kLives, 5);
    keys::Set(*store, keys::kMoney, 120);
    // The daily reward was taken that day (--now below), so its panel leaves the menu free.
    keys::Set(*store, keys::kDateLast1, "03/07/2026 00:00:00");
  }
  const std::string before = ReadAll(data + "/prefs.sqlite3");
  std::ofstream(dir.File("steps.txt")) << "wait 1\nui\n";
  // Root writes anywhere: the player is played by nobody then.
  std::string player;
  if (geteuid() == 0) {
    if (std::system("command -v setpriv >/dev/null") != 0)
      GTEST_SKIP() << "no setpriv to leave root";
    player = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  }
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const auto enter = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  fs::permissions(dir.Path(), readOnly | enter | fs::perms::owner_write);
  fs::permissions(dir.File("steps.txt"), readOnly);
  fs::permissions(data + "/prefs.sqlite3", readOnly);
  fs::permissions(data, readOnly | enter);

  const Ran r = RunGame(dir, player,
                        "--now 2026-03-07T09:30:00 --script '" + dir.File("steps.txt") +
                            "' --data-dir '" + data + "'");
  fs::permissions(data, fs::perms::owner_all);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(R"({"screen":"menu")"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(R"({"id":"PlayButton","text":"Level 4 Play","enabled":true})"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(Count(r.err, "can be read but not written"), 1) << r.err;
  EXPECT_EQ(Count(r.err, "cannot be saved"), 1) << r.err;
  EXPECT_EQ(ReadAll(data + "/prefs.sqlite3"), before);
}

}  // namespace
