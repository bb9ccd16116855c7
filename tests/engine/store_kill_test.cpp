// A writer process is killed with SIGKILL at random moments, again and again, on one file. After
// each kill the file must pass the full integrity check and hold every value flushed before it.
#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/store/sqlite_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;
constexpr int kSlots = 50;

std::string Slot(int i) { return "slot" + std::to_string(i % kSlots); }

// Varying lengths, so records move between pages as they are rewritten.
std::string Text(int i) {
  return "text-" + std::to_string(i) +
         std::string(static_cast<std::size_t>((i * 37 % 700 + 700) % 700), 'q');
}

// One iteration writes every key of round i, the counter last; then flushes and reports i.
[[noreturn]] void WriterChild(const std::string& path, int reportFd) {
  auto store = eng::SqliteStore::Open(path);
  if (!store) _exit(3);
  for (int i = store->GetInt("counter", -1) + 1;; ++i) {
    store->SetInt(Slot(i), i);
    store->SetFloat("half", static_cast<float>(i) * 0.5f);
    store->SetString("text", Text(i));
    store->DeleteKey("scratch");
    store->SetString("scratch", Text(i));
    store->SetInt("counter", i);
    store->Flush();
    if (write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
  }
}

// The highest value the child reported before it died.
int ReadReports(int fd, int known) {
  std::vector<char> bytes;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  for (std::size_t at = 0; at + sizeof(int) <= bytes.size(); at += sizeof(int)) {
    int value = 0;
    std::copy_n(bytes.data() + at, sizeof value, reinterpret_cast<char*>(&value));
    known = std::max(known, value);
  }
  return known;
}

// With the counter at c, round c is complete and round c + 1 may be partly written.
void ExpectConsistent(const eng::SqliteStore& store, int c) {
  const float half = store.GetFloat("half", -1.0f);
  EXPECT_TRUE(half == static_cast<float>(c) * 0.5f || half == static_cast<float>(c + 1) * 0.5f ||
              (c < 0 && half == -1.0f))
      << "half " << half << " at " << c;
  const std::string text = store.GetString("text", "none");
  EXPECT_TRUE(text == Text(c) || text == Text(c + 1) || (c < 0 && text == "none")) << c;
  const std::string scratch = store.GetString("scratch", "none");
  EXPECT_TRUE(scratch == Text(c) || scratch == Text(c + 1) || scratch == "none") << c;
  for (int j = 0; j < kSlots; ++j) {
    const int v = store.GetInt(Slot(j), -1);
    const int last = c < j ? -1 : c - (c - j) % kSlots;  // latest complete round with slot j
    const bool next = (c + 1) % kSlots == j;
    EXPECT_TRUE(v == last || (next && v == c + 1)) << "slot " << j << " = " << v << " at " << c;
  }
}

TEST(SqliteStoreKill, FlushedValuesSurviveSigkillAtRandomMoments) {
  const tripile::testing::TempDir dir("tripile-kill");
  const std::string path = dir.File("prefs.sqlite3");
  std::mt19937 rng(20250307);
  std::uniform_int_distribution<int> delayUs(0, 4000);
  int known = -1;  // the counter as last seen, raised by the child's reports
  int reportedRounds = 0;
  for (int round = 0; round < kKills; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      WriterChild(path, fds[1]);
    }
    close(fds[1]);
    const int before = known;
    // Every other round waits for a first flush, so kills land both while the child opens and
    // recovers the file and while it writes.
    if (round % 2 == 1) {
      int first = 0;
      if (read(fds[0], &first, sizeof first) == sizeof first) known = std::max(known, first);
    }
    usleep(static_cast<useconds_t>(delayUs(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited by itself with " << WEXITSTATUS(status);
    const int reported = ReadReports(fds[0], known);
    close(fds[0]);
    reportedRounds += reported > before ? 1 : 0;

    auto store = eng::SqliteStore::Open(path);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->IntegrityOk()) << "after kill " << round;
    const int counter = store->GetInt("counter", -1);
    ASSERT_TRUE(counter == reported || counter == reported + 1)
        << "counter " << counter << " after flushing " << reported << " (kill " << round << ")";
    ExpectConsistent(*store, counter);
    if (HasFailure()) return;
    known = counter;
  }
  EXPECT_GE(reportedRounds, kKills / 2) << "the writer never got as far as a flush";
}

}  // namespace
