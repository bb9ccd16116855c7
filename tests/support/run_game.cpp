#include "support/run_game.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tripile::testing {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

namespace {

std::string Command(const TempDir& dir, const std::string& env, const std::string& args,
                    const std::string& name) {
  const std::string out = dir.File(name + "stdout");
  const std::string err = dir.File(name + "stderr");
  return "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
         "SDL_AUDIODRIVER=dummy " +
         env + " '" + TRIPILE_BINARY + "' " + args + " >'" + out + "' 2>'" + err + "'";
}

}  // namespace

Ran RunGame(const TempDir& dir, const std::string& env, const std::string& args) {
  const std::string out = dir.File("stdout");
  const std::string err = dir.File("stderr");
  const std::string command = Command(dir, env, args, "");
  Ran r;
  const int status = std::system(command.c_str());
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadAll(out);
  r.err = ReadAll(err);
  return r;
}

StartedGame::StartedGame(const TempDir& dir, const std::string& env, const std::string& args,
                         const std::string& name) {
  // exec: the shell becomes env, and env the game, so the id is the game's own.
  const std::string command = "exec " + Command(dir, env, args, name + ".");
  pid_ = fork();
  if (pid_ == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
}

StartedGame::~StartedGame() { Kill(); }

void StartedGame::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace tripile::testing
