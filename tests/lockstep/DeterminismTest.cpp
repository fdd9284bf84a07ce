// Runs of one match compared turn by turn: played live, replayed from its saved
// bytes, and fed to an online player in chunks that force every pace of catch-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lockstep/ReplayPlayer.h"
#include "lockstep/ServerPlayer.h"
#include "tests/lockstep/support/Doubles.h"
#include "tests/lockstep/support/TestMatch.h"
#include "tests/lockstep/support/TestWorld.h"
#include "tools/match/MatchRun.h"

namespace Corvane {
namespace {

using Testing::FakeKcpPeer;
using Testing::LiveRun;
using Testing::TestWorld;

constexpr float kDt = Testing::kTurnSeconds;

// Wraps the function of the same name in Testing, so the qualified call is not a recursion. It
// adds the checks that each caller relies on: the world loaded and the match was played up to its
// end frame.
LiveRun PlayLive(int seed) {
  LiveRun run = Testing::PlayLive(seed);
  EXPECT_TRUE(run.loaded);
  EXPECT_EQ(run.frameCount, run.endFrame);
  return run;
}

using Match::ServerFrames;

struct DeterminismTest : ::testing::Test {
  void SetUp() override {
    // The casts to TestWorld below rely on this registration, so it has to run before a player
    // loads a match.
    Testing::RegisterTestWorld();
  }
};

TEST_F(DeterminismTest, ReplayFromSavedBytesMatchesTheLiveMatchTurnByTurn) {
  const LiveRun live = PlayLive(-123456);
  // Guards against a match that ends early, which would make the comparison of hashes prove
  // little.
  ASSERT_GT(live.endFrame, 300u);
  EXPECT_EQ(live.gameOverEvents, 1);

  ReplayData data;
  // Parsing the saved bytes puts saving and loading under test along with the replay itself.
  ASSERT_TRUE(data.ParseFromString(live.replayBytes));
  EXPECT_GT(data.list_frame_size(), 20);
  const Testing::ReplayRun replay = Testing::PlayReplay(data);
  ASSERT_TRUE(replay.loaded);
  EXPECT_EQ(replay.frameCount, live.endFrame);
  EXPECT_EQ(replay.hashes, live.hashes);
  EXPECT_EQ(replay.gameOverEvents, 1);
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
    player.SetWorldHost(&IWorldHost::Silent());
    player.Init();
    ASSERT_TRUE(player.Load(data.m_startgame_data()));
    player.Play();
    auto frames = ServerFrames(data);
    std::size_t next = 0;
    std::vector<EPlaySpeedMode> modes;
    for (int i = 0; next < frames.size(); ++i) {
      const int chunk = chunks[i % chunks.size()];
      // Frames are pushed before the update, so the player sees the lag of the whole chunk when it
      // picks its pace.
      for (int k = 0; k < chunk && next < frames.size(); ++k) player.PlayerRecoder()->PushBackFrame(std::move(frames[next++]));
      player.Update(kDt, kDt);
      modes.push_back(player.PlaySpeedMode());
    }
    // The player may still be behind when the last chunk is in. The limit of 40 updates turns a
    // stuck player into a failed check instead of an endless loop.
    for (int i = 0; i < 40 && player.FrameCount() < live.endFrame; ++i) player.Update(kDt, kDt);
    EXPECT_EQ(player.FrameCount(), live.endFrame);
    EXPECT_EQ(static_cast<TestWorld&>(*player.World()).TurnHashes(), live.hashes) << chunks.size();
    // Just the mixed schedule has to pass through all four paces. Single-size schedules are
    // checked for their result, and the one-chunk schedule also for its mode.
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
  // The same seed has to repeat the hashes exactly. Otherwise the difference between seeds 5 and 6
  // would say nothing about the seed.
  EXPECT_EQ(a.hashes, c.hashes);
  EXPECT_NE(a.hashes, b.hashes);
  // Removing one command frame from the replay changes the turns that follow it.
  ReplayData data;
  ASSERT_TRUE(data.ParseFromString(a.replayBytes));
  // Takes out the fourth entry and leaves the end frame as it was, so the replay still runs to the
  // same turn and differs by the missing input.
  data.mutable_list_frame()->DeleteSubrange(3, 1);
  ReplayPlayer replay;
  replay.SetWorldHost(&IWorldHost::Silent());
  replay.Init();
  ASSERT_TRUE(replay.Load(data));
  replay.SetFrameTurn(static_cast<int>(data.end_frameid()));
  EXPECT_NE(static_cast<TestWorld&>(*replay.World()).TurnHashes(), a.hashes);
  replay.Shut();
}

}  // namespace
}  // namespace Corvane
