#pragma once
// Runs the game program itself, as a player or a script would start it, with its stdout and
// stderr caught in files of a test's folder.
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

// A game started as RunGame starts one, left running: its output goes to `name`.stdout and
// `name`.stderr in the test's folder. Killed when the object goes, unless it has ended.
class StartedGame {
 public:
  StartedGame(const TempDir& dir, const std::string& env, const std::string& args,
              const std::string& name);
  ~StartedGame();
  StartedGame(const StartedGame&) = delete;
  StartedGame& operator=(const StartedGame&) = delete;
  int Pid() const { return pid_; }
  // Kills it with SIGKILL and waits for it to be gone.
  void Kill();

 private:
  int pid_ = -1;
};

}  // namespace tripile::testing
