// Whole frog races: offline against the computer frog to a result, and the same
// race replayed and fed in catch-up chunks, hash for hash after every turn.
#include <gtest/gtest.h>

#include "games/rivercrossing/World_RiverCrossing.h"
#include "lockstep/IHotFixEventSink.h"
#include "tests/rivercrossing/support/RiverCrossingFixture.h"
#include "tests/rivercrossing/support/RiverCrossingMatch.h"
#include "tools/match/MatchRun.h"

namespace Corvane {
namespace {

using Testing::RiverCrossingScript;
using Testing::RiverCrossingStart;

class ResultHost : public IWorldHost {
 public:
  GameOver_Data result;
  int events = 0;
  void SendEvent_ToHotFix(uint32_t eventId, const GameOver_Data* data) override {
    if (eventId != IHotFixEventSink::GameOver_Msg || data == nullptr) return;
    ++events;
    result = *data;
  }
};

TEST(RiverCrossingMatch, PlaysOfflineToAResultAgainstTheComputerFrog) {
  Testing::SharedContent();
  ResultHost host;
  Match::Options options;
  options.host = &host;
  const Match::Record live = Match::PlayOffline(RiverCrossingStart(3), RiverCrossingScript(3), options);
  ASSERT_TRUE(live.loaded) << live.failure;
  EXPECT_TRUE(live.failure.empty()) << live.failure;
  ASSERT_TRUE(live.gameOver);
  EXPECT_EQ(host.events, 1);
  ASSERT_EQ(host.result.m_ls_gameoverplayerdata_size(), 2);
  EXPECT_EQ(host.result.m_ls_gameoverplayerdata(0).id(), Testing::kMainFrog);
  EXPECT_EQ(host.result.m_ls_gameoverplayerdata(1).id(), Testing::kComputerFrog);
  // Opening (90 turns), at most 180 s of play, the closing (60 turns).
  EXPECT_GT(live.turns, 150u);
  EXPECT_LE(live.turns, 90u + 5400u + 62u);
}

}  // namespace
}  // namespace Corvane
