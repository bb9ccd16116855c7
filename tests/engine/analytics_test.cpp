/*
 * Checks what the analytics services leave on disk and in memory, down to the exact bytes of a
 * line. The fixture gives each test an empty folder and a pinned clock, so the expected lines can
 * carry fixed times. In the file tests a service formats a call and hands it to an AnalyticsFile
 * that several services may share; the test then reads the file back through a stream of its own.
 * The failure tests damage the end of the file before it is opened, or limit its size while it is
 * in use. The last tests cover the time format, the in-memory services and the payloads.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/analytics/analytics_file.h"
#include "engine/analytics/local_analytics.h"
#include "engine/analytics/memory_analytics.h"
#include "engine/core/log.h"
#include "game/data/analytics_payloads.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// 2024-03-05T14:07:09.123Z
const auto kMoment = std::chrono::system_clock::from_time_t(1709647629) + 123ms;

class AnalyticsFileTest : public ::testing::Test {
 protected:
  // The process id and the test's name make the folder unique, so tests running in parallel don't
  // share a file. A slash in the name would otherwise open a subfolder. Removing the folder first
  // clears what an aborted run with the same id may have left.
  AnalyticsFileTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info->name();
    std::replace(name.begin(), name.end(), '/', '_');  // a parameterised test's name
    folder_ =
        fs::temp_directory_path() / ("tripile_analytics_" + std::to_string(getpid()) + "_" + name);
    fs::remove_all(folder_);
    clock_.Pin(kMoment);
  }
  ~AnalyticsFileTest() override { fs::remove_all(folder_); }

  // Opens the file afresh on each call, so it sees what has reached the file and not what a writer
  // still buffers. getline drops the line ends, so a missing last one goes unnoticed here.
  std::vector<std::string> Lines() const {
    std::ifstream in(folder_ / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path folder_;
  eng::DeviceClock clock_;
};

TEST_F(AnalyticsFileTest, BothServicesWriteOneFlushedLinePerCallInCallOrder) {
  eng::AnalyticsFile file(folder_, clock_);
  eng::LocalJsonAnalytics json(file);
  eng::LocalParamAnalytics params(file);

  params.LogEvent("Level_Started", {{"level_id", 3}});
  // The payload is already JSON text and is stored as a string, which is why its quotes appear
  // escaped in the expected line. The parameters of the other service become a real object.
  json.ReportEvent("Level_Started", tripile::StartLevel{3}.ToJson());
  json.ReportEvent("Add_Time");
  // 61 s moves 14:07:09 to 14:08:10, so the last line proves that the time is read per call and
  // not once at opening.
  clock_.Advance(61s);
  params.LogEvent("Item_Purchased", {{"item_name", "Pack \"Gold\""}});

  // Read while the file is still open: every line must already be on disk.
  const std::vector<std::string> expected = {
      R"({"service":"params","event":"Level_Started","params":{"level_id":3},)"
      R"("time":"2024-03-05T14:07:09.123Z"})",
      R"({"service":"json","event":"Level_Started","json":"{\"level\":3}",)"
      R"("time":"2024-03-05T14:07:09.123Z"})",
      R"({"service":"json","event":"Add_Time","json":null,"time":"2024-03-05T14:07:09.123Z"})",
      R"({"service":"params","event":"Item_Purchased","params":{"item_name":"Pack \"Gold\""},)"
      R"("time":"2024-03-05T14:08:10.123Z"})",
  };
  EXPECT_EQ(Lines(), expected);
  for (const auto& line : Lines()) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

TEST_F(AnalyticsFileTest, ALaterRunAppendsToTheSameFile) {
  {
    // The inner scope ends the first file's life before the second opens the same path, as two
    // runs in a row would.
    eng::AnalyticsFile file(folder_, clock_);
    eng::LocalJsonAnalytics(file).ReportEvent("Refill");
  }
  eng::AnalyticsFile file(folder_, clock_);
  eng::LocalParamAnalytics(file).LogEvent("Tutorial", {{"Item_id", 0}});
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(R"("event":"Refill")"), std::string::npos);
  EXPECT_NE(lines[1].find(R"("params":{"Item_id":0})"), std::string::npos);
}

TEST_F(AnalyticsFileTest, PrerequisitesAnswerInPumpAndFailWithoutAFileOrWhenForced) {
  fs::create_directories(folder_);
  const fs::path blocked = folder_ / "not_a_folder";
  // A regular file stands where a folder is needed, so the data folder below it can't be created.
  // The temporary stream closes at the end of the statement.
  std::ofstream(blocked) << "x";

  using S = eng::PrerequisiteStatus;
  struct Case {
    fs::path dataFolder;
    std::optional<S> forced;
    S answer;
  };
  const Case cases[] = {
      {folder_ / "data", std::nullopt, S::Available},
      {blocked / "data", std::nullopt, S::UnavailableNoStorage},
      {folder_ / "data", S::UnavailableDisabled, S::UnavailableDisabled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataFolder.string());
    eng::log::Capture log;
    eng::AnalyticsFile file(c.dataFolder, clock_);
    eng::LocalParamAnalytics params(file);
    // Forced on a folder that works, so the answer can only come from the override.
    if (c.forced) params.ForceAnswer(*c.forced);
    std::vector<S> answers;
    params.CheckPrerequisites([&](S s) { answers.push_back(s); });
    // The callback must not run inside CheckPrerequisites; the answer waits for Pump, and a second
    // Pump must not repeat it.
    EXPECT_TRUE(answers.empty());
    params.Pump();
    EXPECT_EQ(answers, std::vector<S>{c.answer});
    params.Pump();
    EXPECT_EQ(answers.size(), 1u);  // answered once
    EXPECT_FALSE(params.IsReady());
    // Readiness is separate from the answer: it is set by this call even where storage is
    // unavailable, and logging an event then leads to a warning rather than a failure.
    params.MakeReady();
    EXPECT_TRUE(params.IsReady());
    EXPECT_TRUE(log.ContainsSubstring(eng::log::Level::Info, "Parameter analytics ready"));
    params.LogEvent("Level_Failed", {{"level_id", 1}});
    EXPECT_EQ(log.ContainsSubstring(eng::log::Level::Warning, "Cannot open the analytics file"),
              c.answer == S::UnavailableNoStorage);
  }
}

// What a crash or a full disk leaves at the end of the file, and what the next run keeps of it
// before it appends.
struct TornTail {
  // Becomes the end of the test's name, so letters and digits only.
  const char* name;
  std::string before;
  std::string kept;
};

class AnalyticsFileTornTail : public AnalyticsFileTest,
                              public ::testing::WithParamInterface<TornTail> {};

// Writes the damaged file, lets a new AnalyticsFile open it and append one event, then compares
// the whole content. The kept part has to survive unchanged, with the new line directly after it.
TEST_P(AnalyticsFileTornTail, IsCutBackToTheLastWholeLineBeforeAppending) {
  fs::create_directories(folder_);
  std::ofstream(folder_ / "analytics.jsonl", std::ios::binary) << GetParam().before;
  eng::log::Capture log;
  {
    eng::AnalyticsFile file(folder_, clock_);
    eng::LocalJsonAnalytics(file).ReportEvent("Refill");
  }
  const std::string added =
      R"({"service":"json","event":"Refill","json":null,"time":"2024-03-05T14:07:09.123Z"})"
      "\n";
  std::ifstream in(folder_ / "analytics.jsonl", std::ios::binary);
  // Reads raw bytes rather than lines, so a lost or doubled line end would show.
  const std::string after{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(after, GetParam().kept + added);
  // A case counts as torn when something has to be cut. It then logs exactly one warning; whole or
  // empty files log nothing.
  const bool torn = GetParam().kept != GetParam().before;
  EXPECT_EQ(log.ContainsSubstring(eng::log::Level::Warning, "torn line"), torn);
  EXPECT_EQ(log.Lines().size(), torn ? 1u : 0u);
}

// "x" will do for the time, since the kept lines are compared as bytes.
const std::string kWhole = R"({"service":"json","event":"Refill","json":null,"time":"x"})"
                           "\n";

// The cases differ in where the last line end lies: before a short rest, nowhere, before a rest of
// 10000 characters, at the very end, and in an empty file. Without any line end the whole content
// goes.
INSTANTIATE_TEST_SUITE_P(Files, AnalyticsFileTornTail,
                         ::testing::Values(TornTail{"TornAfterWholeLines",
                                                    kWhole + kWhole + R"({"service":"json","e)",
                                                    kWhole + kWhole},
                                           TornTail{"OnlyATornLine", R"({"service":"js)", ""},
                                           TornTail{"TornLineLongerThanABlock",
                                                    kWhole + std::string(10000, 'x'), kWhole},
                                           TornTail{"WholeLines", kWhole + kWhole, kWhole + kWhole},
                                           TornTail{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The file may grow by `bytes` more while it lives: the system then takes a write only in part
// and refuses the rest, as a disk that fills up does.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(const fs::path& file, std::size_t bytes) {
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // fails with an error instead, which is what the test needs.
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    // The limit is an absolute size, so the current size is added: a file of 100 bytes with 20
    // more allowed stops at 120. The file must already exist, or file_size throws. Only the soft
    // limit changes, so it can be raised again later.
    limit.rlim_cur = static_cast<rlim_t>(fs::file_size(file) + bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes back first, so the signal is still ignored for as long as the limit is low.
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  // A copy would restore the limit and the signal a second time, perhaps while another limit is in
  // force.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
};

TEST_F(AnalyticsFileTest, ALineTheDiskTakesOnlyInPartIsNotWrittenAtAll) {
  eng::AnalyticsFile file(folder_, clock_);
  eng::LocalParamAnalytics params(file);
  // Creates the file that FileSizeLimit measures, and gives the one line that must survive
  // untouched.
  params.LogEvent("Level_Started", {{"level_id", 3}});
  eng::log::Capture log;
  {
    // 20 bytes take the start of a line but not the whole of it. Both events in this scope are
    // lost, and their fragments must not stay in front of the next line.
    const FileSizeLimit full(folder_ / "analytics.jsonl", 20);
    params.LogEvent("Level_Complete", {{"level_id", 3}});
    params.LogEvent("Level_Started", {{"level_id", 4}});
  }
  params.LogEvent("Level_Failed", {{"level_id", 4}});
  const auto lines = Lines();
  // Four calls leave two lines: the one before the limit and the one after it. A leftover fragment
  // would join the last line and make it invalid JSON.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(R"("event":"Level_Started","params":{"level_id":3})"), std::string::npos);
  EXPECT_NE(lines[1].find(R"("event":"Level_Failed","params":{"level_id":4})"), std::string::npos);
  for (const auto& line : lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
  // Once for the stretch the disk was full.
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(
      log.ContainsSubstring(eng::log::Level::Warning, "Cannot write to the analytics file"));
}

TEST(IsoUtcTime, WritesMillisecondsAndZulu) {
  const auto epoch = std::chrono::system_clock::from_time_t(0);
  EXPECT_EQ(eng::IsoUtcTime(epoch), "1970-01-01T00:00:00.000Z");
  // 1999 ms carries one full second and leaves 999 in the fraction, without rounding up to 2 s.
  EXPECT_EQ(eng::IsoUtcTime(epoch + 1999ms), "1970-01-01T00:00:01.999Z");
  EXPECT_EQ(eng::IsoUtcTime(kMoment), "2024-03-05T14:07:09.123Z");
}

TEST(MemoryAnalytics, SharedLogKeepsTheOrderAcrossServices) {
  // Both services append to this log as well as to their own calls, so the order between services
  // shows here: three entries in total, two from json and one from params.
  eng::AnalyticsCallLog both;
  eng::MemoryJsonAnalytics json(&both);
  eng::MemoryParamAnalytics params(&both);
  json.ReportEvent("Magnet_Used", R"({"magnetCount":1})");
  params.LogEvent("Magnet_Used", {{"level_id", 1}});
  json.ReportEvent("Clear_Bar");

  using S = eng::AnalyticsCall::Service;
  const eng::AnalyticsCallLog expected = {
      {S::Json, "Magnet_Used", R"({"magnetCount":1})", {}},
      {S::Params, "Magnet_Used", std::nullopt, {{"level_id", 1}}},
      {S::Json, "Clear_Bar", std::nullopt, {}},
  };
  EXPECT_EQ(both, expected);
  EXPECT_EQ(json.calls.size(), 2u);
  EXPECT_EQ(params.calls, eng::AnalyticsCallLog{expected[1]});
}

struct PayloadCase {
  std::string json;
  const char* expected;
};

// Compares the text exactly, so field order and the absence of spaces count. Zero counters are
// still written, -1 passes unchanged, and the invalid byte FF becomes EF BF BD, the UTF-8 form of
// the replacement character U+FFFD.
TEST(AnalyticsPayloads, SerializeCompactlyInFieldOrder) {
  using namespace tripile;
  const PayloadCase cases[] = {
      {StartLevel{12}.ToJson(), R"({"level":12})"},
      {LevelComplete{0}.ToJson(), R"({"level":0})"},
      {LevelFailed{-1}.ToJson(), R"({"level":-1})"},
      {BoosterUsed{3, 0, 0, 0}.ToJson(),
       R"({"magnetCount":3,"undoCount":0,"mixCount":0,"freezeCount":0})"},
      {BoosterUsed{0, 0, 0, 1}.ToJson(),
       R"({"magnetCount":0,"undoCount":0,"mixCount":0,"freezeCount":1})"},
      {ItemPurchased{"Pack \"Gold\""}.ToJson(), R"({"item":"Pack \"Gold\""})"},
      {ItemPurchased{"a\\b\n"}.ToJson(), R"({"item":"a\\b\n"})"},
      {ItemPurchased{"bad \xFF"}.ToJson(), "{\"item\":\"bad \xEF\xBF\xBD\"}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.json, c.expected);
    EXPECT_TRUE(nlohmann::json::accept(c.json)) << c.json;
  }
}

}  // namespace
