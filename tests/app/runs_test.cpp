// The game program itself, run as a player or a script runs it: the missing display, the log of
// tool runs, and stdout kept for the JSON lines.
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/session_config.h"
#include "content/texts.h"
#include "engine/store/sqlite_store.h"
#include "game/data/store_keys.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using tripile::testing::ReadAll;
using tripile::testing::Ran;
using tripile::testing::RunGame;
using tripile::testing::TempDir;

constexpr const char* kNoDisplay = "no display found; use --headless or --screenshot\n";

TEST(NoDisplay, AWindowRunSaysSoInOneLineAndStops) {
  TempDir dir;
  const std::string data = "--data-dir '" + dir.File("data") + "'";
  // No display named at all, and a display that does not exist.
  for (const std::string env : {"", "DISPLAY=:93.0", "DISPLAY=nowhere.invalid:0"}) {
    const Ran r = RunGame(dir, env, data);
    EXPECT_EQ(r.status, 1) << env;
    EXPECT_EQ(r.err, kNoDisplay) << env;
    EXPECT_EQ(r.out, "") << env;
  }
  const std::string log = ReadAll(dir.File("data/tripile.log"));
  EXPECT_NE(log.find("no display found"), std::string::npos) << log;
  EXPECT_NE(log.find("the run ends, status 1"), std::string::npos) << log;
}

TEST(WindowRun, TheOffscreenDriverRunsWhenAskedFor) {
  TempDir dir;
  const Ran r =
      RunGame(dir, "SDL_VIDEODRIVER=offscreen", "--seconds 0.5 --data-dir '" + dir.File("d") + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("no display"), std::string::npos);
}

TEST(WindowRun, LogsFromItsFirstLine) {
  TempDir dir;
  const Ran r =
      RunGame(dir, "SDL_VIDEODRIVER=offscreen", "--seconds 0.5 --data-dir '" + dir.File("d") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string log = ReadAll(dir.File("d/tripile.log"));
  const auto starts = log.find("starts: a window run");
  const auto window = log.find("window: 540x960");
  EXPECT_EQ(log.find('\n'), log.find('\n', starts));  // the mark is the first line
  EXPECT_NE(window, std::string::npos) << log;
  EXPECT_LT(starts, window);
  // The window loop ends (here when --seconds have passed) with the mark of the end.
  EXPECT_NE(log.find("the run ends, status 0"), std::string::npos) << log;
}

TEST(RunLog, ToolRunsLogToTheConsoleAndToAGivenDataFolder) {
  TempDir dir;
  const Ran r = RunGame(
      dir, "", "--headless --autoplay --levels 0 --seed 1 --data-dir '" + dir.File("d") + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  // stdout holds the JSON lines and the summary, nothing of the log.
  std::istringstream lines(r.out);
  std::string line;
  int n = 0;
  while (std::getline(lines, line)) {
    ++n;
    EXPECT_TRUE(line.starts_with("{") || line.starts_with("won ")) << line;
  }
  EXPECT_EQ(n, 2);
  EXPECT_NE(r.err.find("Level sheet"), std::string::npos) << r.err;
  const std::string log = ReadAll(dir.File("d/tripile.log"));
  EXPECT_NE(log.find("starts: an autoplayer run"), std::string::npos) << log;
  EXPECT_NE(log.find("Level sheet"), std::string::npos) << log;
  EXPECT_NE(log.find("the run ends, status 0"), std::string::npos) << log;
}

// However a run ends, its log says so, and holds every line up to then. A tool run stopped by a
// signal ends as the signal would end it, with 128 + its number, after the mark; a window run
// hears SIGINT and SIGTERM as a request to quit, as when the window manager closes its window,
// and ends as a closed window does.
TEST(RunLog, ARunStoppedFromOutsideMarksItsEnd) {
  struct Case {
    const char* name;
    const char* env;
    const char* args;
    const char* waitFor;  // an info line of the run, in the file while it runs
    int signal;
    int status;
    const char* end;
  };
  const Case cases[] = {
      {"headless, SIGTERM", "", "--headless --seconds 86400", "Level sheet", SIGTERM, 143,
       "the run ends, status 143 (SIGTERM)"},
      {"autoplayer, SIGINT", "", "--headless --autoplay --levels 0-49 --seed 1", "Level sheet",
       SIGINT, 130, "the run ends, status 130 (SIGINT)"},
      {"window, SIGTERM", "SDL_VIDEODRIVER=offscreen", "", "window: 540x960", SIGTERM, 0,
       "the run ends, status 0"},
      {"window, SIGINT", "SDL_VIDEODRIVER=offscreen", "", "window: 540x960", SIGINT, 0,
       "the run ends, status 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string log = dir.File("d/tripile.log");
    tripile::testing::RunningGame game(dir, c.env,
                                       std::string(c.args) + " --data-dir '" + dir.File("d") + "'");
    ASSERT_TRUE(game.WaitForText(log, c.waitFor, 60.0)) << ReadAll(log);
    EXPECT_EQ(game.Stop(c.signal), c.status);
    const std::string text = ReadAll(log);
    EXPECT_NE(text.find(c.end), std::string::npos) << text;
    EXPECT_EQ(text.back(), '\n');
  }
}

TEST(RunLog, AnAutoplayerRunWithoutADataFolderWritesNoFiles) {
  TempDir dir;
  const Ran r = RunGame(dir, "HOME='" + dir.File("home") + "' XDG_DATA_HOME=",
                        "--headless --autoplay --levels 0 --seed 1");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(dir.File("home")));
}

TEST(ScriptRun, DrivesTheTestersPanelWithDevOnly) {
  TempDir dir;
  const std::string script = dir.File("steps.txt");
  // A first game opens its level at once, out of black: the panel is there once the fade clears.
  std::ofstream(script) << "wait 0.5\n"
                           "ui\n"
                           "press DevLevelInput\n"
                           "type 12\n"
                           "press DevSubmitLevel\n"
                           "press DevAddMoney\n"
                           "press DevClose\n"
                           "ui\n";
  const std::string data = dir.File("d");
  const Ran r = RunGame(dir, "", "--script '" + script + "' --dev --data-dir '" + data + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Введенное значение: 12"), std::string::npos) << r.err;
  // Open at start, closed at the end.
  const auto second = r.out.find('\n') + 1;
  EXPECT_NE(r.out.substr(0, second).find(R"("popups":["DevPanel"])"), std::string::npos) << r.out;
  EXPECT_NE(r.out.substr(second).find(R"("popups":[])"), std::string::npos) << r.out;
  {
    const auto store = eng::SqliteStore::Open(data + "/prefs.sqlite3");
    ASSERT_TRUE(store);
    EXPECT_EQ(tripile::keys::Get(*store, tripile::keys::kCurrentLevel), 11);
    EXPECT_EQ(tripile::keys::Get(*store, tripile::keys::kMoney), 100);
  }

  // Without --dev the panel is not there to press.
  const Ran plain = RunGame(dir, "", "--script '" + script + "'");
  EXPECT_EQ(plain.status, 1);
  EXPECT_NE(plain.err.find("script line 3: no control \"DevLevelInput\" on screen"),
            std::string::npos)
      << plain.err;
}

// A script longer than a script may be is refused whole with a message: cut, it ran without its
// last steps and ended with status 0 as if it had run them all.
TEST(ScriptRun, AScriptPastItsLimitIsRefusedNotCut) {
  struct Case {
    const char* name;
    std::size_t commentBytes;  // comment lines in front of the last step
    int status;
    bool reported;
  };
  const Case cases[] = {{"just within", 1024 * 1024 - 16, 0, true},
                        {"past the limit", 1024 * 1024 + 16, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::string text;
    while (text.size() + 64 < c.commentBytes) text += "# " + std::string(61, '-') + "\n";
    text += "#" + std::string(c.commentBytes - text.size() - 2, '-') + "\n";
    text += "report\n";
    std::ofstream(dir.File("steps.txt"), std::ios::binary) << text;
    const Ran r = RunGame(dir, "", "--script '" + dir.File("steps.txt") + "'");
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out.find("\"level\"") != std::string::npos, c.reported) << r.out;
    EXPECT_EQ(r.err.find("holds more than 1 MiB, the most a script may hold; it is not run") !=
                  std::string::npos,
              !c.reported)
        << r.err;
  }
}

TEST(Screenshot, AnUnwritablePictureIsRefusedWithTheReasonBeforeRendering) {
  TempDir dir;
  const Ran r = RunGame(dir, "", "--screenshot '" + dir.File("no/such/folder/x.png") + "'");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--screenshot: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("No such file or directory"), std::string::npos) << r.err;
}

// The daily streak across app starts: each start is a script run at its own --now, all on one
// data folder, the player taking the day's reward each time it shows.
TEST(ScriptRun, TheDailyStreakRunsAcrossAppStarts) {
  namespace keys = tripile::keys;
  TempDir dir;
  const std::string data = dir.File("d");
  fs::create_directories(data);
  const std::string prefs = (fs::path(data) / "prefs.sqlite3").string();
  {
    // A returning player: the first two levels are done, so each start opens on the menu.
    auto store = eng::SqliteStore::Open(prefs);
    ASSERT_TRUE(store);
    keys::Set(*store, keys::kFirstGame, 1);
    keys::Set(*store, keys::kTutorialDone, 1);
    keys::Set(*store, keys::kCurrentLevel, 5);
    store->Flush();
  }
  {
    std::ofstream take(dir.File("take.txt"));
    take << "wait 1\nui\npress DailyTake\nwait 0.2\nui\nquit\n";
    std::ofstream look(dir.File("look.txt"));
    look << "wait 1\nui\nquit\n";
  }
  struct Day {
    const char* now;
    const char* script;
    bool shown;
    int bonusAfter;  // the position stored for the next showing
    const char* dateAfter;
  };
  const Day days[] = {
      {"2026-03-09T23:50:00Z", "take.txt", true, 1, "03/09/2026 00:00:00"},   // a Monday
      {"2026-03-10T00:10:00Z", "take.txt", true, 2, "03/10/2026 00:00:00"},   // 20 minutes on
      {"2026-03-10T18:00:00Z", "look.txt", false, 2, "03/10/2026 00:00:00"},  // the same day
      {"2026-03-12T09:00:00Z", "take.txt", true, 1, "03/12/2026 00:00:00"},   // a day missed
  };
  int coins = 0;
  for (const Day& d : days) {
    SCOPED_TRACE(d.now);
    const Ran r = RunGame(dir, "",
                          std::string("--script '") + dir.File(d.script) + "' --now " + d.now +
                              " --data-dir '" + data + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string first;
    std::getline(lines, first);
    EXPECT_EQ(first.find("\"DailyPanel\"") != std::string::npos, d.shown) << first;
    if (d.shown) {
      std::string after;
      std::getline(lines, after);
      EXPECT_EQ(after.find("DailyPanel"), std::string::npos) << after;
    }
    auto store = eng::SqliteStore::Open(prefs);
    ASSERT_TRUE(store);
    EXPECT_EQ(keys::Get(*store, keys::kDailyBonus1), d.bonusAfter);
    EXPECT_EQ(keys::Get(*store, keys::kDateLast1), d.dateAfter);
    const int now = keys::Get(*store, keys::kMoney);
    EXPECT_EQ(now > coins, d.shown) << "the take credits its coins";
    coins = now;
  }
}

// --lang reaches the screens: the texts are chosen before the session starts and stay chosen.
TEST(ScriptRun, TheLanguageOptionReachesTheScreens) {
  namespace keys = tripile::keys;
  TempDir dir;
  const std::string data = dir.File("d");
  fs::create_directories(data);
  {
    auto store = eng::SqliteStore::Open((fs::path(data) / "prefs.sqlite3").string());
    ASSERT_TRUE(store);
    keys::Set(*store, keys::kFirstGame, 1);
    store->Flush();
  }
  {
    std::ofstream look(dir.File("look.txt"));
    look << "wait 1\nui\nquit\n";
  }
  const Ran r = RunGame(dir, "",
                        "--script '" + dir.File("look.txt") +
                            "' --lang fr --now 2026-03-09T10:00:00Z --data-dir '" + data + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("{\"id\":\"DailyTake\",\"text\":\"Prendre\""), std::string::npos) << r.out;
}

}  // namespace

// A window is the player's game, not a tool run: its device clock is the machine's (lives and
// cooldowns count the real time, also while the game is away) and its texts follow the system's
// language. It used to be configured as a tool run: the clock pinned to game time and English.
TEST(PlayerConfig, AWindowRunKeepsTheMachinesClockAndTheSystemsLanguage) {
  struct Env {
    std::string name, old;
    bool had;
    Env(const char* n, const char* v) : name(n), had(std::getenv(n) != nullptr) {
      if (had) old = std::getenv(n);
      setenv(n, v, 1);
    }
    ~Env() {
      if (had)
        setenv(name.c_str(), old.c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  };
  Env all("LC_ALL", "de_DE.UTF-8");
  Env language("LANGUAGE", "de");
  tripile::app::Options o;
  const tripile::SessionConfig c = tripile::app::PlayerConfig(o);
  EXPECT_FALSE(c.now.has_value()) << "the device clock is the machine's";
  ASSERT_TRUE(c.language.has_value());
  EXPECT_EQ(*c.language, tripile::content::kGerman);
  o.language = tripile::content::kFrench;
  EXPECT_EQ(tripile::app::PlayerConfig(o).language, tripile::content::kFrench) << "--lang wins";
}
