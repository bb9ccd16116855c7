/*
 * Builds one shell command line for the game and starts it in two ways. RunGame blocks in
 * std::system and then reads back the files that caught the output, while RunningGame forks, execs
 * the shell in the child and keeps the process id for signalling and reaping. Both write into the
 * caller's TempDir, so that folder has to outlive the run.
 */
#include "support/run_game.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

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
  // `env` follows the defaults, and in env(1) the later assignment wins, so a caller can replace
  // SDL_AUDIODRIVER or set a display again. `env` and `args` reach the shell unquoted and are
  // split into words there.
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

RunningGame::RunningGame(const TempDir& dir, const std::string& env, const std::string& args,
                         const std::string& name) {
  // exec: the shell becomes env, and env the game, so the id is the game's own.
  const std::string command = "exec " + Command(dir, env, args, name.empty() ? "" : name + ".");
  pid_ = fork();
  if (pid_ == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers and stream buffers the child
    // copied from the test process.
    _exit(127);
  }
}

RunningGame::~RunningGame() {
  if (pid_ > 0) Stop(SIGKILL);
}

bool RunningGame::WaitForText(const std::string& file, const std::string& text,
                              double seconds) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (ReadAll(file).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

int RunningGame::Stop(int signal) {
  if (pid_ <= 0) return -1;
  kill(pid_, signal);
  int status = 0;
  waitpid(pid_, &status, 0);
  // Once reaped, the id may go to another process; forgetting it makes a second Stop, or the
  // destructor, do nothing.
  pid_ = -1;
  if (WIFSIGNALED(status)) return -WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tripile::testing
