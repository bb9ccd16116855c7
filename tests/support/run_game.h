#pragma once
// Runs the game program itself, as a player or a script would start it, with its stdout and
// stderr caught in files of a test's folder.
#include <csignal>
#include <string>

#include "support/temp_dir.h"

namespace tripile::testing {

struct Ran {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(const std::string& path);

// Runs the game with `env` settings in front (as for env(1)) and the arguments after it, without
// a display and with the dummy sound driver unless `env` says otherwise.
Ran RunGame(const TempDir& dir, const std::string& env, const std::string& args);

// A game started as RunGame starts one, left running in the background, for a test that waits
// for it or stops it from outside: its output goes to `name`.stdout and `name`.stderr in the
// test's folder (stdout and stderr without a name). Killed when the object goes, unless it has
// ended.
class RunningGame {
 public:
  RunningGame(const TempDir& dir, const std::string& env, const std::string& args,
              const std::string& name = "");
  ~RunningGame();
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;
  int Pid() const { return pid_; }

  // Waits until the file holds `text`, for at most `seconds`; false when it never did.
  bool WaitForText(const std::string& file, const std::string& text, double seconds) const;
  // Sends the signal and waits for the game to end: its exit status, or minus the number of the
  // signal that ended it.
  int Stop(int signal);
  // Kills it with SIGKILL and waits for it to be gone.
  void Kill() { Stop(SIGKILL); }

 private:
  int pid_ = -1;
};

}  // namespace tripile::testing
