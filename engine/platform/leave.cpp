/*
 * Flushes the log and stdio, then exits without destructors or atexit handlers.
 */
#include "engine/platform/leave.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"

namespace eng {

void LeaveProcess(int code) {
  log::Flush();
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace eng
