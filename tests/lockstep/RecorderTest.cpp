/*
 * Covers the path of a frame from the generator that closes it, through the recorder that keeps
 * it, to the replay data and back. The recorder tracks the newest id separately from its list, so
 * frames without commands raise the id but take no place in the list. Most cases push frames with
 * chosen ids and then check both the end id and what was stored. The last cases deal with the tick
 * of the generator and the pool that commands come from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lockstep/CommandCommon.h"
#include "lockstep/FrameGenerator.h"
#include "lockstep/FrameRecoder.h"

namespace Corvane {
namespace {

// Numbers the commands through f_x, starting at 0; a count of 0 gives an empty frame.
std::unique_ptr<Frame> MakeFrame(uint32_t id, int commands, int type = 100) {
  auto frame = FrameRecoder::CreateFrame(id);
  for (int i = 0; i < commands; ++i) {
    auto* cmd = frame->add_commands();
    cmd->set_command_type(type);
    cmd->set_command_sender(1001);
    cmd->set_f_x(static_cast<float>(i));
  }
  return frame;
}

struct RecorderFixture : ::testing::Test {
  PlayerRecoder recorder;
  void SetUp() override { recorder.Init(); }
};

// Frame 1 is empty and only moves the end id, the first frame 2 is stored, and its repeat is
// dropped. Frame 5 is empty and moves the end to 5, after which frame 4 is too old, though it was
// never seen and has a command.
TEST_F(RecorderFixture, KeepsOnlyNewerFramesAndStoresOnlyThoseWithCommands) {
  struct Push { uint32_t id; int commands; };
  const Frame* firstTwo = nullptr;
  for (auto [id, commands] : std::vector<Push>{{1, 0}, {2, 1}, {2, 1}, {5, 0}, {4, 1}}) {
    auto frame = MakeFrame(id, commands);
    // Taken before the move below. Moving a unique_ptr keeps the object's address, so the pointer
    // can be compared with the stored frame later. The null check keeps the repeated frame 2 from
    // replacing it.
    if (id == 2 && firstTwo == nullptr) firstTwo = frame.get();
    recorder.PushBackFrame(std::move(frame));
  }
  EXPECT_EQ(recorder.End_FrameId(), 5u);
  ASSERT_EQ(recorder.List_Frame().size(), 1u);
  EXPECT_EQ(recorder.List_Frame()[0].get(), firstTwo);  // the object itself, not a copy
  EXPECT_EQ(recorder.GetFrameById(3), nullptr);
  EXPECT_EQ(recorder.GetFrameById(2), firstTwo);
}

TEST_F(RecorderFixture, RefusesFrameIdsFarBeyondTheNewest) {
  recorder.PushBackFrame(MakeFrame(9000, 1));  // exactly the capacity ahead: accepted
  EXPECT_EQ(recorder.End_FrameId(), 9000u);
  // From 9000 the furthest accepted id would be 18000, so 18001 is one too many. A refused frame
  // changes neither the end id nor the list.
  recorder.PushBackFrame(MakeFrame(18001, 1));
  recorder.PushBackFrame(MakeFrame(0xffffffffu, 1));
  EXPECT_EQ(recorder.End_FrameId(), 9000u);
  EXPECT_EQ(recorder.List_Frame().size(), 1u);
}

// Ids that were never stored give null, both in the gaps and past the newest. The steps back from
// 20 to 7 and on to 3 must still find their frames, although the earlier lookups have moved the
// cursor past them.
TEST_F(RecorderFixture, LookupsWalkForwardAndStartOverWhenAskedBehind) {
  for (uint32_t id : {3u, 7u, 8u, 20u}) recorder.PushBackFrame(MakeFrame(id, 1));
  std::vector<uint32_t> found;
  for (uint32_t id = 1; id <= 20; ++id)
    if (const Frame* f = recorder.GetFrameById(id)) found.push_back(f->frame_id());
  EXPECT_EQ(found, (std::vector<uint32_t>{3, 7, 8, 20}));
  ASSERT_NE(recorder.GetFrameById(7), nullptr);  // behind the cursor
  EXPECT_EQ(recorder.GetFrameById(7)->frame_id(), 7u);
  EXPECT_EQ(recorder.GetFrameById(3)->frame_id(), 3u);
  EXPECT_EQ(recorder.GetFrameById(21), nullptr);
}

// Asked from 2, the recorder returns frame 4 and then 7. Frame 7 was never stored, as it had no
// commands, so an empty frame stands in for it and carries the newest id.
TEST_F(RecorderFixture, CurToEndGivesCopiesAfterTheIdAndTheNewestAsAnEmptyFrame) {
  recorder.PushBackFrame(MakeFrame(2, 1));
  recorder.PushBackFrame(MakeFrame(4, 2));
  recorder.PushBackFrame(MakeFrame(7, 0));
  auto frames = recorder.GetCurToEndFrame(2);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0]->frame_id(), 4u);
  EXPECT_EQ(frames[0]->commands_size(), 2);
  // Index 1 of the stored list is frame 4, because frame 2 holds index 0.
  EXPECT_NE(frames[0].get(), recorder.List_Frame()[1].get());
  EXPECT_EQ(frames[1]->frame_id(), 7u);
  EXPECT_EQ(frames[1]->commands_size(), 0);
  PlayerRecoder other;
  other.Init();
  // The receiving recorder ends at 7 as well, which it would not know from frame 4 alone.
  other.PushBackFrame(std::move(frames));
  EXPECT_EQ(other.End_FrameId(), 7u);
}

TEST_F(RecorderFixture, EndFrameTimeIsSinglePrecision) {
  for (uint32_t id = 1; id <= 90; ++id) recorder.PushBackFrame(MakeFrame(id, 0));
  // An exact comparison with a single float product. Adding the turn length up 90 times would
  // round at each step and could give another value.
  EXPECT_EQ(recorder.End_FrameTime(), 90 * 0.033333335f);
  EXPECT_FLOAT_EQ(recorder.End_FrameTime(), 3.0000002f);
}

// Frames 3 and 10 have commands and are listed; frame 12 has none and survives only as the end id.
// The data passes through its serialized form, so the negative seed and the player list are
// checked after real parsing.
TEST_F(RecorderFixture, ReplayDataRoundTripsThroughItsBytes) {
  StartGame_Data start;
  start.set_m_seed(-42);
  start.set_m_game_type(2);
  start.add_m_ls_gameplayerdata()->set_id(1001);
  recorder.Load(start);
  recorder.PushBackFrame(MakeFrame(3, 2));
  recorder.PushBackFrame(MakeFrame(10, 1, 102));
  recorder.PushBackFrame(MakeFrame(12, 0));
  const ReplayData saved = recorder.SaveToReplayData();
  EXPECT_EQ(saved.end_frameid(), 12u);
  EXPECT_EQ(saved.list_frame_size(), 2);

  ReplayData parsed;
  ASSERT_TRUE(parsed.ParseFromString(saved.SerializeAsString()));
  ReplayRecoder loaded;
  loaded.Init();
  loaded.LoadReplayData(parsed);
  EXPECT_EQ(loaded.End_FrameId(), 12u);
  ASSERT_EQ(loaded.List_Frame().size(), 2u);
  EXPECT_EQ(loaded.List_Frame()[0]->SerializeAsString(), recorder.List_Frame()[0]->SerializeAsString());
  EXPECT_EQ(loaded.List_Frame()[1]->commands(0).command_type(), 102);
  EXPECT_EQ(loaded.StartGame_Data().m_seed(), -42);
  EXPECT_EQ(loaded.StartGame_Data().m_ls_gameplayerdata(0).id(), 1001u);
}

TEST_F(RecorderFixture, ReplayWithoutInputHoldsOnlyTheEndId) {
  for (uint32_t id = 1; id <= 30; ++id) recorder.PushBackFrame(MakeFrame(id, 0));
  const ReplayData saved = recorder.SaveToReplayData();
  EXPECT_EQ(saved.end_frameid(), 30u);
  EXPECT_EQ(saved.list_frame_size(), 0);
}

// The second 5 is a repeat, 3 lies behind 5, 60 lies beyond the end at 50, and 20 has no commands,
// which leaves 5 and 9. The end id is the one in the data, not that of the last frame kept.
TEST_F(RecorderFixture, ReplayFramesThatCannotBeTurnedAreSkippedOnLoad) {
  ReplayData data;
  data.set_end_frameid(50);
  for (uint32_t id : {5u, 5u, 3u, 9u, 60u}) {
    auto* f = data.add_list_frame();
    f->set_frame_id(id);
    f->add_commands()->set_command_type(100);
  }
  data.add_list_frame()->set_frame_id(20);  // no commands
  recorder.LoadReplayData(data);
  std::vector<uint32_t> ids;
  for (const auto& f : recorder.List_Frame()) ids.push_back(f->frame_id());
  EXPECT_EQ(ids, (std::vector<uint32_t>{5, 9}));
  EXPECT_EQ(recorder.End_FrameId(), 50u);
}

TEST(FrameGeneratorTest, ClosesOneFramePerTickNumberedFromOne) {
  FrameGenerator generator;
  generator.Init();
  PooledCommand early = CommandCommon::CreateCommand(100, 7);
  generator.SendCommand(*early);  // before the first tick: frame 1
  generator.Update(0.033333335f, 0);
  PooledCommand a = CommandCommon::CreateCommand(101, 7);
  // Sending one command object twice gives two entries in the frame.
  generator.SendCommand(*a);
  generator.SendCommand(*a);
  // The time left over from this long frame stays in the generator, which is why an update of zero
  // seconds closes frame 3.
  generator.Update(0.1f, 0);  // fires once however long the frame was
  generator.Update(0.0f, 0);  // the remainder fires again
  // Hands over the closed frames and leaves the generator's list empty.
  auto frames = generator.GetGenFrame();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0]->frame_id(), 1u);
  EXPECT_EQ(frames[0]->commands_size(), 1);
  EXPECT_EQ(frames[1]->frame_id(), 2u);
  EXPECT_EQ(frames[1]->commands_size(), 2);
  EXPECT_EQ(frames[2]->frame_id(), 3u);
  EXPECT_EQ(frames[2]->commands_size(), 0);
  EXPECT_TRUE(generator.Gen_Frame().empty());

  PlayerRecoder recorder;
  recorder.Init();
  recorder.PushBackFrame(std::move(frames));
  EXPECT_EQ(recorder.End_FrameId(), 3u);
  EXPECT_EQ(recorder.List_Frame().size(), 2u);
}

// A command belongs only to the first frame closed after it was sent: frame 2 has it, and frame 3
// starts empty again.
TEST(FrameGeneratorTest, CommandsWithoutInputBetweenTicksGiveEmptyFrames) {
  FrameGenerator generator;
  generator.Init();
  generator.Update(0.033333335f, 0);
  PooledCommand cmd = CommandCommon::CreateCommand(100, 7);
  generator.SendCommand(*cmd);
  generator.Update(0.033333335f, 0);
  generator.Update(0.033333335f, 0);
  auto frames = generator.GetGenFrame();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0]->commands_size(), 0);
  EXPECT_EQ(frames[1]->commands_size(), 1);
  EXPECT_EQ(frames[2]->commands_size(), 0);
}

TEST(CommandCommonTest, PooledCommandsComeZeroedAndStoreNoNegativeZero) {
  {
    // The inner scope returns a command with used values to the pool, so the next one shows
    // whether they were cleared.
    PooledCommand cmd = CommandCommon::CreateCommand(103, 5);
    cmd->set_f_x(3);
  }  // back to the pool
  PooledCommand cmd = CommandCommon::Create();
  EXPECT_EQ(cmd->command_type(), 0);
  EXPECT_EQ(cmd->f_x(), 0);
  CommandCommon::SetValues(*cmd, -0.0f, 1.5f, -2.0f);
  // Checked by the sign bit, because -0.0f == 0 is true. The two zeros compare equal but differ in
  // their bits.
  EXPECT_FALSE(std::signbit(cmd->f_x()));
  EXPECT_EQ(cmd->f_y(), 1.5f);
  EXPECT_EQ(cmd->f_z(), -2.0f);
}

}  // namespace
}  // namespace Corvane
