// Runs of one match compared turn by turn: played live, replayed from its saved
// bytes, and fed to an online player in chunks that force every pace of catch-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lockstep/AlonePlayer.h"
#include "lockstep/ECommand.h"
#include "lockstep/ReplayPlayer.h"
#include "lockstep/ServerPlayer.h"
#include "tests/lockstep/support/Doubles.h"
#include "tests/lockstep/support/TestWorld.h"

namespace Corvane {
namespace {

using Testing::FakeKcpPeer;
using Testing::ScriptedInput;
using Testing::TestWorld;

constexpr float kDt = 0.033333335f;

StartGame_Data Match(int seed) {
  StartGame_Data data;
  data.set_m_seed(seed);
  data.set_m_game_type(Testing::kTestWorldType);
  const std::pair<uint32_t, GamePlayerData::PlayerType> players[] = {
      {1001, GamePlayerData::Main_Player}, {1002, GamePlayerData::Other_Player}, {1003, GamePlayerData::AI_Player}};
  for (auto [id, type] : players) {
    auto* p = data.add_m_ls_gameplayerdata();
    p->set_id(id);
    p->set_m_type(type);
    p->set_skin(1000);
  }
  return data;
}

struct LiveRun {
  std::vector<uint64_t> hashes;
  std::string replayBytes;
  uint32_t endFrame = 0;
  int gameOverEvents = 0;
};

// An offline match with scripted keys, touches and another player's commands, at
// uneven rendered frame times so the generator's pace varies.
LiveRun PlayLive(int seed) {
  ScriptedInput keys;
  for (int f = 3; f < 420; f += 7) keys.Press(f, f % 2 ? Host::KeyCode::A : Host::KeyCode::S);
  for (int f = 5; f < 420; f += 7) keys.Release(f, f % 2 ? Host::KeyCode::S : Host::KeyCode::A);
  for (int f = 40; f < 400; f += 50) keys.Press(f, Host::KeyCode::S);
  AlonePlayer player;
  player.Init();
  EXPECT_TRUE(player.Load(Match(seed)));
  player.Play();
  // The player's input source reads this script's device.
  auto input = std::make_unique<KeyBoardInput>(player.World(), &keys.input);
  input->List_ISendCommand().push_back(player.Generator());
  const float steps[] = {kDt, 1.0f / 60, 1.0f / 20, kDt, 0.05f};
  for (int frame = 0; frame < 420; ++frame) {
    keys.Frame(frame);
    input->Update(steps[frame % 5], steps[frame % 5]);
    if (frame % 9 == 4) {
      PooledCommand other = CommandCommon::CreateCommand(EC_TouchMove, 1002);
      CommandCommon::SetValues(*other, frame * 0.25f, -frame * 0.5f, 0);
      player.SendCommand(*other);
      PooledCommand ai = CommandCommon::CreateCommand(EC_KeyBoard_Down, 1003);
      ai->set_f_x(97);
      player.SendCommand(*ai);  // a computer player's command in a frame acts nowhere
    }
    player.Update(steps[frame % 5], steps[frame % 5]);
  }
  auto& world = static_cast<TestWorld&>(*player.World());
  LiveRun run;
  run.hashes = world.TurnHashes();
  run.endFrame = player.PlayerRecoder()->End_FrameId();
  EXPECT_EQ(player.FrameCount(), run.endFrame);
  run.replayBytes = player.PlayerRecoder()->SaveToReplayData().SerializeAsString();
  run.gameOverEvents = world.gameOverEvents;
  player.Shut();
  return run;
}

// Every frame of a replay, empty ones included, as the frame server would send them.
std::vector<std::unique_ptr<Frame>> ServerFrames(const ReplayData& replay) {
  std::vector<std::unique_ptr<Frame>> frames;
  int next = 0;
  for (uint32_t id = 1; id <= replay.end_frameid(); ++id) {
    if (next < replay.list_frame_size() && replay.list_frame(next).frame_id() == id) {
      frames.push_back(std::make_unique<Frame>(replay.list_frame(next++)));
    } else {
      frames.push_back(FrameRecoder::CreateFrame(id));
    }
  }
  return frames;
}

struct DeterminismTest : ::testing::Test {
  void SetUp() override {
    GamePlayer::RegisterWorld(Testing::kTestWorldType, [] { return std::make_unique<TestWorld>(); });
  }
};

TEST_F(DeterminismTest, ReplayFromSavedBytesMatchesTheLiveMatchTurnByTurn) {
  const LiveRun live = PlayLive(-123456);
  ASSERT_GT(live.endFrame, 300u);
  EXPECT_EQ(live.gameOverEvents, 1);

  ReplayData data;
  ASSERT_TRUE(data.ParseFromString(live.replayBytes));
  EXPECT_GT(data.list_frame_size(), 20);
  ReplayPlayer replay;
  replay.Init();
  ASSERT_TRUE(replay.Load(data));
  replay.Play();
  int updates = 0;
  while (!replay.IsStop() && updates < 10000) {
    replay.Update(kDt, kDt);
    ++updates;
  }
  EXPECT_EQ(replay.FrameCount(), live.endFrame);
  auto& world = static_cast<TestWorld&>(*replay.World());
  EXPECT_EQ(world.TurnHashes(), live.hashes);
  EXPECT_EQ(world.gameOverEvents, 1);
  replay.Shut();
}

TEST_F(DeterminismTest, CatchUpAtEveryPaceMatchesNormalPacing) {
  const LiveRun live = PlayLive(77);
  ReplayData data;
  ASSERT_TRUE(data.ParseFromString(live.replayBytes));
  // Chunk sizes that make lags of 1, 11 to 15, 16 to 20, and above 20.
  const std::vector<std::vector<int>> schedules = {{1}, {12, 6, 17, 1, 25, 2}, {5000}};
  for (const auto& chunks : schedules) {
    FakeKcpPeer peer;
    ServerPlayer player(&peer);
    player.Init();
    ASSERT_TRUE(player.Load(data.m_startgame_data()));
    player.Play();
    auto frames = ServerFrames(data);
    std::size_t next = 0;
    std::vector<EPlaySpeedMode> modes;
    for (int i = 0; next < frames.size(); ++i) {
      const int chunk = chunks[i % chunks.size()];
      for (int k = 0; k < chunk && next < frames.size(); ++k) player.PlayerRecoder()->PushBackFrame(std::move(frames[next++]));
      player.Update(kDt, kDt);
      modes.push_back(player.PlaySpeedMode());
    }
    for (int i = 0; i < 40 && player.FrameCount() < live.endFrame; ++i) player.Update(kDt, kDt);
    EXPECT_EQ(player.FrameCount(), live.endFrame);
    EXPECT_EQ(static_cast<TestWorld&>(*player.World()).TurnHashes(), live.hashes) << chunks.size();
    if (chunks.size() > 1) {
      for (auto mode : {EPlaySpeedMode::E_Mul_1, EPlaySpeedMode::E_Mul_2, EPlaySpeedMode::E_Mul_4,
                        EPlaySpeedMode::E_CatchUp})
        EXPECT_NE(std::find(modes.begin(), modes.end(), mode), modes.end()) << static_cast<int>(mode);
    }
    if (chunks.size() == 1 && chunks[0] == 5000) {
      ASSERT_EQ(modes.size(), 1u);
      EXPECT_EQ(modes[0], EPlaySpeedMode::E_CatchUp);
    }
    player.Shut();
  }
}

TEST_F(DeterminismTest, TheHashSeesTheSeedAndTheInput) {
  const LiveRun a = PlayLive(5);
  const LiveRun b = PlayLive(6);
  const LiveRun c = PlayLive(5);
  EXPECT_EQ(a.hashes, c.hashes);
  EXPECT_NE(a.hashes, b.hashes);
  // Removing one command frame from the replay changes the turns that follow it.
  ReplayData data;
  ASSERT_TRUE(data.ParseFromString(a.replayBytes));
  data.mutable_list_frame()->DeleteSubrange(3, 1);
  ReplayPlayer replay;
  replay.Init();
  ASSERT_TRUE(replay.Load(data));
  replay.SetFrameTurn(static_cast<int>(data.end_frameid()));
  EXPECT_NE(static_cast<TestWorld&>(*replay.World()).TurnHashes(), a.hashes);
  replay.Shut();
}

}  // namespace
}  // namespace Corvane
