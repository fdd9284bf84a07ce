// Task trees and the work scheduler: progress and completion of sequences and
// parallel tasks, the frame waits in game time, named queues, and the two thread
// facilities.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/async/MagicThread.h"
#include "app/async/MapReduce.h"
#include "app/async/UTaskParallel.h"
#include "app/async/UTaskSequence.h"
#include "app/async/WorkScheduler.h"
#include "tests/app/AppFixture.h"

namespace GameMain::Async {
namespace {

// A task that waits until released, then completes.
class GateTask : public UTask {
 public:
  Host::Routine TaskDo() override {
    ++starts;
    while (!open) co_await Host::NextFrame{};
    co_await UTask::TaskDo();
  }
  bool open = false;
  int starts = 0;
};

class Tasks : public ::testing::Test, public Testing::AppFixture {
 protected:
  WorkScheduler& Scheduler() { return *WorkScheduler::Instance(); }
};

TEST_F(Tasks, SequenceReportsItsProgressPerChildAndCallsBackOnceAfterTheLast) {
  auto a = std::make_shared<GateTask>(), b = std::make_shared<GateTask>(), c = std::make_shared<GateTask>();
  UTaskSequence sequence;
  sequence.SetList({a, b, c});
  int finished = 0;
  sequence.Act_Finish([&](UTask&) { ++finished; });
  Scheduler().StartRoutine(sequence.TaskDo());
  EXPECT_FLOAT_EQ(sequence.Progress(), 0.0f);
  a->open = true;
  Frames(3);
  EXPECT_FLOAT_EQ(sequence.Progress(), 1.0f / 3);
  EXPECT_EQ(b->starts, 1);
  EXPECT_EQ(c->starts, 0);
  b->open = true;
  Frames(3);
  EXPECT_FLOAT_EQ(sequence.Progress(), 2.0f / 3);
  EXPECT_EQ(finished, 0);
  c->open = true;
  Frames(4);
  EXPECT_FLOAT_EQ(sequence.Progress(), 1.0f);
  EXPECT_EQ(finished, 1);
  Frames(5);
  EXPECT_EQ(finished, 1);
}

TEST_F(Tasks, ParallelCompletesOnlyAfterEveryChildAndReadsTheMeanMeanwhile) {
  auto a = std::make_shared<GateTask>(), b = std::make_shared<GateTask>();
  UTaskParallel parallel;
  parallel.SetList({a, b});
  int finished = 0;
  parallel.Act_Finish([&](UTask&) { ++finished; });
  Scheduler().StartRoutine(parallel.TaskDo());
  // Both children start at once, inside the start.
  EXPECT_EQ(a->starts, 1);
  EXPECT_EQ(b->starts, 1);
  a->open = true;
  Frames(3);
  EXPECT_FLOAT_EQ(parallel.Progress(), 0.5f);
  EXPECT_EQ(finished, 0);
  b->open = true;
  Frames(3);
  EXPECT_FLOAT_EQ(parallel.Progress(), 1.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(Tasks, ParallelWithoutChildrenCompletesAtOnce) {
  UTaskParallel parallel;
  int finished = 0;
  parallel.Act_Finish([&](UTask&) { ++finished; });
  Scheduler().StartRoutine(parallel.TaskDo());
  EXPECT_FLOAT_EQ(parallel.Progress(), 1.0f);
  Frame();
  EXPECT_EQ(finished, 1);
}

TEST_F(Tasks, FrameWaitsAreLockstepFramesOfGameTimeNotRenderedFrames) {
  struct Case {
    unsigned frames;
    float renderedFrame;
    double atLeast;
  };
  // At 60 rendered frames a second a one-frame wait still lasts 1/30 s; three frames
  // last 0.1 s; zero frames a zero-length wait (the next rendered frame).
  const Case cases[] = {{1, 1.0f / 60, 0.033333335}, {3, 1.0f / 60, 0.1}, {3, 1.0f / 30, 0.1}, {0, 1.0f / 60, 0.0}};
  for (const Case& c : cases) {
    const double start = Now();
    double resumed = -1;
    Scheduler().StartRoutine([](unsigned n, double* at, Host::Engine* e) -> Host::Routine {
      co_await WorkScheduler::WaitForFrames(n);
      *at = e->GetTime().TimeSinceStart();
    }(c.frames, &resumed, &engine));
    for (int i = 0; i < 40 && resumed < 0; ++i) Frame(c.renderedFrame);
    ASSERT_GE(resumed, 0) << c.frames;
    EXPECT_GE(resumed - start, c.atLeast - 1e-6) << c.frames;
    EXPECT_LT(resumed - start, c.atLeast + c.renderedFrame + 1e-6) << c.frames;
  }
}

Host::Routine Logged(std::vector<std::string>* log, std::string name, int frames) {
  log->push_back(name + " begins");
  for (int i = 0; i < frames; ++i) co_await Host::NextFrame{};
  log->push_back(name + " ends");
}

TEST_F(Tasks, OneQueueRunsItsRoutinesInTurnAndTwoQueuesSideBySide) {
  std::vector<std::string> log;
  Scheduler().ScheduleWorkItem("a", Logged(&log, "a1", 2));
  Scheduler().ScheduleWorkItem("a", Logged(&log, "a2", 1));
  Scheduler().ScheduleWorkItem("b", Logged(&log, "b1", 1));
  EXPECT_TRUE(log.empty());  // a queue begins in the next frame
  Frames(10);
  const std::vector<std::string> expected = {"a1 begins", "b1 begins", "b1 ends", "a1 ends", "a2 begins", "a2 ends"};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(Scheduler().HasQueue("a"));
  EXPECT_FALSE(Scheduler().HasQueue("b"));
  // A name whose queue has ended starts a fresh one.
  Scheduler().ScheduleWorkItem("a", Logged(&log, "a3", 0));
  EXPECT_TRUE(Scheduler().HasQueue("a"));
  Frames(3);
  EXPECT_EQ(log.back(), "a3 ends");
}

TEST_F(Tasks, TheNextRoutineOfAQueueStartsAtLeastOneRenderedFrameAfterThePreviousEnded) {
  std::vector<uint64_t> endFrame, startFrame;
  auto routine = [](Host::Engine* e, std::vector<uint64_t>* starts, std::vector<uint64_t>* ends) -> Host::Routine {
    starts->push_back(e->GetTime().FrameCount());
    ends->push_back(e->GetTime().FrameCount());
    co_return;
  };
  Scheduler().ScheduleWorkItem("q", routine(&engine, &startFrame, &endFrame));
  Scheduler().ScheduleWorkItem("q", routine(&engine, &startFrame, &endFrame));
  Frames(5);
  ASSERT_EQ(startFrame.size(), 2u);
  EXPECT_GE(startFrame[1], endFrame[0] + 1);
}

Host::Routine Throws(int* steps) {
  ++*steps;
  co_await Host::NextFrame{};
  throw std::runtime_error("broken step");
}

TEST_F(Tasks, AQueueWhoseRoutineRaisedIsDroppedAndTheFailureSurfaces) {
  std::vector<std::string> log;
  int steps = 0;
  Scheduler().ScheduleWorkItem("q", Throws(&steps));
  Scheduler().ScheduleWorkItem("q", Logged(&log, "after", 0));
  Frames(5);
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(log.empty());  // the routine behind the failed one never ran
  EXPECT_FALSE(Scheduler().HasQueue("q"));
  ASSERT_EQ(Scheduler().Failures().size(), 1u);
  EXPECT_NE(Scheduler().Failures()[0].find("broken step"), std::string::npos);
  // The name is free again.
  Scheduler().ScheduleWorkItem("q", Logged(&log, "fresh", 0));
  Frames(3);
  EXPECT_EQ(log.back(), "fresh ends");
}

TEST_F(Tasks, MagicThreadMovesARoutineToAPoolThreadAndBack) {
  std::atomic<std::thread::id> background{};
  std::thread::id before, after;
  bool done = false;
  auto routine = [](std::thread::id* b, std::atomic<std::thread::id>* bg, std::thread::id* a,
                    bool* d) -> Host::Routine {
    *b = std::this_thread::get_id();
    co_await BackgroundTask;
    *bg = std::this_thread::get_id();
    co_await Host::NextFrame{};  // skipped on the pool thread
    co_await ForegroundTask;
    *a = std::this_thread::get_id();
    *d = true;
  };
  MagicThread::Start(routine(&before, &background, &after, &done), false);
  for (int i = 0; i < 2000 && !done; ++i) {
    Frame();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_TRUE(done);
  EXPECT_EQ(before, std::this_thread::get_id());
  EXPECT_NE(background.load(), std::this_thread::get_id());
  EXPECT_EQ(after, std::this_thread::get_id());
}

TEST_F(Tasks, MagicThreadReportsAPoolThreadErrorOnTheMainThread) {
  auto routine = []() -> Host::Routine {
    co_await BackgroundTask;
    throw std::runtime_error("pool step failed");
  };
  MagicThread::Start(routine(), false);
  for (int i = 0; i < 2000 && MagicThread::Instance()->Failures().empty(); ++i) {
    Frame();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_EQ(MagicThread::Instance()->Failures().size(), 1u);
  EXPECT_EQ(MagicThread::Instance()->Failures()[0], "Exception in MagicThread: pool step failed");
}

TEST(MapReduce, EveryActionRunsExactlyOnceAcrossTheWorkers) {
  MapReduce pool(4, 256);
  std::atomic<int> sum{0};
  std::vector<std::atomic<int>> runs(200);
  for (int i = 0; i < 200; ++i) pool.Enqueue([&, i] {
    runs[i]++;
    sum += i;
  });
  pool.Execute(true);
  EXPECT_TRUE(pool.Done());
  pool.Dispose();  // joins: every action taken has finished
  EXPECT_EQ(sum.load(), 199 * 200 / 2);
  for (const auto& r : runs) EXPECT_EQ(r.load(), 1);
}

TEST(MapReduce, AWorkerWhoseActionRaisesStopsAndTheOthersGoOn) {
  MapReduce pool(2, 16);
  std::atomic<int> ran{0};
  pool.Enqueue([] { throw std::runtime_error("bad action"); });
  pool.Execute(true);
  for (int i = 0; i < 200 && pool.LiveWorkers() != 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(pool.LiveWorkers(), 1);
  for (int i = 0; i < 5; ++i) pool.Enqueue([&] { ++ran; });
  pool.Execute(true);
  pool.Dispose();
  EXPECT_EQ(ran.load(), 5);
}

TEST(MapReduce, AFullRingRefusesTheAction) {
  MapReduce pool(0, 2);
  pool.Enqueue([] {});
  pool.Enqueue([] {});
  EXPECT_THROW(pool.Enqueue([] {}), std::out_of_range);
}

}  // namespace
}  // namespace GameMain::Async
