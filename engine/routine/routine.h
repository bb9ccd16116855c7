#pragma once
// Timed routines as C++20 coroutines.
//
//   Routine Blink(SceneObject& o) {
//     co_await Wait{0.5f};      // game time
//     co_await NextFrame{};     // the next frame's routine phase
//     co_await EndOfFrame{};    // after this frame is drawn
//     co_await WaitFor{other};  // until another routine has finished
//   }
//   RoutineHandle h = behaviour.StartRoutine(Blink(obj));
//
// A started routine runs at once up to its first wait. Waits count frame time, so a virtual
// clock drives them in tests. Stopping a runner destroys the suspended frames of its routines,
// so nothing resumes after a stop; a routine that stops its own runner finishes the step it is
// in and then ends, and is never resumed again.
#include <coroutine>
#include <memory>
#include <vector>

namespace eng {

class RoutineRunner;
class RoutineScheduler;

struct RoutineState {
  enum class WaitKind { None, Time, NextFrame, EndOfFrame, Routine };
  std::coroutine_handle<> handle;
  RoutineRunner* owner = nullptr;
  WaitKind wait = WaitKind::None;
  double resumeAt = 0.0;
  long long suspendFrame = 0;
  unsigned serial = 0;
  std::shared_ptr<RoutineState> waitingOn;
  bool started = false;
  bool running = false;
  bool done = false;
  bool stopped = false;
};

class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
    Routine get_return_object() {
      state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return Routine(state);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      state->done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() noexcept;
  };

  Routine(Routine&& o) noexcept : state_(std::move(o.state_)) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();  // destroys the frame if it was never started

 private:
  friend class RoutineRunner;
  explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  std::shared_ptr<RoutineState> state_;
};

// Tells whether a started routine is still running. Empty until assigned.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const { return state_ && !state_->done; }
  bool IsSet() const { return static_cast<bool>(state_); }
  const std::shared_ptr<RoutineState>& State() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

// Awaitables.
struct Wait {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};
// Holds a reference, not a copy: an awaitable with a non-trivial destructor inside a co_await
// expression is destroyed twice by some compilers when it does not suspend.
struct WaitFor {
  const RoutineHandle& routine;
  bool await_ready() const noexcept { return !routine.IsRunning(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};

// The routines of one behaviour.
class RoutineRunner {
 public:
  RoutineRunner() = default;
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  RoutineHandle Start(Routine r);
  void Stop(const RoutineHandle& h);
  void StopAll();
  int RunningCount() const;
  // Handles of the routines still running, in start order (for checks and tools).
  std::vector<RoutineHandle> Running() const;

 private:
  friend class RoutineScheduler;
  void Kill(const std::shared_ptr<RoutineState>& s);
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

// Resumes routines whose waits are over. One per game loop; the loop makes it current.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  // Resumes every routine waiting on time, a frame or another routine that is now due.
  void Tick(double now, long long frame);
  // Resumes every routine waiting for the end of the frame.
  void RunEndOfFrame();
  double Now() const { return now_; }
  long long Frame() const { return frame_; }

  static RoutineScheduler& Current();
  static void SetCurrent(RoutineScheduler* s);

 private:
  friend class RoutineRunner;
  friend struct Wait;
  friend struct NextFrame;
  friend struct EndOfFrame;
  friend struct WaitFor;
  static void Resume(const std::shared_ptr<RoutineState>& s);
  void Add(const std::shared_ptr<RoutineState>& s) { all_.push_back(s); }
  void Prune();
  std::vector<std::shared_ptr<RoutineState>> all_;
  double now_ = 0.0;
  long long frame_ = 0;
};

}  // namespace eng
