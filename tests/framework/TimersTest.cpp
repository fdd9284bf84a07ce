/*
 * Feeds timers and watches with chosen steps or a fake clock, so that firing can be checked
 * exactly without waiting. The update timers get their steps through one helper that records the
 * calls on which they fired. The watches read a FakeClock that the tests advance by hand;
 * PStopWatch takes no clock here, so only loose bounds are checked while it is open.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "framework/PStopWatch.h"
#include "framework/RunTimeWatch.h"
#include "framework/UpdateFrame.h"
#include "framework/UpdateTime.h"
#include "framework/UpdateTimeWatch.h"
#include "tests/support/FakeClock.h"

namespace {
using namespace Corvane;
using Testing::FakeClock;
using Listener = Delegate<void(void*, void*)>;

// Feeds steps and returns the calls (1-based) on which the timer fired.
template <class Timer, class Step>
std::vector<int> FiringCalls(Timer& timer, const std::vector<Step>& steps) {
  std::vector<int> fired;
  int call = 0;
  // The listener stays in the timer but refers to locals of this function, so the timer must not
  // be updated again after the return.
  timer.Evt_Act().Add(Listener([&](void*, void*) { fired.push_back(call); }));
  for (Step s : steps) {
    ++call;
    timer.OnUpdate(static_cast<float>(s), nullptr, nullptr);
  }
  return fired;
}

TEST(UpdateTime, FiresAtMostOncePerCallAndKeepsTheRemainder) {
  // With a period of 1, steps of 0.4 add up to 1.2 on call 3, which fires and leaves 0.2; call 5
  // reaches 1.0 and fires again. A step of 2.5 fires once and leaves 1.5, so the next call fires
  // even with a step of 0 and leaves 0.5.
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
  // Comes after Add on purpose: Init drops the listener, so the step past the period calls nobody.
  timer.Init(1.0f);
  timer.OnUpdate(2.0f, nullptr, nullptr);
  EXPECT_EQ(calls, 0);
}

TEST(UpdateFrame, FiresEveryIntervalCalls) {
  // An interval of 0 fires on each call like 1 does, but its counter is not set back and stands at
  // 9 after nine calls.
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
    // The steps are all 0, since this timer counts calls and not time.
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
  // Init leaves the listener in place here, in contrast to UpdateTime.
  timer.Init(1);
  timer.OnUpdate(0, nullptr, nullptr);
  EXPECT_EQ(calls, 1);
}

TEST(MonotonicClock, MillisecondReadingsTruncateAndThe32BitOneWraps) {
  constexpr int64_t kWrapMs = int64_t{1} << 32;
  struct Case {
    std::chrono::nanoseconds now;
    int64_t ms;
    uint32_t ms32;
  } cases[] = {
      {std::chrono::nanoseconds(1'999'999), 1, 1},
      {std::chrono::milliseconds(kWrapMs - 1), kWrapMs - 1, 0xFFFFFFFFu},
      {std::chrono::milliseconds(kWrapMs), kWrapMs, 0},
      {std::chrono::milliseconds(kWrapMs + 5) + std::chrono::microseconds(999), kWrapMs + 5, 5},
  };
  for (const Case& c : cases) {
    const FakeClock clock(c.now);
    EXPECT_EQ(clock.NowMs(), c.ms) << c.now.count();
    EXPECT_EQ(clock.NowMs32(), c.ms32) << c.now.count();
  }
  // Differences of 32-bit readings stay right across the wrap.
  FakeClock clock(std::chrono::milliseconds(kWrapMs - 3));
  // Reads 0xFFFFFFFD. Ten milliseconds later the reading is 7, and 7 minus 0xFFFFFFFD in unsigned
  // 32-bit arithmetic is 10.
  const uint32_t before = clock.NowMs32();
  clock.Advance(std::chrono::milliseconds(10));
  EXPECT_EQ(static_cast<uint32_t>(clock.NowMs32() - before), 10u);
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
  // Elapsed time is in whole milliseconds, so 1500 microseconds read as 0.001 s.
  EXPECT_FLOAT_EQ(watch.Elapsed(), 0.001f);
  watch.Dispose();
  EXPECT_FALSE(watch.Check());
}

TEST(RunTimeWatch, MeasuresUntilDispose) {
  FakeClock clock;
  RunTimeWatch watch(clock);
  clock.Advance(std::chrono::milliseconds(30));
  // The result stays 0 while the watch runs; Dispose fixes it, and the later advance adds nothing.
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
  // Ends the shared object, so sw must not be used below and the open state set above is gone.
  PStopWatch::DestoryInstance();
  EXPECT_FALSE(PStopWatch::Instance().Open());  // a fresh instance
}

}  // namespace
