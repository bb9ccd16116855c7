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

}  // namespace tripile::testing
