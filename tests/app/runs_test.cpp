// The game program itself, run as a player or a script runs it: the missing display, the log of
// tool runs, and stdout kept for the JSON lines.
#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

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

TEST(RunLog, AnAutoplayerRunWithoutADataFolderWritesNoFiles) {
  TempDir dir;
  const Ran r = RunGame(dir, "HOME='" + dir.File("home") + "' XDG_DATA_HOME=",
                        "--headless --autoplay --levels 0 --seed 1");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(dir.File("home")));
}

TEST(Screenshot, AnUnwritablePictureIsRefusedWithTheReasonBeforeRendering) {
  TempDir dir;
  const Ran r = RunGame(dir, "", "--screenshot '" + dir.File("no/such/folder/x.png") + "'");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--screenshot: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("No such file or directory"), std::string::npos) << r.err;
}

}  // namespace
