/*
 * Runs coroutines in steps. Start hands a routine's state to both its runner and the current
 * scheduler, then resumes it until it suspends; each awaitable records in that state what it waits
 * for, and Tick or RunEndOfFrame resumes it once that is due. The state is shared and outlives the
 * coroutine frame, so handles can still ask about a finished routine. Time and frame are those of
 * the scheduler's last Tick.
 */
#include "engine/routine/routine.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace eng {
namespace {
thread_local RoutineScheduler* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-6;

// The frame holds a shared_ptr to s, so the caller must own another, or s would be gone before its
// handle is cleared.
void DestroyFrame(RoutineState& s) {
  if (s.handle) {
    s.handle.destroy();
    s.handle = nullptr;
  }
}

template <typename H>
RoutineState& StateOf(H h) {
  return *h.promise().state;
}

void MarkSuspended(RoutineState& s, RoutineState::WaitKind kind) {
  s.wait = kind;
  s.suspendFrame = RoutineScheduler::Current().Frame();
  // A new serial marks this as a new wait, so a due list made for an earlier one no longer
  // matches.
  ++s.serial;
}
}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
  std::fputs("tripile: exception escaped a routine\n", stderr);
  std::terminate();
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (state_ && !state_->started) DestroyFrame(*state_);
    state_ = std::move(o.state_);
  }
  return *this;
}

Routine::~Routine() {
  if (state_ && !state_->started) DestroyFrame(*state_);
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  RoutineState& s = StateOf(h);
  MarkSuspended(s, RoutineState::WaitKind::Time);
  s.resumeAt = RoutineScheduler::Current().Now() + static_cast<double>(seconds);
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  MarkSuspended(StateOf(h), RoutineState::WaitKind::NextFrame);
}

void EndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  MarkSuspended(StateOf(h), RoutineState::WaitKind::EndOfFrame);
}

void WaitFor::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  RoutineState& s = StateOf(h);
  MarkSuspended(s, RoutineState::WaitKind::Routine);
  s.waitingOn = routine.State();
}

RoutineRunner::~RoutineRunner() { StopAll(); }

RoutineHandle RoutineRunner::Start(Routine r) {
  auto s = std::move(r.state_);
  if (!s || !s->handle) return {};
  s->started = true;
  s->owner = this;
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const auto& x) { return x->done && !x->running; }),
                  routines_.end());
  routines_.push_back(s);
  RoutineScheduler::Current().Add(s);
  // Resumed only after both lists hold it, so a routine that stops its runner in its first step is
  // found.
  RoutineScheduler::Resume(s);
  return RoutineHandle(s);
}

void RoutineRunner::Kill(const std::shared_ptr<RoutineState>& s) {
  s->stopped = true;
  s->done = true;
  s->owner = nullptr;
  // A routine that is executing right now (it stopped itself, or a routine it called did) is
  // destroyed by Resume once it suspends.
  if (!s->running) DestroyFrame(*s);
}

void RoutineRunner::Stop(const RoutineHandle& h) {
  const auto& s = h.State();
  if (!s || s->owner != this) return;
  Kill(s);
  routines_.erase(std::remove(routines_.begin(), routines_.end(), s), routines_.end());
}

void RoutineRunner::StopAll() {
  // Destroying a frame runs the destructors of its locals, which may call back into this runner,
  // so the list is moved out first.
  auto all = std::move(routines_);
  routines_.clear();
  for (auto& s : all)
    if (!s->done || s->running) Kill(s);
}

int RoutineRunner::RunningCount() const {
  int n = 0;
  for (const auto& s : routines_)
    if (!s->done) ++n;
  return n;
}

std::vector<RoutineHandle> RoutineRunner::Running() const {
  std::vector<RoutineHandle> out;
  for (const auto& s : routines_)
    if (!s->done) out.emplace_back(s);
  return out;
}

RoutineScheduler::RoutineScheduler() {
  if (!g_current) g_current = this;
}

RoutineScheduler::~RoutineScheduler() {
  if (g_current == this) g_current = nullptr;
}

RoutineScheduler& RoutineScheduler::Current() {
  if (!g_current) {
    // With no scheduler yet, the thread gets this one; it becomes current, so one constructed
    // later needs SetCurrent.
    static thread_local RoutineScheduler fallback;
    g_current = &fallback;
  }
  return *g_current;
}

void RoutineScheduler::SetCurrent(RoutineScheduler* s) { g_current = s; }

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
  if (s->done || !s->handle) return;
  // Cleared before resuming, because the routine sets its next wait while it runs.
  s->wait = RoutineState::WaitKind::None;
  s->waitingOn.reset();
  s->running = true;
  s->handle.resume();
  s->running = false;
  if (s->stopped || s->done) {
    DestroyFrame(*s);
    s->done = true;
  }
}

void RoutineScheduler::Tick(double now, long long frame) {
  now_ = now;
  frame_ = frame;
  struct Due {
    std::shared_ptr<RoutineState> s;
    unsigned serial;
  };
  // Collected first, since a resumed routine may start others and so grow all_.
  std::vector<Due> due;
  for (const auto& s : all_) {
    // A wait begun in frame 10 is first looked at in frame 11, even Wait{0}.
    if (s->done || s->running || s->suspendFrame >= frame) continue;
    bool ready = false;
    switch (s->wait) {
      case RoutineState::WaitKind::Time:
        ready = now + kTimeEpsilon >= s->resumeAt;
        break;
      case RoutineState::WaitKind::NextFrame:
        ready = true;
        break;
      case RoutineState::WaitKind::Routine:
        ready = !s->waitingOn || s->waitingOn->done;
        break;
      default:
        break;
    }
    if (ready) due.push_back({s, s->serial});
  }
  // An earlier routine in the list may have stopped a later one, so each is checked again.
  for (auto& d : due)
    if (!d.s->done && d.s->serial == d.serial) Resume(d.s);
  Prune();
}

void RoutineScheduler::RunEndOfFrame() {
  // No frame check here: a routine that suspended during this frame resumes now, but one that
  // waits again during the pass is left for the next.
  std::vector<std::pair<std::shared_ptr<RoutineState>, unsigned>> due;
  for (const auto& s : all_)
    if (!s->done && !s->running && s->wait == RoutineState::WaitKind::EndOfFrame)
      due.emplace_back(s, s->serial);
  for (auto& [s, serial] : due)
    if (!s->done && s->serial == serial) Resume(s);
  Prune();
}

void RoutineScheduler::Prune() {
  all_.erase(std::remove_if(all_.begin(), all_.end(),
                            [](const auto& s) { return s->done && !s->running; }),
             all_.end());
}

}  // namespace eng
