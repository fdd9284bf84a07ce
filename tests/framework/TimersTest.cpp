#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "framework/PStopWatch.h"
#include "framework/RunTimeWatch.h"
#include "framework/UpdateFrame.h"
#include "framework/UpdateTime.h"
#include "framework/UpdateTimeWatch.h"
#include "tests/framework/FakeClock.h"

namespace {
using namespace Corvane;
using Listener = Delegate<void(void*, void*)>;

// Feeds steps and returns the calls (1-based) on which the timer fired.
template <class Timer, class Step>
std::vector<int> FiringCalls(Timer& timer, const std::vector<Step>& steps) {
  std::vector<int> fired;
  int call = 0;
  timer.Evt_Act().Add(Listener([&](void*, void*) { fired.push_back(call); }));
  for (Step s : steps) {
    ++call;
    timer.OnUpdate(static_cast<float>(s), nullptr, nullptr);
  }
  return fired;
}

TEST(UpdateTime, FiresAtMostOncePerCallAndKeepsTheRemainder) {
  struct Case {
    std::vector<float> steps;
    std::vector<int> fired;
    float remainder;
  } cases[] = {
      {{0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, {3, 5}, 0.0f},
      {{2.5f, 0.0f, 0.0f}, {1, 2}, 0.5f},
  };
  for (const Case& c : cases) {
    UpdateTime<void*, void*> timer;
    timer.Init(1.0f);
    EXPECT_EQ(FiringCalls(timer, c.steps), c.fired);
    EXPECT_NEAR(timer.Ts(), c.remainder, 1e-6);
  }
}

TEST(UpdateTime, InitRemovesListenersAndNoListenerIsFine) {
  UpdateTime<void*, void*> timer;
  int calls = 0;
  timer.Evt_Act().Add(Listener([&](void*, void*) { ++calls; }));
  timer.Init(1.0f);
  timer.OnUpdate(2.0f, nullptr, nullptr);
  EXPECT_EQ(calls, 0);
}

TEST(UpdateFrame, FiresEveryIntervalCalls) {
  struct Case {
    uint32_t interval;
    std::vector<int> fired;
  } cases[] = {
      {3, {3, 6, 9}},
      {1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    UpdateFrame<void*, void*> timer;
    timer.Init(c.interval);
    EXPECT_EQ(FiringCalls(timer, std::vector<int>(9, 0)), c.fired) << c.interval;
    if (c.interval == 0) {
      EXPECT_EQ(timer.Ts(), 9u);
    }
  }
}

TEST(UpdateFrame, InitKeepsListeners) {
  UpdateFrame<void*, void*> timer;
  int calls = 0;
  timer.Evt_Act().Add(Listener([&](void*, void*) { ++calls; }));
  timer.Init(1);
  timer.OnUpdate(0, nullptr, nullptr);
  EXPECT_EQ(calls, 1);
}

TEST(UpdateTimeWatch, FiresAfterThePeriodAndRestartsFromTheCheck) {
  FakeClock clock;
  UpdateTimeWatch watch;
  watch.init(1, clock);
  EXPECT_FALSE(watch.Check());
  clock.Advance(std::chrono::milliseconds(5));
  EXPECT_TRUE(watch.Check());
  EXPECT_FLOAT_EQ(watch.Elapsed(), 0.005f);
  EXPECT_FALSE(watch.Check());  // the next period starts at that check
  clock.Advance(std::chrono::microseconds(1500));
  EXPECT_TRUE(watch.Check());
  EXPECT_FLOAT_EQ(watch.Elapsed(), 0.001f);
  watch.Dispose();
  EXPECT_FALSE(watch.Check());
}

TEST(RunTimeWatch, MeasuresUntilDispose) {
  FakeClock clock;
  RunTimeWatch watch(clock);
  clock.Advance(std::chrono::milliseconds(30));
  EXPECT_EQ(watch.Elapsed().count(), 0);
  watch.Dispose();
  clock.Advance(std::chrono::milliseconds(30));
  EXPECT_EQ(watch.Elapsed(), std::chrono::milliseconds(30));
}

TEST(PStopWatch, ClosedMeasuresNothing) {
  PStopWatch& sw = PStopWatch::Instance();
  EXPECT_EQ(&sw, &PStopWatch::Instance());
  sw.Open(false);
  sw.Start();
  EXPECT_EQ(sw.Stop(), 0.0);
  sw.Open(true);
  sw.Start();
  EXPECT_GE(sw.Stop(), 0.0);
  PStopWatch::DestoryInstance();
  EXPECT_FALSE(PStopWatch::Instance().Open());  // a fresh instance
}

}  // namespace
