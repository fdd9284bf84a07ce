/*
 * Steps a World_TimeTrigger by hand and checks when its time, frame and frame-array triggers fire,
 * what they hand to their actions, and when their pooled objects go back. The fixture parses two
 * small tables, gives them to the scheduler's root and advances it with Pass, while actions leave
 * their names in log. Pool checks compare counts taken before and after, because MessagePool is
 * one shared instance. The remaining tests reach a scheduler through the module registry, feed one
 * from a TableManager, and exercise TrigVarInt, an integer with thresholds that must be armed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lockstep/TrigVarInt.h"
#include "lockstep/TriggerManagerComponent.h"
#include "lockstep/World_TimeTrigger.h"
#include "platform/host/engine/Engine.h"
#include "services/tables/TableManager.h"
#include "tests/support/ProcessReset.h"

namespace Corvane {
namespace {

// A scheduler fed with its own small tables, passed through like a world does.
struct SchedulerFixture : ::testing::Test {
  // Declared ahead of node, so the tables outlive the scheduler that is given their addresses:
  // members are destroyed in reverse order.
  GameCommand_Table commands;
  FrameArray_Table arrays;
  World_TimeTrigger node;
  std::vector<std::string> log;

  void SetUp() override {
    commands.ParseTable(nlohmann::json::parse(R"([
      {"id": 7,  "Command_Type": 100, "CommandSender": 0, "ILs_Data": "6000", "FLs_Data": "1.5"},
      {"id": 12, "Command_Type": 3,   "CommandSender": 0, "ILs_Data": "",     "FLs_Data": ""},
      {"id": 4,  "Command_Type": 4,   "CommandSender": 0, "ILs_Data": "1,2",  "FLs_Data": ""}])"));
    // An entry reads frame, then command id, with a bar between entries: "0,7|30,12|45,4" plays
    // command 7 on frame 0, 12 on frame 30 and 4 on frame 45. Row 1 has no entries, and row 9
    // names command 99, which the command table lacks.
    arrays.ParseTable(nlohmann::json::parse(R"([
      {"id": 0, "Ls_GameCommand": "0,7|30,12|45,4"},
      {"id": 1, "Ls_GameCommand": ""},
      {"id": 9, "Ls_GameCommand": "2,99"}])"));
    Root().SetTables(&commands, &arrays);
    node.Init();
  }
  TimeTriggerRoot<World_TimeTrigger>& Root() { return node.TimeTriggerRoot(); }
  // One pass is one Update of about a thirtieth of a second. Frame triggers count the passes
  // themselves, time triggers add up the step.
  void Pass(int times = 1) {
    for (int i = 0; i < times; ++i) node.Update(0.033333335f);
  }
  // The name is captured by value, since the action runs long after the caller's string is gone.
  TriggerAction Logger(std::string name) {
    return [this, name](const TriggerFire&) { log.push_back(name); };
  }
};

TEST_F(SchedulerFixture, TriggersOfTheSamePassFireInStartOrderAndAreRecycledThen) {
  Root().StartFmTg(3, Logger("a"));
  Root().StartFmTg(3, Logger("b"));
  // A count of 3 means the third pass: after two, both triggers are still active and nothing has
  // been logged.
  Pass(2);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Root().ActiveCount(), 2u);
  Pass();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Root().ActiveCount(), 0u);
}

TEST_F(SchedulerFixture, ATriggerStartedDuringAPassWaitsForTheNextPass) {
  Root().StartFmTg(1, [this](const TriggerFire&) {
    log.push_back("outer");
    // Triggers started inside an action go to the pending list, out of reach of the pass that is
    // running. Even a count of 0 has to wait, so inner0 fires in the second pass, behind inner,
    // which was started before it.
    Root().StartFmTg(1, Logger("inner"));
    Root().StartFmTg(0, Logger("inner0"));
  });
  Pass();
  EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
  EXPECT_EQ(Root().PendingCount(), 2u);
  Pass();
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "inner0"}));
}

TEST_F(SchedulerFixture, TimeTriggerSumsFloatStepsAndHandsOverTheSum) {
  std::vector<float> fired;
  // One step of 0.0333 stays below 0.05 and two reach 0.0667, so the action fires in the second
  // pass and receives the sum, not the 0.05 that was asked for.
  Root().StartTmTg(0.05f, [&](const TriggerFire& f) { fired.push_back(f.Seconds); });
  Pass();
  EXPECT_TRUE(fired.empty());
  Pass();
  ASSERT_EQ(fired.size(), 1u);
  // Strict equality is fair here: zero plus the step, and then the step doubled, are both exact in
  // float.
  EXPECT_EQ(fired[0], 0.033333335f + 0.033333335f);
  EXPECT_FLOAT_EQ(fired[0], 0.06666667f);
  // Further passes must not fire it again; a time trigger is spent after one shot.
  Pass(3);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(SchedulerFixture, FrameArrayFiresCopiesWithTheSenderOnTheirFramesThenIsRecycled) {
  struct Fired { int pass, id, sender, type; std::vector<int> ints; std::vector<float> floats; };
  std::vector<Fired> fired;
  int pass = 0;
  Root().StartFrameArrayTrigger(0, 1001, [&](const TriggerFire& f) {
    // Obj1 points to the trigger's own pooled copy of the command. The fields are copied out at
    // once, because the command goes back to the pool afterwards.
    auto* cmd = static_cast<GameCommand*>(f.Obj1);
    fired.push_back({pass, cmd->Id, cmd->CommandSender, static_cast<int>(cmd->Command_Type),
                     cmd->ILs_Data, cmd->FLs_Data});
  });
  // The action captures pass by reference, so it records the pass it runs in. Frame 0 fires in
  // pass 1, the earliest there is, while frames 30 and 45 fire in the passes of the same number.
  for (pass = 1; pass <= 45; ++pass) Pass();
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_EQ(fired[0].pass, 1);
  EXPECT_EQ(fired[0].id, 7);
  EXPECT_EQ(fired[0].ints, (std::vector<int>{6000}));
  EXPECT_EQ(fired[0].floats, (std::vector<float>{1.5f}));
  EXPECT_EQ(fired[1].pass, 30);
  EXPECT_EQ(fired[1].id, 12);
  EXPECT_EQ(fired[2].pass, 45);
  EXPECT_EQ(fired[2].ints, (std::vector<int>{1, 2}));
  // The sender given at the start, 1001, replaces the 0 that stands in the table rows.
  for (const auto& f : fired) EXPECT_EQ(f.sender, 1001);
  EXPECT_EQ(Root().ActiveCount(), 1u);  // still active after its last entry's pass
  Pass();                               // the 46th pass
  EXPECT_EQ(Root().ActiveCount(), 0u);
  // The rows themselves are untouched by the copies and their recycling.
  EXPECT_EQ(commands.GetRowById(7)->CommandSender, 0);
  EXPECT_EQ(commands.GetRowById(7)->ILs_Data, (std::vector<int>{6000}));
}

TEST_F(SchedulerFixture, RecycledTriggersAndCommandsReturnToThePool) {
  auto& pool = MessagePool::Instance();
  const auto frameTriggers = pool.GetPoolCount<FrameTrigger>();
  const auto gameCommands = pool.GetPoolCount<GameCommand>();
  Root().StartFrameArrayTrigger(0, 1, nullptr);  // an unset action still counts as fired
  // Read before the first pass: the start itself takes one frame trigger and one command copy per
  // entry, three of both for row 0. Taking them later, on their frames, would fail here.
  EXPECT_EQ(pool.GetPoolCount<FrameTrigger>(), frameTriggers - 3);
  EXPECT_EQ(pool.GetPoolCount<GameCommand>(), gameCommands - 3);
  // One pass more than the last entry's frame, 45, because the array trigger is recycled in the
  // pass after its last entry.
  Pass(46);
  EXPECT_EQ(Root().ActiveCount(), 0u);
  EXPECT_EQ(pool.GetPoolCount<FrameTrigger>(), frameTriggers);
  EXPECT_EQ(pool.GetPoolCount<GameCommand>(), gameCommands);
}

// Both kinds take ownership of two pooled commands. The frame trigger lends them to its action,
// the time trigger passes null instead, and either way they are back in the pool after the pass
// that fires, so an action must not keep the pointers.
TEST_F(SchedulerFixture, ObjectsATriggerCarriesAreLentToItsActionAndRecycledWithIt) {
  struct Case {
    const char* kind;
    bool lendsObjects;
    std::function<void(SchedulerFixture&, TriggerAction, Pooled<IM_Recycle>, Pooled<IM_Recycle>)> start;
  };
  const Case cases[] = {
      {"time", false,
       [](SchedulerFixture& f, TriggerAction act, Pooled<IM_Recycle> a, Pooled<IM_Recycle> b) {
         // 0.05 seconds and a count of 2 both come due in the second pass, which lets one Pass(2)
         // serve both cases.
         f.Root().StartTmTg(0.05f, std::move(act), std::move(a), std::move(b));
       }},
      {"frame", true,
       [](SchedulerFixture& f, TriggerAction act, Pooled<IM_Recycle> a, Pooled<IM_Recycle> b) {
         f.Root().StartFmTg(2, std::move(act), std::move(a), std::move(b));
       }},
  };
  auto& pool = MessagePool::Instance();
  for (const auto& c : cases) {
    const auto inPool = pool.GetPoolCount<GameCommand>();
    Pooled<GameCommand> first = commands.GetRowById(7)->PooledCopy();
    Pooled<GameCommand> second = commands.GetRowById(4)->PooledCopy();
    // The addresses are noted before the handles are moved away. After recycling they serve for
    // comparison and are not followed.
    GameCommand* firstSeen = first.get();
    GameCommand* secondSeen = second.get();
    std::vector<TriggerFire> fired;
    c.start(*this, [&](const TriggerFire& f) { fired.push_back(f); }, std::move(first), std::move(second));
    EXPECT_EQ(pool.GetPoolCount<GameCommand>(), inPool - 2) << c.kind;
    Pass(2);
    ASSERT_EQ(fired.size(), 1u) << c.kind;
    EXPECT_EQ(fired[0].Obj1, c.lendsObjects ? firstSeen : nullptr) << c.kind;
    EXPECT_EQ(fired[0].Obj2, c.lendsObjects ? secondSeen : nullptr) << c.kind;
    EXPECT_EQ(Root().ActiveCount(), 0u) << c.kind;
    EXPECT_EQ(pool.GetPoolCount<GameCommand>(), inPool) << c.kind;
  }
}

TEST_F(SchedulerFixture, TriggersStillHeldReturnToThePoolWhenTheSchedulerGoes) {
  auto& pool = MessagePool::Instance();
  auto counts = [&pool] {
    return std::vector<int32_t>{pool.GetPoolCount<TimeTrigger>(), pool.GetPoolCount<FrameTrigger>(),
                                pool.GetPoolCount<FrameArrayTrigger>(), pool.GetPoolCount<GameCommand>()};
  };
  const auto before = counts();
  {
    World_TimeTrigger scheduler;
    scheduler.TimeTriggerRoot().SetTables(&commands, &arrays);
    scheduler.TimeTriggerRoot().StartFrameArrayTrigger(0, 1, nullptr);
    // Ten seconds are far beyond the single update below, so this trigger is still waiting, with
    // its command, when the scheduler is destroyed.
    scheduler.TimeTriggerRoot().StartTmTg(10.0f, nullptr, commands.GetRowById(12)->PooledCopy());
    scheduler.Update(0.033333335f);
    // Started after the update, so it is still pending. Together with the two active triggers,
    // destruction has to empty both lists, including the array's entries for frames 30 and 45.
    scheduler.TimeTriggerRoot().StartFmTg(5, nullptr, commands.GetRowById(7)->PooledCopy());
    EXPECT_EQ(scheduler.TimeTriggerRoot().ActiveCount(), 2u);
    EXPECT_EQ(scheduler.TimeTriggerRoot().PendingCount(), 1u);
    EXPECT_NE(counts(), before);
  }
  EXPECT_EQ(counts(), before);
}

TEST_F(SchedulerFixture, APassCutShortByAThrowingActionLeavesTheSchedulerWhole) {
  auto& pool = MessagePool::Instance();
  const auto frameTriggers = pool.GetPoolCount<FrameTrigger>();
  bool thrown = false;
  Root().StartFmTg(1, Logger("a"));
  Root().StartFmTg(1, [&](const TriggerFire&) {
    // std::exchange returns the old flag, so the first call throws and the second one logs.
    if (!std::exchange(thrown, true)) throw CorvaneException("action failed");
    log.push_back("b");
  });
  Root().StartFmTg(1, Logger("c"));
  // The exception leaves the pass between "a" and "c": one trigger is done, one has failed and one
  // was not reached. The failed one stays due and is tried again in the next pass.
  EXPECT_THROW(Pass(), CorvaneException);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  Pass();  // "a" finished before the throw and is recycled now; the rest carry on
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Root().ActiveCount(), 0u);
  EXPECT_EQ(pool.GetPoolCount<FrameTrigger>(), frameTriggers);
}

TEST_F(SchedulerFixture, EmptyFrameArrayIsRemovedInItsFirstPass) {
  // Row 1 parses to an empty list. Starting it is accepted, and the trigger leaves in its first
  // pass without calling the action.
  Root().StartFrameArrayTrigger(1, 0, Logger("never"));
  EXPECT_EQ(Root().PendingCount(), 1u);
  Pass();
  EXPECT_EQ(Root().ActiveCount(), 0u);
  EXPECT_TRUE(log.empty());
}

TEST_F(SchedulerFixture, MissingRowsAreRefusedBeforeAnythingIsTakenFromThePool) {
  auto& pool = MessagePool::Instance();
  const auto arraysInPool = pool.GetPoolCount<FrameArrayTrigger>();
  // Caught by hand because the message is checked too; FAIL ends the test if nothing is thrown.
  try {
    Root().StartFrameArrayTrigger(55, 0, nullptr);
    FAIL();
  } catch (const CorvaneException& e) {
    EXPECT_STREQ(e.what(), "Null FmArray");
  }
  // Row 9 itself exists. Its command is looked up when the array is started, not on frame 2, so
  // the error reaches the caller.
  EXPECT_THROW(Root().StartFrameArrayTrigger(9, 0, nullptr), CorvaneException);  // names command 99
  EXPECT_EQ(pool.GetPoolCount<FrameArrayTrigger>(), arraysInPool);
  EXPECT_EQ(Root().PendingCount(), 0u);
}

TEST(TriggerManagerTest, TheRegistryUpdatesTheGlobalSchedulerWithScaledTime) {
  Testing::ProcessReset reset;
  Host::Engine engine;
  TriggerManager& manager = TriggerManagerComponent::Instance()->TriggerManager();
  EXPECT_EQ(&manager, reset.Modules().GetModule<TriggerManager>());
  std::vector<float> fired;
  manager.TimeTriggerRoot().StartTmTg(1.0f, [&](const TriggerFire& f) { fired.push_back(f.Seconds); });
  // The two times differ so that a mix-up shows: 5.0 would fire the one-second trigger at once.
  // With 0.6 the sum is 0.6, then about 1.2, so it fires in the second update and the third adds
  // nothing.
  reset.Modules().Update(0.6f, 5.0f);
  EXPECT_TRUE(fired.empty());
  reset.Modules().Update(0.6f, 5.0f);
  reset.Modules().Update(0.6f, 5.0f);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0], 0.6f + 0.6f);
}

TEST(TrigVarIntTest, ThresholdsFireOnceUntilRearmed) {
  TrigVarInt value(0);
  std::vector<int> fired;
  value.AddTg(100, [&](TrigVarInt&) { fired.push_back(100); });
  value.AddTg(50, [&](TrigVarInt&) { fired.push_back(50); });
  value.SetValue(200);
  EXPECT_TRUE(fired.empty()) << "disarmed before the first SetDefaultValue";
  // SetDefaultValue arms the thresholds. From then on, one fires when SetValue reaches or passes
  // it, and stays spent until the next SetDefaultValue: 60 fires 50, 120 fires 100, 130 fires
  // nothing.
  value.SetDefaultValue(0);
  value.SetValue(60);
  EXPECT_EQ(fired, (std::vector<int>{50}));
  value.SetValue(120);
  EXPECT_EQ(fired, (std::vector<int>{50, 100}));
  value.SetValue(130);
  EXPECT_EQ(fired.size(), 2u);
  value.SetDefaultValue(0);
  value.SetValue(500);
  // One jump over both thresholds fires 100 ahead of 50, which is the order of the AddTg calls and
  // not ascending order.
  EXPECT_EQ(fired, (std::vector<int>{50, 100, 100, 50}));
}

TEST(TrigVarIntTest, ReentrantSetValueFiresOnce) {
  TrigVarInt value(0);
  int calls = 0;
  value.AddTg(10, [&](TrigVarInt& v) {
    ++calls;
    // The nested call sets 11, which is past the threshold as well. The threshold must therefore
    // be spent before its action runs, or the action would call itself without end.
    v.SetValue(v.Value() + 1);
  });
  value.SetDefaultValue(0);
  value.SetValue(10);
  EXPECT_EQ(calls, 1);
  // The outer SetValue(10) must not write its value back after the action has set 11.
  EXPECT_EQ(value.Value(), 11);
}

TEST_F(SchedulerFixture, TablesComeFromTheTableManagerAndAreCrossChecked) {
  Testing::ProcessReset reset;  // forgets the table source set below
  TableManager manager;
  auto commandsTable = std::make_shared<GameCommand_Table>();
  commandsTable->ParseTable(nlohmann::json::parse(R"([{"id": 7, "Command_Type": 100, "CommandSender": 0}])"));
  auto arraysTable = std::make_shared<FrameArray_Table>();
  arraysTable->ParseTable(nlohmann::json::parse(R"([{"id": 3, "Ls_GameCommand": "0,7|2,7"}])"));
  manager.AddTable(commandsTable);
  manager.AddTable(arraysTable);
  TriggerTables::UseTableManager(manager);
  // No SetTables here, so this scheduler depends on the source registered above. Its entries on
  // frames 0 and 2 fire in passes 1 and 2, which makes two shots in three passes.
  World_TimeTrigger fresh;
  fresh.Init();
  int fired = 0;
  fresh.TimeTriggerRoot().StartFrameArrayTrigger(3, 0, [&](const TriggerFire&) { ++fired; });
  for (int i = 0; i < 3; ++i) fresh.Update(0.033333335f);
  EXPECT_EQ(fired, 2);

  auto badArrays = std::make_shared<FrameArray_Table>();
  badArrays->ParseTable(nlohmann::json::parse(R"([{"id": 3, "Ls_GameCommand": "0,8"}])"));
  manager.AddOrUpdateTable(badArrays);
  // A scheduler made after the swap sees the new array table, whose single entry names command 8.
  // The command table holds just 7, so the start is refused.
  World_TimeTrigger refused;
  EXPECT_THROW(refused.TimeTriggerRoot().StartFrameArrayTrigger(3, 0, nullptr), CorvaneException);
}

TEST(TrigVarIntTest, SetEventFiresEveryTime) {
  TrigVarInt value(0);
  std::vector<int> seen;
  // The event does not compare old and new values: setting 3 twice reports it twice, and
  // SetDefaultValue raises it too.
  value.Evt_Set().Add([&](int v) { seen.push_back(v); });
  value.SetValue(3);
  value.SetValue(3);
  value.SetDefaultValue(1);
  EXPECT_EQ(seen, (std::vector<int>{3, 3, 1}));
}

}  // namespace
}  // namespace Corvane
