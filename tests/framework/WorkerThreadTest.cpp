#include <gtest/gtest.h>

#include <atomic>
#include <array>
#include <chrono>
#include <mutex>
#include <set>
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

using Hits = std::array<std::atomic<int>, 4>;

// One of several callbacks installed in turn: it counts the calls that reach it.
struct Recorder {
  int id;
  Hits* hits;
  void operator()(float) const { ++(*hits)[id]; }
};

// Replaces the worker's callback many times while it runs and reads it back each
// time; every so often waits for a call to reach the one just installed. A call
// that reached anything but an installed Recorder would not be counted (or would
// be reported by ThreadSanitizer). At the end the last one installed takes every
// call.
template <class Worker>
void SwapWhileRunning(Worker& worker, void (Worker::*install)(typename Worker::Callback),
                      typename Worker::Callback (Worker::*installed)() const, Hits& hits) {
  for (int swap = 0; swap < 2000; ++swap) {
    const int id = swap % 4;
    (worker.*install)(Recorder{id, &hits});
    const auto current = (worker.*installed)();
    const auto* recorder = current.template target<Recorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->id, id);
    if (swap % 100 == 0) {
      const int before = hits[id].load();
      WaitFor([&] { return hits[id].load() > before; });
    }
    std::this_thread::yield();
  }
  (worker.*install)(Recorder{0, &hits});
  const int last = hits[0].load();
  WaitFor([&] { return hits[0].load() > last; });
  const int others = hits[1] + hits[2] + hits[3];
  const int now = hits[0].load();
  WaitFor([&] { return hits[0].load() >= now + 3; });
  EXPECT_EQ(hits[1] + hits[2] + hits[3], others);
}

TEST(CThread, TheCallbackMayBeReplacedWhileTheWorkerRuns) {
  Hits hits{};
  CThread worker;
  worker.Init("Thread_Update", 1, Recorder{0, &hits}, 1);
  SwapWhileRunning(worker, &CThread::GameUpdate, &CThread::GameUpdate, hits);
  worker.Dispose();
}

TEST(CTask, TheCallbackMayBeReplacedWhileTheLoopRuns) {
  Hits hits{};
  CTask task;
  task.Init(1, Recorder{0, &hits});
  SwapWhileRunning(task, &CTask::Task_Update, &CTask::Task_Update, hits);
  task.Dispose();
  // With no callback the loop keeps running and calls nothing.
  Hits later{};
  task.Init(1, nullptr);
  task.Task_Update(Recorder{2, &later});
  WaitFor([&] { return later[2].load() > 0; });
  task.Task_Update(nullptr);
  EXPECT_FALSE(task.Task_Update());
  task.Dispose();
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

// Each Init starts one more loop; the loops share the callback the last Init stored.
TEST(CTask, EachInitStartsALoopAndDisposeStopsThemAll) {
  CTask task;
  std::atomic<int> first{0}, second{0};
  std::mutex lock;
  std::set<std::thread::id> callers;
  EXPECT_FALSE(task.Task().has_value());
  EXPECT_FALSE(task.Init(1, [&](float elapsed) {
    EXPECT_GE(elapsed, 0.0f);
    ++first;
  }));
  const auto firstLoop = task.Task();
  WaitFor([&] { return first.load() >= 2; });
  task.Init(1, [&](float) {
    std::lock_guard guard(lock);
    callers.insert(std::this_thread::get_id());
    ++second;
  });
  ASSERT_TRUE(task.Task().has_value());
  EXPECT_NE(task.Task(), firstLoop);
  WaitFor([&] {
    std::lock_guard guard(lock);
    return callers.size() == 2;
  });
  // Both loops have called the new callback since, so the old one is called no more.
  const int a = first.load();
  const int b = second.load();
  WaitFor([&] { return second.load() >= b + 4; });
  EXPECT_EQ(first.load(), a);
  EXPECT_TRUE(callers.count(*firstLoop) && callers.count(*task.Task()));
  task.Dispose();
  EXPECT_FALSE(task.Task().has_value());
  const int c = second.load();
  std::this_thread::sleep_for(5ms);
  EXPECT_EQ(second.load(), c);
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
