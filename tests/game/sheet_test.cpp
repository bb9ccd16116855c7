/*
 * Checks how a level sheet turns from CSV text into a list of levels, and how that text arrives
 * over HTTP. The parser tests call SheetProcessor directly with tables of small texts. The scene
 * tests build a loader and a holder and step them by hand, frame by frame: a downloaded body goes
 * to OnSheetDownloaded, which fills the loader's levels and raises LevelsLoaded, or logs an error
 * and leaves the list empty. Some of them use a scripted client or hand the text over themselves,
 * others run the curl client against a local server. They share the fixture's log, scheduler and
 * scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text_escape.h"
#include "engine/net/curl_http_client.h"
#include "engine/net/scripted_http_client.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "game/play/sheet/sheet_objects.h"
#include "support/http_test_server.h"

namespace tripile {

// Readable failures for level lists.
void PrintTo(const Level& level, std::ostream* out) {
  *out << "{";
  // GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay outside the unnamed
  // namespace below. Only types and amounts are printed; levels that differ elsewhere look alike
  // in a failure.
  for (const auto& o : level.objects) *out << " (" << o.objectType << ", " << o.objectAmount << ")";
  *out << " }";
}

namespace {

using eng::log::Level::Error;
using test::CannedResponse;
using test::HttpTestServer;
using namespace std::chrono_literals;

// Sets the objects only, so levelIndex and the rest keep their defaults.
Level L(std::vector<LevelObjectData> objects) {
  Level level;
  level.objects = std::move(objects);
  return level;
}

// Two header lines the parser must not read.
const std::string kHead = "Level,Apple,3\nType,Amount,\n";

struct ParseCase {
  const char* name;
  std::string csv;
  std::vector<Level> levels;
};

// A level is a group of three columns: type, amount and a spacer. Level n has its type in column
// 3n and its amount in column 3n + 1, and each data line can add one entry to each level. In the
// first case "Apple,3,,Pear,6" starts level 0 with Apple and level 1 with Pear, and the Kiwi line
// below adds the second entries. The first data line fixes the number of groups, up to the first
// empty one.
TEST(SheetProcessor, ParsesColumnGroupsIntoLevels) {
  const ParseCase cases[] = {
      {"three filled groups give three levels",
       kHead + "Apple,3,,Pear,6,,Plum,9,\nKiwi,3,,Fig,3,,Lime,6,",
       {L({{"Apple", 3}, {"Kiwi", 3}}), L({{"Pear", 6}, {"Fig", 3}}),
        L({{"Plum", 9}, {"Lime", 6}})}},
      {"an empty group ends the list even when a later one is filled",
       kHead + "Apple,3,,,,,Plum,9,\nKiwi,3,,,,,Lime,6,",
       {L({{"Apple", 3}, {"Kiwi", 3}})}},
      {"a bad amount reads as 0", kHead + "Apple,3,,Pear,x", {L({{"Apple", 3}}), L({{"Pear", 0}})}},
      {"an empty line adds nothing, an amount without a type adds an untyped entry",
       kHead + "Apple,3\n,,,\n,5",
       {L({{"Apple", 3}, {"", 5}})}},
      {"a type without an amount cell has amount 0", kHead + "Apple", {L({{"Apple", 0}})}},
      {"carriage returns and padding are trimmed",
       "a\r\nb\r\n  Apple ,3\r\nPear\t, 4 \r\n",
       {L({{"Apple", 3}, {"Pear", 4}})}},
      {"a line too short for a group is skipped for that group only",
       kHead + "Apple,3,,Pear,2\nKiwi,1\nFig,2,,Lime,4",
       {L({{"Apple", 3}, {"Kiwi", 1}, {"Fig", 2}}), L({{"Pear", 2}, {"Lime", 4}})}},
      {"the first data line decides how many groups are read",
       kHead + "Apple,3\nKiwi,1,,Fig,2",
       {L({{"Apple", 3}, {"Kiwi", 1}})}},
      {"a sheet with nothing in it has no levels", kHead + ",,\n\n", {}},
  };
  const SheetProcessor processor;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(processor.ParseLevels(c.csv), c.levels);
  }
}

// A spreadsheet's export quotes a cell that holds a comma, a quote or a line break.
TEST(SheetProcessor, ReadsQuotedCellsAsCsvDoes) {
  // A quote opens a quoted cell only at the cell's start; later in the cell it is a plain
  // character. In the last case the open quote swallows the comma and the line break, so the rest
  // of the text becomes one type with no amount cell, which reads as 0. An empty quoted cell
  // equals an empty one, so a group of two such cells ends the list.
  const ParseCase cases[] = {
      {"a comma inside quotes", kHead + "\"Apple, red\",3", {L({{"Apple, red", 3}})}},
      {"a doubled quote is one quote", kHead + "\"say \"\"hi\"\"\",2", {L({{"say \"hi\"", 2}})}},
      {"a quoted amount",
       kHead + "Apple,\" 3\",,Pear,\"4\"",
       {L({{"Apple", 3}}), L({{"Pear", 4}})}},
      {"a line break inside quotes ends no line",
       kHead + "\"Ap\nple\",3\nPear,2",
       {L({{"Ap\nple", 3}, {"Pear", 2}})}},
      {"header lines may hold quoted line breaks",
       "\"Level\n0\",x\nh\nApple,3",
       {L({{"Apple", 3}})}},
      {"text after the closing quote stays in the cell",
       kHead + "\"Apple\" red,3\r\n",
       {L({{"Apple red", 3}})}},
      {"a quote inside an unquoted cell is a character",
       kHead + "Ap\"ple,3,,Pear,1",
       {L({{"Ap\"ple", 3}}), L({{"Pear", 1}})}},
      {"an empty quoted cell", kHead + "\"\",5,,\"\",\"\"", {L({{"", 5}})}},
      {"a quote never closed takes the rest",
       kHead + "Apple,3\n\"Pear,4\nKiwi,5",
       {L({{"Apple", 3}, {"Pear,4\nKiwi,5", 0}})}},
  };
  const SheetProcessor processor;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(processor.ParseLevels(c.csv), c.levels);
  }
  // Lines are counted as CSV reads them: one quoted cell over three text lines is one line.
  EXPECT_EQ(SheetProcessor::CountLines("\"a\nb\nc\""), 1u);
  // One CSV line is below the minimum of three, although the text has three physical lines.
  EXPECT_FALSE(SheetProcessor::IsSheet("\"a\nb\nc\""));
  // The quoted break does not count, which leaves exactly three lines: the quoted cell, c and d.
  EXPECT_TRUE(SheetProcessor::IsSheet("\"a\nb\"\nc\nd"));
}

TEST(SheetProcessor, TextsOfFewerThanThreeLinesAreNoSheet) {
  const SheetProcessor processor;
  for (const std::string text : {"", "Apple,3", "h\nApple,3"}) {
    EXPECT_FALSE(SheetProcessor::IsSheet(text)) << text;
    EXPECT_TRUE(processor.ParseLevels(text).empty()) << text;
  }
  // The final line break opens a third, empty line, so two header lines ended by a break already
  // pass.
  EXPECT_TRUE(SheetProcessor::IsSheet("h\nh\n"));
}

// The literals are split after \xA0 because a hex escape takes in every hex digit that follows:
// joined up, the A of Apple or the 3 would become part of the escape.
TEST(SheetProcessor, CellsAreTrimmedOfUnicodeSpace) {
  const SheetProcessor processor;
  // No-break spaces around a type and an amount, an ideographic space, a byte-order mark.
  const std::string csv = kHead +
                          "\xC2\xA0"
                          "Apple\xC2\xA0,\xC2\xA0"
                          "3\xE2\x80\xAF\n"
                          "\xE3\x80\x80Pear,6\n";
  EXPECT_EQ(processor.ParseLevels(csv), (std::vector<Level>{L({{"Apple", 3}, {"Pear", 6}})}));
  // Here the byte-order mark sits before the first header, where it must not disturb the line
  // count or the data line.
  EXPECT_EQ(processor.ParseLevels("\xEF\xBB\xBFh\nh\nApple,3"),
            (std::vector<Level>{L({{"Apple", 3}})}));
}

// The three counts and firstBad are compared with the report the parser fills; firstBad is empty
// when no cell is bad.
struct ReportCase {
  const char* name;
  std::string csv;
  int whole, bad, untyped;
  std::string firstBad;
};

TEST(SheetProcessor, ReportsBadCellsAsCountsAndTheFirstOneEscaped) {
  const ReportCase cases[] = {
      {"a clean sheet", kHead + "Apple,3,,Pear,6\nKiwi,0", 3, 0, 0, ""},
      {"bad amounts are counted, the first is quoted with where it is",
       kHead + "Apple,x\x1b[2J,,Pear,6\nKiwi,1.5\n", 1, 2, 0, "line 2, level 0: \"x\\x1B[2J\""},
      {"broken UTF-8 in the first bad cell is escaped", kHead + "Apple,\xFF\xC3\n,4", 1, 1, 1,
       "line 2, level 0: \"\\xFF\\xC3\""},
      {"a long bad cell is cut", kHead + "Apple," + std::string(500, 'z'), 0, 1, 0,
       "line 2, level 0: \"" + std::string(40, 'z') + "...\""},
  };
  const SheetProcessor processor;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh report for each case keeps the counts of one out of the next.
    SheetReport report;
    processor.ParseLevels(c.csv, &report);
    EXPECT_EQ(report.wholeAmounts, c.whole);
    EXPECT_EQ(report.badAmounts, c.bad);
    EXPECT_EQ(report.untyped, c.untyped);
    EXPECT_EQ(report.firstBadAmount, c.firstBad);
  }
}

struct IntCase {
  const char* text;
  int value;
};

// The whole trimmed text must be an integer that fits an int; otherwise the result is 0, with no
// partial read and no clamping. So 2147483647 is kept but 2147483648 gives 0, and "1 2" does not
// give 1. A caller cannot tell a failure from a real 0 by the value alone.
TEST(SheetProcessor, ParseIntAcceptsPlainIntegersOnly) {
  const IntCase cases[] = {
      {" 12 ", 12},
      {"+3", 3},
      {"-4", -4},
      {"3.0", 0},
      {"1,000", 0},
      {"", 0},
      {"99999999999", 0},
      {"x", 0},
      {"\t7\r", 7},
      {"0012", 12},
      {"-0", 0},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", 0},
      {"- 4", 0},
      {"+", 0},
      {"1 2", 0},
      {"0x10", 0},
      {"\xD9\xA3", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SheetProcessor::ParseInt(c.text), c.value) << '"' << c.text << '"';
}

// Subscribe returns the token that Unsubscribe takes. With levelIndex 4 the first handler would
// push 4 and the second pushes 40, so a list of just 40 shows that one was removed and the other
// kept.
TEST(LevelsLoadedEvent, UnsubscribedHandlersAreNotCalled) {
  LevelsLoadedEvent event;
  std::vector<int> calls;
  const auto first = event.Subscribe([&](const Level& l) { calls.push_back(l.levelIndex); });
  event.Subscribe([&](const Level& l) { calls.push_back(l.levelIndex * 10); });
  event.Unsubscribe(first);
  Level data;
  data.levelIndex = 4;
  event.Raise(data);
  EXPECT_EQ(calls, std::vector<int>{40});
}

// Drives a scene and its routines by hand, with a virtual frame clock.
class SheetSceneTest : public ::testing::Test {
 protected:
  // previous_ is read in the initializer list, before the body replaces the current scheduler with
  // the fixture's own; the other way round the old one would be lost.
  SheetSceneTest() : previous_(&eng::RoutineScheduler::Current()) {
    eng::RoutineScheduler::SetCurrent(&scheduler_);
  }
  // Runs before the members are destroyed, so the current scheduler never points at a dead
  // scheduler_.
  ~SheetSceneTest() override { eng::RoutineScheduler::SetCurrent(previous_); }

  // The order matters: the client is pumped first, so that what it delivers can be acted on in the
  // same frame, then the routines tick and the scene updates, and destroyed objects are collected
  // last. frame_ goes up before the tick, so the first tick is frame 1 at 1/60 s.
  void RunFrame(eng::HttpClient& http) {
    http.Pump();
    ++frame_;
    scheduler_.Tick(static_cast<double>(frame_) / 60.0, frame_);
    scene.UpdateAll(1.0f / 60.0f);
    scene.CollectDestroyed();
  }

  // Runs frames until done() holds or ten seconds have passed.
  void RunUntil(eng::HttpClient& http, const std::function<bool()>& done) {
    // The deadline uses the real clock because sockets and client timeouts do, while game time
    // moves 1/60 s a frame whatever the machine's speed. Running out of time is not reported, so
    // callers must check their condition afterwards.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      RunFrame(http);
      // Gives the network a moment between frames instead of spinning.
      std::this_thread::sleep_for(1ms);
    }
  }

  // Looks at Error lines only, so a warning does not end a wait or fail a good download.
  bool LoggedError() const {
    for (const auto& line : log.Lines())
      if (line.level == Error) return true;
    return false;
  }

  eng::log::Capture log;
  eng::RoutineScheduler scheduler_;
  eng::RoutineScheduler* previous_;
  long long frame_ = 0;
  // Declared last and so destroyed first, while scheduler_ and log still exist.
  eng::Scene scene;
};

using GoogleSheetLoaderTest = SheetSceneTest;

// The event carries the loader's _data, which is why the index 7 set here comes back in raised. No
// frame is run: the texts are handed straight to OnSheetDownloaded.
TEST_F(GoogleSheetLoaderTest, AShortSheetIsRejectedAsAWhole) {
  eng::ScriptedHttpClient http;
  const SheetObjects sheet = CreateSheetObjects(scene, http, {});
  sheet.loader->_data.levelIndex = 7;
  std::vector<int> raised;
  sheet.loader->LevelsLoaded.Subscribe([&](const Level& l) { raised.push_back(l.levelIndex); });

  sheet.loader->OnSheetDownloaded(kHead + "Apple,3");
  EXPECT_EQ(sheet.loader->levels.size(), 1u);
  EXPECT_EQ(raised, std::vector<int>{7});

  // Two lines are one too few. The level loaded before is dropped, not kept, and raised still
  // holds a single 7 because a rejected sheet raises nothing.
  sheet.loader->OnSheetDownloaded("Level\nApple,3");
  EXPECT_TRUE(sheet.loader->levels.empty());
  EXPECT_EQ(raised, std::vector<int>{7});
  EXPECT_TRUE(log.ContainsSubstring(Error, "Level sheet rejected: 2 line(s)"));
}

// Bytes of every kind but never a digit, with commas and line breaks among them unless it is
// one cell: what a broken download or a binary file served in place of the sheet looks like.
std::string Garbage(std::size_t size, unsigned seed, bool oneCell = false) {
  // The generator and the seed are fixed, so a given call yields the same bytes on every run.
  std::mt19937 random(seed);
  std::string text;
  while (text.size() < size) {
    const auto b = static_cast<char>(random() % 256);
    // Skipped bytes do not count towards size. Without digits no cell can hold a whole number,
    // which the tests below rely on.
    if ((b >= '0' && b <= '9') || (oneCell && (b == ',' || b == '\n'))) continue;
    // Besides the commas and breaks drawn by chance, about one byte in nine is made a comma and
    // about one in forty of the others a line break, so the text has plenty of cells and lines.
    text += oneCell ? b : random() % 9 == 0 ? ',' : random() % 40 == 0 ? '\n' : b;
  }
  return text;
}

// These texts have lines enough to pass as a sheet, so it is the lack of any whole amount that
// rejects them. In the third, "three" is no number and Pear's amount is empty.
TEST_F(GoogleSheetLoaderTest, ATextWithNoWholeAmountIsRejectedAsAWholeInOneLine) {
  eng::ScriptedHttpClient http;
  const SheetObjects sheet = CreateSheetObjects(scene, http, {});
  int raised = 0;
  sheet.loader->LevelsLoaded.Subscribe([&](const Level&) { ++raised; });
  for (const std::string& text :
       {Garbage(4000, 1), Garbage(4000, 2), kHead + "Apple,three\nPear,\n",
        std::string("<html>\n<body>\nSign in, please\n</body>\n")}) {
    // Cleared for each text, so that the count of one line below belongs to this text alone.
    log.Clear();
    sheet.loader->OnSheetDownloaded(text);
    EXPECT_TRUE(sheet.loader->levels.empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.ContainsSubstring(Error, "Level sheet rejected: no amount cell holds a whole"));
  }
  EXPECT_EQ(raised, 0);
}

TEST_F(GoogleSheetLoaderTest, ASheetWithManyBadCellsCostsAFewLinesOfPrintableText) {
  eng::ScriptedHttpClient http;
  const SheetObjects sheet = CreateSheetObjects(scene, http, {});
  // Good levels in the first two groups, and garbage in the amount cells of many lines.
  std::string csv = kHead;
  // Apple's amounts alternate between 3 and 4, and these whole numbers keep the sheet from being
  // rejected. Each of the 150 lines has one garbage amount, in level 1.
  for (int i = 0; i < 150; ++i)
    csv += "Apple," + std::to_string(3 + i % 2) + ",,Pear," + Garbage(12, i, true) + ",\n";
  csv += ",5\n,6\n";
  sheet.loader->OnSheetDownloaded(csv);
  EXPECT_EQ(sheet.loader->levels.size(), 2u);
  // One warning for the cells, one info line for the levels.
  EXPECT_LE(log.Lines().size(), 2u);
  for (const auto& line : log.Lines()) EXPECT_TRUE(eng::IsPrintableUtf8(line.text)) << line.text;
  EXPECT_TRUE(log.ContainsSubstring(eng::log::Level::Warning,
                                    "Level sheet: 150 amount cell(s) are not whole numbers and "
                                    "count as 0; the first is on line 2, level 1: \""));
  EXPECT_TRUE(log.ContainsSubstring(eng::log::Level::Warning,
                                    "; 2 entries have an amount and no type; the first "
                                    "is on line 152, level 0"));
}

TEST_F(GoogleSheetLoaderTest, MissingIdsAreLoggedAndNothingIsRequested) {
  struct Case {
    const char* sheetId;
    const char* gid;
    const char* error;
  };
  const Case cases[] = {{"S", "", "no tab id"}, {"", "G", "no spreadsheet id"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    log.Clear();
    eng::ScriptedHttpClient http;
    const SheetObjects sheet = CreateSheetObjects(scene, http, {"http://x", c.sheetId, c.gid});
    // Two frames are enough for the holder to start, and a request put off by one frame would
    // still show.
    RunFrame(http);
    RunFrame(http);
    EXPECT_TRUE(sheet.holder->started());
    EXPECT_TRUE(http.RequestedUrls().empty());
    EXPECT_TRUE(log.ContainsSubstring(Error, c.error));
    EXPECT_FALSE(sheet.holder->downloadCompleted);
    // The client lives for one pass of the loop but the scene for the whole test, so the object is
    // removed before its client goes out of scope.
    scene.Destroy(*sheet.object);
    scene.CollectDestroyed();
  }
}

TEST_F(GoogleSheetLoaderTest, TheHolderDownloadsOnceAndSurvivesSceneChanges) {
  eng::ScriptedHttpClient http;
  const std::string url = "http://sheets.test/spreadsheets/d/S/export?format=csv&gid=G";
  eng::HttpResult answer;
  answer.kind = eng::HttpResult::Kind::Success;
  answer.body = kHead + "Apple,3";
  http.Respond(url, answer);

  const SheetObjects first = CreateSheetObjects(scene, http, {"http://sheets.test", "S", "G"});
  RunFrame(http);
  // Surviving a scene change is checked through this flag.
  EXPECT_TRUE(first.object->persistent);
  RunFrame(http);
  // Compares the whole list, so a second request or another address fails too.
  EXPECT_EQ(http.RequestedUrls(), std::vector<std::string>{url});

  RunUntil(http, [&] { return first.holder->downloadCompleted; });
  EXPECT_TRUE(first.holder->downloadCompleted);
  EXPECT_EQ(first.loader->levels, std::vector<Level>{L({{"Apple", 3}})});

  scene.Destroy(*first.object);
  scene.CollectDestroyed();
}

struct DownloadCase {
  const char* name;
  CannedResponse response;
  std::vector<Level> levels;  // empty: the download must fail
  const char* error;
};

// SheetSceneTest is already a GoogleTest fixture, so only the parameter interface is added.
class SheetDownloadTest : public SheetSceneTest,
                          public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(SheetDownloadTest, FetchesTheSheetFromTheExportEndpoint) {
  const DownloadCase& c = GetParam();
  const HttpTestServer server([&](const std::string&) { return c.response; });
  eng::CurlHttpSettings settings;
  // One second makes the silent server fail well inside RunUntil's ten, and the limit of 1024
  // bytes below is half the body of the too_large case.
  settings.connectTimeout = 1s;
  settings.totalTimeout = 1s;
  settings.maxBodyBytes = 1024;
  eng::CurlHttpClient http(settings);
  const SheetObjects sheet = CreateSheetObjects(scene, http, {server.BaseUrl(), "S", "G"});

  // Stops at the first error as well, so the failing cases do not wait out the deadline.
  RunUntil(http, [&] { return sheet.holder->downloadCompleted || LoggedError(); });

  // A single target also shows that a failed download is not tried again within the run.
  EXPECT_EQ(server.Targets(),
            std::vector<std::string>{"/spreadsheets/d/S/export?format=csv&gid=G"});
  EXPECT_EQ(sheet.loader->levels, c.levels);
  const bool expectSuccess = !c.levels.empty();
  EXPECT_EQ(sheet.holder->downloadCompleted, expectSuccess);
  if (expectSuccess) {
    EXPECT_FALSE(LoggedError());
  } else {
    // A failure must cost exactly one error line, so the cause is not logged a second time further
    // up.
    int errors = 0;
    for (const auto& line : log.Lines()) errors += line.level == Error ? 1 : 0;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.ContainsSubstring(Error, c.error));
  }
}

// The Kiwi line in the answers has no cells for the second group, so Pear stays alone in level 1.
const std::vector<Level> kTwoLevels = {L({{"Apple", 3}, {"Kiwi", 6}}), L({{"Pear", 6}})};

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores. The short_sheet case gets a good HTTP answer and fails only in the loader, for its
// two lines.
INSTANTIATE_TEST_SUITE_P(
    Answers, SheetDownloadTest,
    ::testing::Values(
        DownloadCase{"good", {200, "OK", kHead + "Apple,3,,Pear,6\nKiwi,6\n"}, kTwoLevels, ""},
        DownloadCase{"carriage_returns",
                     {200, "OK", "h\r\nh\r\nApple,3,,Pear,6\r\nKiwi,6\r\n"},
                     kTwoLevels,
                     ""},
        DownloadCase{"not_found", {404, "Not Found", "no such sheet"}, {}, "404 Not Found"},
        DownloadCase{"server_error", {500, "Internal Server Error", ""}, {}, "500"},
        DownloadCase{"too_large", {200, "OK", std::string(2048, 'x')}, {}, "larger than"},
        DownloadCase{"never_answers", {.silent = true}, {}, "timed out"},
        DownloadCase{"short_sheet", {200, "OK", "Level\nApple,3"}, {}, "rejected"}),
    [](const auto& info) { return std::string(info.param.name); });

// Left as they are, the slash and question mark in the sheet id would change the path or start the
// query, and the & and # in the tab id would add a parameter or cut the address short. The slash
// ending the base address must not be doubled. The 404 is enough here, since only the requested
// target matters and the error ends the wait.
TEST_F(SheetSceneTest, IdsArePercentEncodedIntoPathAndQuery) {
  const HttpTestServer server([](const std::string&) {
    return CannedResponse{404, "Not Found", ""};
  });
  eng::CurlHttpClient http;
  const SheetObjects sheet =
      CreateSheetObjects(scene, http, {server.BaseUrl() + "/", "a b/c?", "1&x=2#"});
  RunUntil(http, [&] { return LoggedError(); });
  EXPECT_EQ(
      server.Targets(),
      std::vector<std::string>{"/spreadsheets/d/a%20b%2Fc%3F/export?format=csv&gid=1%26x%3D2%23"});
  EXPECT_FALSE(sheet.holder->downloadCompleted);
}

}  // namespace
}  // namespace tripile
