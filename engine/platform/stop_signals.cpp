#include "engine/platform/stop_signals.h"

#include <pthread.h>

#include <utility>

#include "engine/platform/leave.h"

namespace eng {
namespace {

const char* SignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "a signal";
  }
}

// What wakes the waiting thread when the run ends by itself: sent to that thread alone, it reaches
// no one else, and it is waited for even when the run ignores it.
constexpr int kWake = SIGTERM;

}  // namespace

StopSignals::StopSignals(Handler onStop) : onStop_(std::move(onStop)) {
  sigemptyset(&signals_);
  sigemptyset(&stops_);
  for (const int s : {SIGINT, SIGTERM, SIGHUP}) {
    sigaddset(&signals_, s);
    // A signal the run was started to ignore (nohup's SIGHUP, SIGINT for a job in the
    // background) stays ignored: it is waited for, as a blocked signal is kept, but stops nothing.
    struct sigaction now {};
    if (sigaction(s, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) continue;
    sigaddset(&stops_, s);
  }
  pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
  waiter_ = std::thread([this] { Wait(); });
}

StopSignals::~StopSignals() {
  // The run ended by itself: the waiting thread is woken with a signal of its set, sent to it
  // alone, and told that it is not a stop.
  ending_ = true;
  pthread_kill(waiter_.native_handle(), kWake);
  waiter_.join();
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void StopSignals::Wait() {
  for (;;) {
    int signal = 0;
    if (sigwait(&signals_, &signal) != 0) continue;
    if (ending_) return;
    if (sigismember(&stops_, signal) != 1) continue;
    if (onStop_) onStop_(signal, SignalName(signal));
    LeaveProcess(128 + signal);
  }
}

}  // namespace eng
