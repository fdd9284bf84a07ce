/*
 * Runs coroutines on an engine's routine runner and records the frame in which each part of a body
 * executes. Start runs a routine up to its first wait, and each engine step then resumes those
 * whose wait is due. Most tests append to a shared log that is compared as a whole, so the order
 * of the entries matters as much as their presence. One test steps a routine by hand, without the
 * runner, to look at the wait values themselves.
 */
#include "platform/host/engine/RoutineRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/engine/LogConsole.h"

namespace {

using namespace Host;

class RoutineTest : public ::testing::Test {
 protected:
  // The console is a process-wide instance, so echo is turned off for these tests and has to be
  // turned on again in TearDown.
  void SetUp() override { LogConsole::Instance().SetEcho(false); }
  void TearDown() override { LogConsole::Instance().SetEcho(true); }
  void Frame(float dt = 0.1f) { engine.Driver().Step(dt); }
  // Stamps an entry with the engine's frame count, which is 0 until the first step.
  std::string Mark(const char* what) { return std::string(what) + "@" + std::to_string(engine.GetTime().FrameCount()); }

  Engine engine;
  RoutineRunner& runner = engine.Routines();
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// A lambda coroutine keeps using its captures after the first step, so each lambda
// is a named local that outlives the routine.

TEST_F(RoutineTest, FirstStepRunsInsideStartAndEachWaitResumesWhenDue) {
  auto routine = [this]() -> Routine {
    log.push_back(Mark("begin"));
    co_await NextFrame{};
    log.push_back(Mark("next"));
    co_await EndOfFrame{};
    log.push_back(Mark("end"));
    co_await WaitForSeconds{0.25f};
    log.push_back(Mark("seconds"));
  };
  RoutineId id = runner.Start(routine());
  // No frame has been stepped yet, so this entry can only have been written inside Start.
  EXPECT_EQ(log, Log{"begin@0"});
  for (int i = 0; i < 5; ++i) Frame();
  // Waiting from game time 0.1 s (end of frame 1): due at 0.35 s, frame 4.
  EXPECT_EQ(log, (Log{"begin@0", "next@1", "end@1", "seconds@4"}));
  EXPECT_FALSE(runner.IsRunning(id));
}

TEST_F(RoutineTest, SecondsAreGameTimeAndRealtimeIsNot) {
  engine.GetTime().SetTimeScale(0.0f);
  auto body1 = [this]() -> Routine {
    co_await WaitForSeconds{0.1f};
    log.push_back("scaled");
  };
  runner.Start(body1());
  auto body2 = [this]() -> Routine {
    co_await WaitForSecondsRealtime{0.1f};
    log.push_back("real");
  };
  runner.Start(body2());
  // 0.3 s of real time pass while game time stands still, so the real-time wait of 0.1 s ends and
  // the scaled one never does.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(log, Log{"real"});
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
  auto child = [this]() -> Routine {
    log.push_back(Mark("child"));
    co_await NextFrame{};
    log.push_back(Mark("child2"));
  };
  auto body3 = [&]() -> Routine {
    // The child starts within the parent's own first step, at frame 0. When it ends, the parent
    // goes on in the same frame instead of losing one.
    co_await child();
    log.push_back(Mark("parent"));
  };
  runner.Start(body3());
  Frame();
  EXPECT_EQ(log, (Log{"child@0", "child2@1", "parent@1"}));
}

TEST_F(RoutineTest, WaitForAnotherRunningRoutine) {
  auto body4 = []() -> Routine {
    co_await NextFrame{};
    co_await NextFrame{};
  };
  RoutineId worker = runner.Start(body4());
  auto body5 = [&]() -> Routine {
    // The worker needs two frames, and the waiting routine resumes in the frame in which the
    // worker ends, so it logs at 2 and not at 3.
    co_await WaitRoutine{worker};
    log.push_back(Mark("after"));
  };
  runner.Start(body5());
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(log, Log{"after@2"});
}

TEST_F(RoutineTest, OwnerDestroyedCancelsAndStopCancels) {
  GameObject& owner = engine.Graph().CreateObject();
  // The tag is a parameter, so each call's coroutine keeps its own value and one lambda can serve
  // both routines.
  auto loop = [this](const char* tag) -> Routine {
    for (;;) {
      co_await NextFrame{};
      log.push_back(tag);
    }
  };
  runner.Start(loop("owned"), &owner);
  RoutineId free = runner.Start(loop("free"));
  Frame();
  // The first frame logged both tags. Destroying the owner removes its routine, so the second
  // frame logs "free" alone, and after Stop the third logs nothing.
  engine.Graph().Destroy(owner);
  Frame();
  runner.Stop(free);
  Frame();
  EXPECT_EQ(log, (Log{"owned", "free", "free"}));
  EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, AThrowingStepEndsOnlyThatRoutine) {
  int errors = 0;
  // The listener holds a reference to the local counter, so it is removed before the counter goes
  // out of scope.
  auto id = LogConsole::Instance().AddThreadedListener([&](std::string_view, std::string_view, LogType t) {
    if (t == LogType::Exception) ++errors;
  });
  auto body6 = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("step failed");
  };
  RoutineId bad = runner.Start(body6());
  auto body7 = [this]() -> Routine {
    co_await NextFrame{};
    co_await NextFrame{};
    log.push_back("ok");
  };
  runner.Start(body7());
  // The exception comes in the first of these two frames, while the other routine still has a wait
  // left. Its "ok" in the second shows that the runner carried on.
  Frame();
  Frame();
  LogConsole::Instance().RemoveListener(id);
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(runner.IsRunning(bad));
  EXPECT_EQ(log, Log{"ok"});
}

TEST_F(RoutineTest, RoutinesCanBeSteppedByHand) {
  // The lambda is called on the spot and then destroyed, which is fine only because it captures
  // nothing that the body could need later.
  auto r = []() -> Routine {
    co_await CustomWait{7};
    co_await WaitForSeconds{1.0f};
  }();
  // Each Step runs to the next wait and returns it, leaving it to the caller to honour: no time
  // passes here, yet the one-second wait doesn't block the following Step. An empty result means
  // that the body has ended.
  auto first = r.Step();
  ASSERT_TRUE(first);
  EXPECT_EQ(std::get<CustomWait>(*first).code, 7);
  auto second = r.Step();
  ASSERT_TRUE(second);
  EXPECT_FLOAT_EQ(std::get<WaitForSeconds>(*second).seconds, 1.0f);
  EXPECT_FALSE(r.Step());
  EXPECT_TRUE(r.Done());
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
  bool ready = false;
  auto body8 = [&]() -> Routine {
    // The condition reads the local through a reference, so the change made between frames is seen
    // at the next check, in frame 3.
    co_await WaitUntil{[&] { return ready; }};
    log.push_back(Mark("ready"));
  };
  runner.Start(body8());
  Frame();
  Frame();
  ready = true;
  Frame();
  EXPECT_EQ(log, Log{"ready@3"});
}

}  // namespace
