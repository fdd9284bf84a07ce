/*
 * Drives a task pool with agents that write what happens to them into one shared string, so the
 * tests can check the order of calls as text. Jobs finish when a test sets their flag, and the
 * pool notices at its next Update. Agents are added first, then tasks, and nothing starts before
 * Update runs.
 */
#include "framework/TaskPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
using namespace Corvane;

struct Job : ITask {
  explicit Job(int id) : id(id) {}
  int32_t SerialId() const override { return id; }
  bool Done() const override { return done; }
  int id;
  bool done = false;
};

struct Agent : ITaskAgent<Job> {
  explicit Agent(std::string* log, char tag) : log(log), tag(tag) {}
  std::shared_ptr<Job> Task() const override { return task; }
  void Initialize() override { *log += std::string("init") + tag + " "; }
  void Update(float, float) override { *log += std::string("upd") + tag + " "; }
  void Shutdown() override { *log += std::string("shut") + tag + " "; }
  void Start(std::shared_ptr<Job> t) override {
    task = std::move(t);
    *log += std::string("start") + tag + std::to_string(task->id) + " ";
  }
  // Drops the agent's reference, so Task() gives null from here on.
  void Reset() override { task.reset(); }
  std::string* log;
  char tag;
  std::shared_ptr<Job> task;
};

class TaskPoolTest : public ::testing::Test {
 protected:
  // Declared before the pool and so destroyed after it: the agents keep a pointer to this string.
  std::string log;
  TaskPool<Job> pool;
  std::shared_ptr<Job> j1 = std::make_shared<Job>(1), j2 = std::make_shared<Job>(2),
                       j3 = std::make_shared<Job>(3);
  void AddTwoAgentsAndThreeTasks() {
    pool.AddAgent(std::make_unique<Agent>(&log, 'a'));
    pool.AddAgent(std::make_unique<Agent>(&log, 'b'));
    pool.AddTask(j1);
    pool.AddTask(j2);
    pool.AddTask(j3);
  }
};

TEST_F(TaskPoolTest, LastAddedAgentTakesTheFirstTaskAndFreedAgentsTakeTheNext) {
  AddTwoAgentsAndThreeTasks();
  pool.Update(0, 0);
  // Agent b, added last, takes job 1 and a takes job 2, while job 3 waits. No "upd" appears, since
  // agents started in this pass are not updated in it.
  EXPECT_EQ(log, "inita initb startb1 starta2 ");
  EXPECT_EQ(pool.WorkingAgentCount(), 2);
  EXPECT_EQ(pool.WaitingTaskCount(), 1);
  j1->done = true;
  log.clear();
  pool.Update(0, 0);
  // Agent b is not updated for its finished job; it is freed and takes job 3 in the same pass,
  // after a was updated.
  EXPECT_EQ(log, "upda startb3 ");
  EXPECT_EQ(pool.TotalAgentCount(), 2);
}

TEST_F(TaskPoolTest, RemoveTaskFromWaitingOrWorking) {
  AddTwoAgentsAndThreeTasks();
  pool.Update(0, 0);
  EXPECT_EQ(pool.RemoveTask(3), j3);
  EXPECT_EQ(pool.RemoveTask(1), nullptr);  // the task as read after the agent's reset
  EXPECT_EQ(pool.FreeAgentCount(), 1);
  EXPECT_EQ(pool.RemoveTask(9), nullptr);
  EXPECT_EQ(pool.WorkingAgentCount(), 1);
  pool.RemoveAllTasks();
  EXPECT_EQ(pool.FreeAgentCount(), 2);
  log.clear();
  pool.Shutdown();
  // Job 1 ran on b, so b was freed first and a second; shutdown reaches a first.
  EXPECT_EQ(log, "shuta shutb ");
  EXPECT_EQ(pool.TotalAgentCount(), 0);
  EXPECT_THROW(pool.AddAgent(nullptr), CorvaneException);
}

TEST_F(TaskPoolTest, TaskDoneRightAfterStartFreesItsAgentAtOnce) {
  pool.AddAgent(std::make_unique<Agent>(&log, 'a'));
  // Done before it starts, so one agent gets through job 1 and on to job 2 within a single Update.
  j1->done = true;
  pool.AddTask(j1);
  pool.AddTask(j2);
  pool.Update(0, 0);
  EXPECT_EQ(log, "inita starta1 starta2 ");
}

}  // namespace
