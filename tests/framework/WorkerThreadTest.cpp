#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "framework/CTask.h"
#include "framework/CThread.h"
#include "framework/CorvaneException.h"
#include "tests/support/FakeClock.h"

namespace {
using namespace Corvane;
using namespace std::chrono_literals;
using Testing::FakeClock;

// Waits (without any time limit that could fail the test) until cond holds.
template <class Cond>
void WaitFor(Cond cond) {
  while (!cond()) std::this_thread::sleep_for(1ms);
}

// The periods pass on a fake clock: each advance by one period is one call with
// exactly that period, however slowly the worker gets to it.
TEST(CThread, RunsTheCallbackOncePerPeriodUntilDisposed) {
  FakeClock clock;
  CThread worker;
  std::atomic<int> calls{0};
  std::atomic<float> elapsed{0};
  EXPECT_FALSE(worker.Init("Thread_Update", 1, [&](float e) {
    elapsed = e;
    ++calls;
  }, 10, clock));
  for (int period = 1; period <= 3; ++period) {
    clock.Advance(10ms);
    WaitFor([&] { return calls.load() == period; });
    EXPECT_FLOAT_EQ(elapsed.load(), 0.010f);
  }
  clock.Advance(25ms);  // late: one call with all of it, no catching up
  WaitFor([&] { return calls.load() == 4; });
  EXPECT_FLOAT_EQ(elapsed.load(), 0.025f);
  EXPECT_TRUE(worker.Thread().has_value());
  EXPECT_THROW(worker.Init("again", 1, [](float) {}, 10, clock), CorvaneException);
  EXPECT_TRUE(worker.Running());  // the first worker keeps running
  worker.Dispose();
  EXPECT_FALSE(worker.Thread().has_value());
  clock.Advance(100ms);  // joined: nothing is left to call back
  EXPECT_EQ(calls.load(), 4);
  // Disposed and joined: it may be started anew, counting from the new start.
  worker.Init("Thread_Update", 1, [&](float e) {
    elapsed = e;
    ++calls;
  }, 10, clock);
  clock.Advance(10ms);
  WaitFor([&] { return calls.load() == 5; });
  EXPECT_FLOAT_EQ(elapsed.load(), 0.010f);
}

TEST(CThread, AnErrorStopsTheWorkerAndTellsTheOwner) {
  CThread worker;
  std::atomic<int> calls{0};
  worker.Init("Receive_Thread", 1, [&](float) {
    ++calls;
    throw std::runtime_error("socket closed");
  }, 0);
  WaitFor([&] { return worker.Failed(); });
  EXPECT_EQ(calls.load(), 1);
  EXPECT_FALSE(worker.Running());
  EXPECT_EQ(worker.FailureMessage(), "thread Run Exceptionsocket closed");
  EXPECT_THROW(worker.Init("Receive_Thread", 1, [](float) {}, 1), CorvaneException);
}

TEST(CThread, DisposeOfAnIdleThreadOnlyClearsTheFlag) {
  CThread worker;
  worker.Dispose();
  EXPECT_FALSE(worker.Running());
  EXPECT_FALSE(worker.Thread().has_value());
}

TEST(CTask, EachInitStartsALoopAndDisposeStopsThemAll) {
  CTask task;
  std::atomic<int> first{0}, second{0};
  EXPECT_FALSE(task.Init(1, [&](float elapsed) {
    EXPECT_GE(elapsed, 0.0f);
    ++first;
  }));
  task.Init(1, [&](float) { ++second; });
  WaitFor([&] { return first.load() >= 2 && second.load() >= 2; });
  task.Dispose();
  const int a = first.load(), b = second.load();
  std::this_thread::sleep_for(5ms);
  EXPECT_EQ(first.load(), a);
  EXPECT_EQ(second.load(), b);
}

// Each pass hears the time since the previous pass on the loop's clock: the passes
// between two advances hear nothing, and one pass hears each advance whole.
TEST(CTask, PassesHearTheTimeOfTheirClock) {
  FakeClock clock;
  CTask task;
  std::atomic<int> heard{0};  // microseconds, summed over the passes
  std::atomic<int> passes{0};
  task.Init(1, [&](float elapsed) {
    heard += static_cast<int>(elapsed * 1e6f + 0.5f);
    ++passes;
  }, clock);
  WaitFor([&] { return passes.load() >= 2; });
  EXPECT_EQ(heard.load(), 0);
  clock.Advance(250ms);
  WaitFor([&] { return heard.load() != 0; });
  task.Dispose();
  EXPECT_EQ(heard.load(), 250000);
}

TEST(CTask, AnErrorEndsTheLoop) {
  CTask task;
  task.Init(1, [](float) { throw std::runtime_error("bad"); });
  WaitFor([&] { return task.Failed(); });
  EXPECT_EQ(task.FailureMessage(), "Task Run Exceptionbad");
}

}  // namespace
