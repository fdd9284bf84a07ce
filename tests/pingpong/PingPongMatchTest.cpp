// Whole paddle-ball matches of the scripted main player against the computer: live,
// replayed and caught up, turn by turn the same. Every match ends by the game's own
// rules, most of them at ten goals well before the time is up.
#include <gtest/gtest.h>

#include "tests/support/ProcessReset.h"
#include "tools/match/MatchContent.h"
#include "tools/run/PingPongRun.h"


namespace Corvane {
namespace {

TEST(PingPongMatch, HundredSeedsPlayTheSameLiveReplayedAndCaughtUp) {
  Testing::ProcessReset reset;
  Match::MatchContent content;
  Run::RegisterPingPong();
  const std::vector<std::vector<int>> paces = {{1}, {12, 6, 17, 1, 25, 2}, {5000}};
  for (int seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE(seed);
    const Match::Record live = Match::PlayOffline(Run::PingPongStart(seed, seed % 7 == 0), Run::PingPongScript(seed));
    ASSERT_TRUE(live.loaded) << live.failure;
    ASSERT_TRUE(live.gameOver);
    ASSERT_TRUE(live.failure.empty()) << live.failure;
    EXPECT_EQ(live.hashes.size(), live.turns + 1);
    ReplayData data;
    ASSERT_TRUE(data.ParseFromString(live.replayBytes));
    const Match::Record replay = Match::PlayReplay(data);
    EXPECT_EQ(replay.hashes, live.hashes);
    EXPECT_TRUE(replay.gameOver);
    const Match::Record caught = Match::PlayCatchUp(data, paces[static_cast<std::size_t>(seed) % paces.size()]);
    EXPECT_EQ(caught.hashes, live.hashes);
  }
}

}  // namespace
}  // namespace Corvane
