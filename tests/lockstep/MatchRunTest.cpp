// The match runner the tools and the games' tests share, on the test world: the
// three ways of playing one match give the same hash after every turn.
#include <gtest/gtest.h>

#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "tests/lockstep/support/TestMatch.h"
#include "tests/lockstep/support/TestWorld.h"
#include "tools/match/MatchRun.h"

namespace Corvane {
namespace {

TEST(MatchRun, LiveReplayAndCatchUpRunsHashTheSameTurns) {
  Testing::RegisterTestWorld();
  // The other player wanders; the match closes itself after 8 s.
  const Match::Script script = [](uint32_t frame, GamePlayer& player) {
    if (frame % 9 != 4) return;
    PooledCommand other = CommandCommon::CreateCommand(EC_TouchMove, 1002);
    CommandCommon::SetValues(*other, frame * 0.25f, -frame * 0.5f, 0);
    player.SendCommand(*other);
  };
  const Match::Record live = Match::PlayOffline(Testing::TestMatchStart(77), script);
  ASSERT_TRUE(live.loaded) << live.failure;
  EXPECT_TRUE(live.gameOver);
  EXPECT_TRUE(live.failure.empty()) << live.failure;
  ASSERT_GT(live.turns, 240u);
  EXPECT_EQ(live.hashes.size(), live.turns + 1);

  ReplayData data;
  ASSERT_TRUE(data.ParseFromString(live.replayBytes));
  EXPECT_EQ(data.end_frameid(), live.turns);
  const Match::Record replay = Match::PlayReplay(data);
  EXPECT_EQ(replay.hashes, live.hashes);
  EXPECT_TRUE(replay.gameOver);
  for (const std::vector<int>& chunks : {std::vector<int>{1}, {12, 6, 17, 1, 25, 2}, {5000}}) {
    const Match::Record caught = Match::PlayCatchUp(data, chunks);
    EXPECT_EQ(caught.hashes, live.hashes) << chunks.size() << " chunk sizes";
  }

  // A different seed is a different match.
  EXPECT_NE(Match::PlayOffline(Testing::TestMatchStart(78), script).hashes, live.hashes);
}

}  // namespace
}  // namespace Corvane
