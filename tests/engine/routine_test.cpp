// Timed routines: when each kind of wait resumes, and what stopping a runner does.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/world.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"

namespace eng {
namespace {

// Sixty steps make one second, so 6 frames pass 0.1 s, 12 pass 0.2 s and 30 pass 0.5 s.
constexpr float kStep = 1.0f / 60.0f;

struct Probe : Behaviour {};

class RoutineTest : public ::testing::Test {
 protected:
  World world;
  // The tests never register the probe with the scene, yet world.Frame resumes the routines it
  // starts.
  Probe probe;
  std::vector<std::string> trace;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kStep);
  }
};

TEST_F(RoutineTest, ARoutineRunsAtOnceToItsFirstWaitThenResumesWhenItsTimeIsUp) {
  // The lambda must stay alive until its routine's last resume, because captures live in the
  // closure and not in the coroutine's frame.
  auto r = [this]() -> Routine {
    trace.push_back("start");
    co_await Wait{0.5f};
    trace.push_back("after");
  };
  probe.StartRoutine(r());
  EXPECT_EQ(trace, std::vector<std::string>{"start"});
  Frames(29);  // 0.483 s
  EXPECT_EQ(trace.size(), 1u);
  Frames(1);  // 0.5 s
  EXPECT_EQ(trace.back(), "after");
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameResumeInTheirOwnPhases) {
  int updatesSeen = 0;
  struct Counter : Behaviour {
    int* n;
    void Update(float) override { ++*n; }
  } counter;
  counter.n = &updatesSeen;
  // Registration is what makes world.Frame call Update on the counter.
  world.scene.Register(counter);
  std::vector<int> at;
  auto r = [&]() -> Routine {
    co_await NextFrame{};
    at.push_back(updatesSeen);  // after this frame's Update
    co_await EndOfFrame{};
    at.push_back(updatesSeen);  // same frame, after drawing
    co_await NextFrame{};
    at.push_back(updatesSeen);
  };
  probe.StartRoutine(r());
  EXPECT_TRUE(at.empty());
  // Update raises the count to 1, then both waits resume in this frame and push 1 and 1. The
  // NextFrame awaited at the end of the frame holds until frame 2, which pushes 2.
  Frames(1);
  EXPECT_EQ(at, (std::vector<int>{1, 1}));
  Frames(1);
  EXPECT_EQ(at, (std::vector<int>{1, 1, 2}));
  // The counter is a local and dies before the fixture's world, so it has to leave the scene
  // first.
  world.scene.Unregister(counter);
}

TEST_F(RoutineTest, WaitForResumesAfterTheOtherRoutineHasFinished) {
  RoutineHandle first;
  auto a = [this]() -> Routine {
    co_await Wait{0.2f};
    trace.push_back("a done");
  };
  auto b = [this, &first]() -> Routine {
    co_await WaitFor{first};
    trace.push_back("b after a");
  };
  // Starting a fills the handle before b runs at once to its WaitFor, which reads it through the
  // reference.
  first = probe.StartRoutine(a());
  probe.StartRoutine(b());
  Frames(30);
  EXPECT_EQ(trace, (std::vector<std::string>{"a done", "b after a"}));
  EXPECT_FALSE(first.IsRunning());
}

TEST_F(RoutineTest, StoppingARunnerEndsItsRoutinesAndNothingResumesAfterwards) {
  Probe other;
  // The name is taken by value, so the coroutine's frame owns a copy that lasts across the waits.
  auto r = [this](std::string name) -> Routine {
    while (true) {
      co_await Wait{0.1f};
      trace.push_back(name);
    }
  };
  RoutineHandle h = probe.StartRoutine(r("mine"));
  other.StartRoutine(r("other"));
  // Seven frames are about 0.117 s, enough for one 0.1 s wait.
  Frames(7);
  probe.StopAllRoutines();
  EXPECT_FALSE(h.IsRunning());
  // Entries pushed before the stop are left out of the count below.
  const auto before = trace;
  Frames(30);
  int mine = 0, others = 0;
  for (std::size_t i = before.size(); i < trace.size(); ++i)
    (trace[i] == "mine" ? mine : others) += 1;
  EXPECT_EQ(mine, 0);
  EXPECT_GT(others, 0);  // another behaviour's routines go on
}

TEST_F(RoutineTest, ARoutineThatStopsItsOwnRunnerFinishesItsStepAndNeverResumes) {
  auto r = [this]() -> Routine {
    co_await Wait{0.1f};
    probe.StopAllRoutines();
    trace.push_back("finished the step");
    co_await Wait{0.1f};
    trace.push_back("resumed");
  };
  probe.StartRoutine(r());
  // Half a second would cover both 0.1 s waits, so a missing "resumed" is due to the stop.
  Frames(30);
  EXPECT_EQ(trace, std::vector<std::string>{"finished the step"});
}

TEST_F(RoutineTest, AnUnstartedRoutineIsFreedWithoutRunning) {
  bool ran = false;
  {
    auto r = [&]() -> Routine {
      ran = true;
      co_return;
    };
    // The call creates the routine suspended, and the end of this scope destroys it before a frame
    // has run.
    Routine never = r();
  }
  Frames(2);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace eng
