// The command line through the real parser: every bad value is refused with a message that names
// the option and what it expects, quotes the value escaped, and leaves nothing to run.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/options.h"
#include "engine/core/text_escape.h"
#include "support/temp_dir.h"

namespace tripile::app {
namespace {

// Runs the real parser on `args` as main would receive them. The pointers in argv point into
// `args`, which dies on return, so a CommandLine may keep copies of the values but none of these
// pointers.
CommandLine Parse(std::vector<std::string> args) {
  // The program name takes slot 0, so the arguments under test start at index 1. It goes in before
  // any pointer is taken, because an insert moves the strings and would leave earlier pointers
  // dangling.
  args.insert(args.begin(), "tripile");
  std::vector<const char*> argv;
  // Bound by reference: c_str() of a per-iteration copy would dangle as soon as the loop moved on.
  for (const std::string& a : args) argv.push_back(a.c_str());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// One refused command line. `option` is written without the colon, which the test adds, and
// `expects` is a fragment that may stand anywhere in the message.
struct BadCase {
  std::vector<std::string> args;
  std::string option;   // the message starts with it
  std::string expects;  // and says this of what the option takes
};

// Adds no set-up of its own; it only ties the suite to BadCase as its parameter type.
class BadOption : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadOption, IsRefusedWithTheOptionAndWhatItExpects) {
  const BadCase& c = GetParam();
  const CommandLine cl = Parse(c.args);
  EXPECT_FALSE(cl.run);
  EXPECT_EQ(cl.exitCode, 2);
  EXPECT_TRUE(cl.out.empty());
  // The colon closes the name: without it, a message about "--levels" would also pass for
  // "--level".
  EXPECT_TRUE(cl.error.starts_with(c.option + ":")) << cl.error;
  EXPECT_NE(cl.error.find(c.expects), std::string::npos) << cl.error;
  // Only the first line is checked, since a line break is no printable character. When there is
  // none, find gives npos and substr takes the whole message.
  EXPECT_TRUE(eng::IsPrintableUtf8(cl.error.substr(0, cl.error.find('\n')))) << cl.error;
}

// Most rows sit on an edge: 18446744073709551616 is 2^64, one more than a 64-bit seed can hold,
// "5-2" is a range that runs backwards, and a lone "--level" has no value to read. Tests are
// numbered by row, so a row added in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Values, BadOption,
    ::testing::Values(
        BadCase{{"--level", "abc"}, "--level", "a whole number from 0 to 1000000; \"abc\""},
        BadCase{{"--level", "-1"}, "--level", "from 0 to"},
        BadCase{{"--level", "1.5"}, "--level", "whole number"},
        BadCase{{"--level", "12x"}, "--level", "whole number"},
        BadCase{{"--level", "+-3"}, "--level", "whole number"},
        BadCase{{"--level", "99999999999"}, "--level", "from 0 to 1000000"},
        BadCase{{"--level"}, "--level", "expects a value (N)"},
        BadCase{{"--seconds", "x"}, "--seconds", "a number from 0 to 86400"},
        BadCase{{"--seconds", "-1"}, "--seconds", "a number from 0 to 86400"},
        BadCase{{"--seconds", "nan"}, "--seconds", "a number"},
        BadCase{{"--seconds", "inf"}, "--seconds", "a number"},
        BadCase{{"--seed", "-5"}, "--seed", "a whole number from 0 to 18446744073709551615"},
        BadCase{{"--seed", "abc"}, "--seed", "whole number"},
        BadCase{{"--seed", "18446744073709551616"}, "--seed", "whole number"},
        BadCase{{"--width", "10"}, "--width", "from 64 to 8192"},
        BadCase{{"--height", "tall"}, "--height", "from 64 to 8192"},
        BadCase{{"--levels", "5-2"}, "--levels", "A-B or A"},
        BadCase{{"--levels", "a-b"}, "--levels", "A-B or A"},
        BadCase{{"--levels", "-3"}, "--levels", "0 <= A <= B"},
        BadCase{{"--levels", "3-"}, "--levels", "A-B or A"},
        BadCase{{"--pace", "slow"}, "--pace", "fast or human"},
        BadCase{{"--pace", ""}, "--pace", "fast or human"},
        BadCase{{"--data-dir", ""}, "--data-dir", "an empty name is not one"},
        BadCase{{"--sheet-host", "ftp://x"}, "--sheet-host", "a scheme and host"},
        BadCase{{"--sheet-id", "a\nb"}, "--sheet-id", "printable"},
        BadCase{{"--screenshot", ""}, "--screenshot", "an empty name"},
        BadCase{{"--screenshot", "/nonexistent-folder/out.png"},
                "--screenshot",
                "cannot be written: No such file or directory"},
        BadCase{{"--screenshot", "/"}, "--screenshot", "it is a folder"},
        // Outside bytes are quoted escaped, never raw.
        BadCase{{"--level", "\x1b[31m\xff"}, "--level", "\"\\x1B[31m\\xFF\""}));

TEST(Options, TheLastOfARepeatedOptionCounts) {
  const CommandLine cl = Parse({"--seconds", "1", "--seconds", "2.5", "--level", "7"});
  ASSERT_TRUE(cl.run) << cl.error;
  EXPECT_DOUBLE_EQ(cl.options.seconds, 2.5);
  EXPECT_EQ(cl.options.level, 7);
}

// Values at the limits are accepted: 64 and 8192 are the ends of the size range, and the seed is
// 2^64 - 1. A single leading plus is allowed, so "+12" reads as 12, while "+-3" is refused above.
TEST(Options, GoodValuesAreTaken) {
  testing::TempDir dir;
  const std::string data = dir.File("data");
  const CommandLine cl = Parse({"--level", "+12", "--seed", "18446744073709551615", "--levels",
                                "3-9", "--width", "64", "--height", "8192", "--data-dir", data,
                                "--screenshot", dir.File("out.png"), "--pace", "human", "--dev"});
  ASSERT_TRUE(cl.run) << cl.error;
  EXPECT_EQ(cl.options.level, 12);
  EXPECT_EQ(cl.options.seed, 18446744073709551615ull);
  EXPECT_EQ(cl.options.firstLevel, 3);
  EXPECT_EQ(cl.options.lastLevel, 9);
  EXPECT_EQ(cl.options.width, 64);
  EXPECT_EQ(cl.options.height, 8192);
  EXPECT_TRUE(cl.options.humanPace);
  // Fast is the default pace, so an absent option and an explicit "fast" must give the same
  // answer.
  EXPECT_FALSE(Parse({}).options.humanPace);
  EXPECT_FALSE(Parse({"--pace", "fast"}).options.humanPace);
  EXPECT_TRUE(cl.options.dev);
  EXPECT_FALSE(Parse({}).options.dev);
  EXPECT_TRUE(cl.options.dataDirGiven);
  EXPECT_EQ(cl.options.dataDir, data);
  // Checking that the picture can be written leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.png")));
}

// The parser checks that the picture can be written before anything runs. A check that truncated
// the file would leave `text` empty here.
TEST(Options, AScreenshotOverAnExistingFileLeavesItUntilTheRunWrites) {
  testing::TempDir dir;
  const std::string path = dir.File("old.png");
  // The temporary stream closes at the end of this statement, so the bytes are on disk before
  // Parse looks at the path.
  std::ofstream(path) << "old";
  ASSERT_TRUE(Parse({"--screenshot", path}).run);
  std::ifstream in(path);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "old");
}

TEST(Options, ADataDirThatIsAFileIsRefused) {
  testing::TempDir dir;
  const std::string path = dir.File("file");
  std::ofstream(path) << "x";
  const CommandLine cl = Parse({"--data-dir", path});
  EXPECT_FALSE(cl.run);
  EXPECT_NE(cl.error.find("is a file"), std::string::npos) << cl.error;
}

// A false `run` does not by itself mean failure: here it comes with exit code 0 and text in `out`,
// whereas a bad option gives 2 and text in `error`.
TEST(Options, VersionAndHelpPrintAndExitCleanly) {
  const CommandLine version = Parse({"--version"});
  EXPECT_FALSE(version.run);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, VersionText() + "\n");
  // Pins the major version at 0, so a move to 1.0 has to change this line too.
  EXPECT_TRUE(VersionText().starts_with("tripile 0."));
  const CommandLine help = Parse({"--help"});
  EXPECT_FALSE(help.run);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos);
  EXPECT_NE(help.out.find("--version"), std::string::npos);
  EXPECT_NE(help.out.find("--dev"), std::string::npos);
}

TEST(Options, AnUnknownOptionIsNamed) {
  const CommandLine cl = Parse({"--bogus\x1b"});
  EXPECT_FALSE(cl.run);
  EXPECT_EQ(cl.exitCode, 2);
  // The doubled backslash looks for the four visible characters \x1B, not for the raw escape byte
  // that was passed in.
  EXPECT_NE(cl.error.find("--bogus\\x1B"), std::string::npos) << cl.error;
}

// The inputs are plain pointers so that null can stand for an unset variable, as getenv reports
// it, apart from one set to an empty string.
struct DataDirCase {
  const char* xdg;
  const char* home;
  std::string expected;
};

class DefaultDataDir : public ::testing::TestWithParam<DataDirCase> {};

// Both values are passed in directly, so the result does not depend on the environment the tests
// run in.
TEST_P(DefaultDataDir, FollowsTheBaseDirectoryRules) {
  const DataDirCase& c = GetParam();
  EXPECT_EQ(DataDirFrom(c.xdg, c.home), c.expected);
}

// An absolute first value wins and gets "/tripile" appended. Null, empty and relative ones all
// fall back to the home folder, and with neither value the result is ".tripile", relative to the
// working directory.
INSTANTIATE_TEST_SUITE_P(
    Environment, DefaultDataDir,
    ::testing::Values(DataDirCase{"/data", "/home/p", "/data/tripile"},
                      DataDirCase{nullptr, "/home/p", "/home/p/.local/share/tripile"},
                      DataDirCase{"", "/home/p", "/home/p/.local/share/tripile"},
                      // A relative XDG_DATA_HOME is invalid and ignored.
                      DataDirCase{"relative/data", "/home/p", "/home/p/.local/share/tripile"},
                      DataDirCase{"./data", "/home/p", "/home/p/.local/share/tripile"},
                      DataDirCase{nullptr, nullptr, ".tripile"}));

}  // namespace
}  // namespace tripile::app
