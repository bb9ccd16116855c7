#pragma once
// A run with no window has no event loop to hear SIGINT, SIGTERM or SIGHUP, and their default
// action ends the process without a word: the log would stop mid-run with no mark of its end.
// While a StopSignals lives, those signals wait for one thread of its own (blocked in every other
// thread), which calls `onStop` there, where logging is safe as it is not inside a signal
// handler, and then leaves the process as the signal would have: with status 128 + its number.
// A window run does not need one: the window's event loop hears these signals as a request to
// quit and ends the run as a closed window does.
#include <atomic>
#include <csignal>
#include <functional>
#include <thread>

namespace eng {

class StopSignals {
 public:
  // `signal` is the signal's number, `name` its name ("SIGTERM").
  using Handler = std::function<void(int signal, const char* name)>;

  // Made before any other thread, so that every thread started afterwards has the signals
  // blocked too and only the waiting thread takes them.
  explicit StopSignals(Handler onStop);
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  void Wait();

  Handler onStop_;
  sigset_t signals_{};  // what the thread waits for
  sigset_t stops_{};    // of those, what stops the run (not those the run was started to ignore)
  sigset_t previous_{};
  std::atomic<bool> ending_{false};
  std::thread waiter_;
};

}  // namespace eng
