// The log: outside text is escaped on its way in, the file rotates through a few files of
// bounded size, and lines meant for the files stay off the console.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/text_escape.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::log::Level;
using tripile::testing::TempDir;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so a later find fails the test rather than this helper.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct EscapeCase {
  std::string in;
  std::string out;
};

class Escape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(Escape, KeepsPrintableUtf8AndEscapesTheRest) {
  EXPECT_EQ(eng::EscapeText(GetParam().in), GetParam().out);
  EXPECT_TRUE(eng::IsPrintableUtf8(eng::EscapeText(GetParam().in)));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Escape,
    ::testing::Values(EscapeCase{"Apple 3", "Apple 3"},
                      EscapeCase{"\xE2\x88\x9E caf\xC3\xA9 \xF0\x9F\x8D\x8E",
                                 "\xE2\x88\x9E caf\xC3\xA9 \xF0\x9F\x8D\x8E"},
                      EscapeCase{"\x1b[2J", "\\x1B[2J"},
                      EscapeCase{std::string("a\0b", 3), "a\\x00b"},
                      EscapeCase{"line\nnext\r\t", "line\\x0Anext\\x0D\\x09"},
                      EscapeCase{"\x7F", "\\x7F"}, EscapeCase{"\xFF\xFE", "\\xFF\\xFE"},
                      EscapeCase{"\xC3", "\\xC3"},                    // cut short
                      EscapeCase{"\xC0\xAF", "\\xC0\\xAF"},           // overlong '/'
                      EscapeCase{"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
                      EscapeCase{"\xC2\x85", "\\u{0085}"},            // a C1 control
                      EscapeCase{"a\xE2\x80\xAE"
                                 "b",
                                 "a\\u{202E}b"},  // right-to-left override
                      EscapeCase{"\xEF\xBB\xBFx", "\\u{FEFF}x"}));

TEST(Escape, ALongTextIsCut) {
  // The limit of 10 covers the kept text only; the three dots come on top of it.
  EXPECT_EQ(eng::EscapeText(std::string(100, 'a'), 10), std::string(10, 'a') + "...");
  EXPECT_EQ(eng::EscapeText("abc", 10), "abc");
}

TEST(EscapeAndShorten, KeepsShortValuesAndCutsLongOnesAtWholeCharacters) {
  const std::string e = "\xC3\xA9";  // é, two bytes
  std::string accents;
  for (int i = 0; i < 50; ++i) accents += e;
  std::string first40;
  for (int i = 0; i < 40; ++i) first40 += e;
  struct Case {
    const char* name;
    std::string in;
    std::size_t limit;
    std::string out;
  };
  // The limit counts characters of the input, not bytes and not the escaped output. With limit 6,
  // ESC [ 2 J x x are the six kept, although ESC alone takes four characters in the result. Fifty
  // é are 100 bytes and are cut to 40 characters, 80 bytes. "ab" plus é is three characters in
  // four bytes and stays whole at limit 3.
  const Case cases[] = {
      {"short", "2026-03-07", eng::kShortQuote, "2026-03-07"},
      {"exactly the limit", std::string(40, 'a'), eng::kShortQuote, std::string(40, 'a')},
      {"one past the limit", std::string(41, 'a'), eng::kShortQuote, std::string(40, 'a') + "..."},
      {"characters, not bytes", accents, eng::kShortQuote, first40 + "..."},
      {"a cut never splits a character", "ab" + e, 3, "ab" + e},
      {"a broken byte counts as one, escaped", "\xFF\xFE" + std::string(50, 'z'), 4,
       "\\xFF\\xFEzz..."},
      {"controls escaped before the cut", "\x1b[2J" + std::string(100, 'x'), 6, "\\x1B[2Jxx..."},
      {"the long form", std::string(500, 'p'), eng::kLongQuote, std::string(160, 'p') + "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(eng::EscapeAndShorten(c.in, c.limit), c.out);
    EXPECT_TRUE(eng::IsPrintableUtf8(eng::EscapeAndShorten(c.in, c.limit)));
  }
  // 20 MB in, a line's worth out.
  EXPECT_LE(eng::EscapeAndShorten(std::string(20 * 1024 * 1024, '\x01')).size(), 4 * 40 + 3u);
}

TEST(TrimUnicodeSpace, TakesEveryKindOfSpaceFromBothEnds) {
  EXPECT_EQ(eng::TrimUnicodeSpace("\xC2\xA0 Apple\xC2\xA0"), "Apple");
  // A byte order mark at the start goes as well. The literal is split so that the "A" is not taken
  // as a hex digit of \xBF.
  EXPECT_EQ(eng::TrimUnicodeSpace("\xEF\xBB\xBF"
                                  "Apple\r"),
            "Apple");
  EXPECT_EQ(eng::TrimUnicodeSpace("\xE2\x80\x83Ice Cream\xE3\x80\x80\xE2\x80\xAF"), "Ice Cream");
  EXPECT_EQ(eng::TrimUnicodeSpace("\xC2\xA0\t\xC2\xA0"), "");
  // Broken bytes at an end are not space and stay.
  EXPECT_EQ(eng::TrimUnicodeSpace(" \xC2"), "\xC2");
  // A0 is the second byte of a no-break space (C2 A0). Trimming byte by byte would take it here,
  // where it stands alone.
  EXPECT_EQ(eng::TrimUnicodeSpace("\xA0x"), "\xA0x");
}

class LogFiles : public ::testing::Test {
 protected:
  // The file sinks belong to the whole process, not to the fixture. They are removed here, before
  // dir_ is destroyed, so that no later test writes into this one's directory.
  void TearDown() override { eng::log::RemoveFileSinks(); }
  TempDir dir_;
};

TEST_F(LogFiles, ALineWithRawBytesReachesTheFileAndTheCaptureEscaped) {
  const std::string path = dir_.File("tripile.log");
  ASSERT_TRUE(eng::log::AddFileSink(path));
  eng::log::Capture capture;
  // The length, 12, counts the null byte and the \xFF after it; without it the string would end
  // after \x07.
  eng::log::Warning("cell \"{}\"", std::string("\x1b]0;owned\x07\0\xFF", 12));
  eng::log::Flush();
  const std::string text = ReadAll(path);
  EXPECT_NE(text.find("cell \"\\x1B]0;owned\\x07\\x00\\xFF\""), std::string::npos) << text;
  EXPECT_TRUE(capture.Contains(Level::Warning, "cell \"\\x1B]0;owned\\x07\\x00\\xFF\""));
  // The cast matters where char is signed: bytes from 0x80 up would be negative and fail the
  // comparison.
  for (const char c : text) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20);
}

// A run that is killed keeps every line it wrote: nothing waits in a buffer for a warning or the
// end of the run (120 killed runs once left an empty log).
TEST_F(LogFiles, EveryLineIsInTheFileAsSoonAsItIsWritten) {
  const std::string path = dir_.File("tripile.log");
  ASSERT_TRUE(eng::log::AddFileSink(path));
  eng::log::Info("an info line");
  EXPECT_NE(ReadAll(path).find("an info line"), std::string::npos);
  eng::log::WriteToFiles(Level::Info, "a mark of the files");
  EXPECT_NE(ReadAll(path).find("a mark of the files"), std::string::npos);
}

TEST_F(LogFiles, RotateThroughAFewFilesOfBoundedSize) {
  const std::size_t maxBytes = 4096;
  const std::string path = dir_.File("tripile.log");
  // Two rotated files plus the current one make three, at most 12288 bytes together. The thousand
  // lines below hold at least 38 characters each, over 38000 bytes, so the oldest must be dropped.
  ASSERT_TRUE(eng::log::AddFileSink(path, maxBytes, 2));
  eng::log::SetConsoleEnabled(false);
  for (int i = 0; i < 1000; ++i) eng::log::Info("line {:04} of a run that goes on and on", i);
  eng::log::SetConsoleEnabled(true);
  // The sinks go before the directory is measured, so nothing is logged to the files while their
  // sizes are read.
  eng::log::RemoveFileSinks();
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(dir_.Path())) {
    ++files;
    EXPECT_LE(fs::file_size(entry.path()), maxBytes) << entry.path();
  }
  EXPECT_EQ(files, 3u);
  EXPECT_TRUE(fs::exists(dir_.File("tripile.1.log")));
  EXPECT_TRUE(fs::exists(dir_.File("tripile.2.log")));
  EXPECT_FALSE(fs::exists(dir_.File("tripile.3.log")));
  // The newest lines are in tripile.log, the oldest kept ones in tripile.2.log.
  EXPECT_NE(ReadAll(path).find("line 0999"), std::string::npos);
  EXPECT_EQ(ReadAll(path).find("line 0000"), std::string::npos);
}

TEST_F(LogFiles, ALaterRunAppendsToWhatTheLastOneLeft) {
  const std::string path = dir_.File("tripile.log");
  ASSERT_TRUE(eng::log::AddFileSink(path));
  eng::log::WriteToFiles(Level::Info, "first run");
  eng::log::RemoveFileSinks();
  ASSERT_TRUE(eng::log::AddFileSink(path));
  eng::log::WriteToFiles(Level::Info, "second run");
  eng::log::RemoveFileSinks();
  const std::string text = ReadAll(path);
  // If opening the sink again cut the file, "first run" would be gone; find would return npos, the
  // largest value, and the comparison would fail.
  EXPECT_LT(text.find("first run"), text.find("second run"));
}

TEST_F(LogFiles, AFileThatCannotBeOpenedIsAWarningNotAFailure) {
  // A plain file now stands where the path below needs a directory, so the log file cannot be
  // opened there.
  std::ofstream(dir_.File("file")) << "x";
  eng::log::Capture capture;
  EXPECT_FALSE(eng::log::AddFileSink(dir_.File("file/tripile.log")));
  EXPECT_TRUE(capture.ContainsSubstring(Level::Warning, "Cannot open the log file"));
  eng::log::Info("still logging");
  EXPECT_TRUE(capture.Contains(Level::Info, "still logging"));
}

}  // namespace
