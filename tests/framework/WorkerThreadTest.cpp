#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "framework/CTask.h"
#include "framework/CThread.h"
#include "framework/CorvaneException.h"

namespace {
using namespace Corvane;
using namespace std::chrono_literals;

// Waits (without any time limit that could fail the test) until cond holds.
template <class Cond>
void WaitFor(Cond cond) {
  while (!cond()) std::this_thread::sleep_for(1ms);
}

TEST(CThread, RunsTheCallbackUntilDisposed) {
  CThread worker;
  std::atomic<int> calls{0};
  EXPECT_FALSE(worker.Init("Thread_Update", 1, [&](float elapsed) {
    EXPECT_GE(elapsed, 0.001f);
    ++calls;
  }, 1));
  WaitFor([&] { return calls.load() >= 3; });
  EXPECT_TRUE(worker.Thread().has_value());
  EXPECT_THROW(worker.Init("again", 1, [](float) {}, 1), CorvaneException);
  EXPECT_TRUE(worker.Running());  // the first worker keeps running
  worker.Dispose();
  const int after = calls.load();
  EXPECT_FALSE(worker.Thread().has_value());
  std::this_thread::sleep_for(5ms);
  EXPECT_EQ(calls.load(), after);
  // Disposed and joined: it may be started anew.
  worker.Init("Thread_Update", 1, [&](float) { ++calls; }, 1);
  WaitFor([&] { return calls.load() > after; });
}

TEST(CThread, AnErrorStopsTheWorkerAndTellsTheOwner) {
  CThread worker;
  std::atomic<int> calls{0};
  worker.Init("Receive_Thread", 1, [&](float) {
    ++calls;
    throw std::runtime_error("socket closed");
  }, 1);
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

TEST(CTask, AnErrorEndsTheLoop) {
  CTask task;
  task.Init(1, [](float) { throw std::runtime_error("bad"); });
  WaitFor([&] { return task.Failed(); });
  EXPECT_EQ(task.FailureMessage(), "Task Run Exceptionbad");
}

}  // namespace
