// Whole cat brawls: played offline to their result by the run tool's scripted main
// player against three computer cats and the mouse, then replayed, and fed to an
// online player in chunks that force the catch-up paces. Every way gives the same
// hash after every turn.
#include "tests/pelloc/support/PellocFixture.h"
#include "tools/match/MatchRun.h"
#include "tools/run/GameRuns.h"

using namespace Corvane::Pelloc;

namespace Corvane::Testing {
namespace {

class Matches : public ::testing::Test {
 protected:
  Matches() { run.registerGame(); }
  ProcessReset reset;
  Match::MatchContent content;
  Run::GameRun run = Run::PellocRun();
};

// The main cat stands and turns; the others play.
const Match::Script kStill = [](uint32_t, GamePlayer&) {};

TEST_F(Matches, AMatchPlaysToItsResult) {
  const Match::Record live = Match::PlayOffline(run.start(3), run.script(3));
  ASSERT_TRUE(live.loaded) << live.failure;
  EXPECT_TRUE(live.failure.empty()) << live.failure;
  EXPECT_TRUE(live.gameOver);
  EXPECT_EQ(live.hashes.size(), live.turns + 1);
  EXPECT_GT(live.turns, 90u);
}

TEST_F(Matches, LiveReplayAndCatchUpAgreeTurnByTurnForAHundredSeeds) {
  int whole = 0, byLives = 0;
  for (int seed = 1; seed <= 100; ++seed) {
    // Every tenth match is the two players' cats standing still with the mouse
    // about, so it may run its full time; the rest are the run tool's.
    const bool still = seed % 10 == 0;
    const StartGame_Data start = still ? TwoCats(seed) : run.start(seed);
    const Match::Record live = Match::PlayOffline(start, still ? kStill : run.script(seed));
    ASSERT_TRUE(live.loaded && live.gameOver && live.failure.empty()) << "seed " << seed << ": " << live.failure;
    ReplayData data;
    ASSERT_TRUE(data.ParseFromString(live.replayBytes)) << seed;
    const Match::Record replay = Match::PlayReplay(data);
    ASSERT_EQ(replay.hashes, live.hashes) << "seed " << seed;
    const std::vector<int> chunks = seed % 2 == 0 ? std::vector<int>{12, 6, 17, 1, 25, 2} : std::vector<int>{30, 3};
    const Match::Record caught = Match::PlayCatchUp(data, chunks);
    ASSERT_EQ(caught.hashes, live.hashes) << "seed " << seed;
    (live.turns >= 5400 + 90 ? whole : byLives) += 1;
  }
  // Some matches run their 180 s, the rest end by lives.
  RecordProperty("whole_matches", whole);
  RecordProperty("ended_by_lives", byLives);
  EXPECT_GT(whole, 0);
  EXPECT_GT(byLives, 0);
}

TEST_F(Matches, DifferentSeedsPlayDifferentMatches) {
  const Match::Record a = Match::PlayOffline(run.start(41), run.script(41));
  const Match::Record b = Match::PlayOffline(run.start(42), run.script(41));
  EXPECT_NE(a.hashes, b.hashes);
}

}  // namespace
}  // namespace Corvane::Testing
