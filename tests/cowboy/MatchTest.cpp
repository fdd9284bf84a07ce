// Whole duels through the match runner: offline to a result, and the same hash every
// turn live, replayed and caught up.
#include "tests/cowboy/CowboyFixture.h"

#include "tools/match/MatchRun.h"

using namespace Corvane::Cowboy;

namespace Corvane::Testing {
namespace {

// The results the world reported at its game over.
class ResultHost : public IWorldHost {
 public:
  GameOver_Data last;
  void SendEvent_ToHotFix(uint32_t eventId, const GameOver_Data* data) override {
    if (eventId == 100 && data != nullptr) last = *data;
  }
};

TEST(CowboyMatch, AWholeDuelPlaysOfflineToAResult) {
  EnsureContent();
  ResultHost host;
  Match::Options options;
  options.host = &host;
  const Match::Record live = Match::PlayOffline(CowboyScript::Start(3), CowboyScript::MainPlayer(3), options);
  ASSERT_TRUE(live.loaded) << live.failure;
  EXPECT_TRUE(live.gameOver);
  EXPECT_TRUE(live.failure.empty()) << live.failure;
  ASSERT_EQ(host.last.m_ls_gameoverplayerdata_size(), 2);
  EXPECT_EQ(host.last.m_ls_gameoverplayerdata(0).id(), CowboyScript::MainId);
  EXPECT_EQ(host.last.m_ls_gameoverplayerdata(1).id(), CowboyScript::OpponentId);
  EXPECT_EQ(live.hashes.size(), live.turns + 1);
}

TEST(CowboyMatch, LiveReplayAndCatchUpGiveTheSameHashEveryTurn) {
  EnsureContent();
  // Seeds vary the field, the opponent and the main player's timing. The first 20
  // matches play to their own result (a death, or the clock); the others end early
  // through the debugging shortcut, somewhere between turn 300 and turn 1500.
  int decided = 0;
  for (int seed = 1; seed <= 100; ++seed) {
    const uint32_t end = seed <= 20 ? 0 : 300 + static_cast<uint32_t>(seed * 97 % 1200);
    const Match::Record live =
        Match::PlayOffline(CowboyScript::Start(seed * 7919), CowboyScript::MainPlayer(seed, end), {});
    ASSERT_TRUE(live.loaded) << live.failure;
    ASSERT_TRUE(live.gameOver) << "seed " << seed;
    decided += live.gameOver ? 1 : 0;
    ReplayData data;
    ASSERT_TRUE(data.ParseFromString(live.replayBytes));
    EXPECT_EQ(Match::PlayReplay(data).hashes, live.hashes) << "seed " << seed;
    const std::vector<int> chunks = {1 + seed % 7, 30, 2, 200 + seed};
    EXPECT_EQ(Match::PlayCatchUp(data, chunks).hashes, live.hashes) << "seed " << seed;
  }
  EXPECT_EQ(decided, 100);
}

TEST(CowboyMatch, DifferentSeedsPlayDifferentDuels) {
  EnsureContent();
  const auto a = Match::PlayOffline(CowboyScript::Start(5), CowboyScript::MainPlayer(5), {});
  const auto b = Match::PlayOffline(CowboyScript::Start(6), CowboyScript::MainPlayer(5), {});
  EXPECT_NE(a.hashes, b.hashes);
}

}  // namespace
}  // namespace Corvane::Testing
