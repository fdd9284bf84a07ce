// Whole frog races: offline against the computer frog to a result, and the same
// race replayed and fed in catch-up chunks, hash for hash after every turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/rivercrossing/World_RiverCrossing.h"
#include "lockstep/IHotFixEventSink.h"
#include "tests/rivercrossing/support/RiverCrossingFixture.h"
#include "tests/rivercrossing/support/RiverCrossingMatch.h"
#include "tools/match/MatchRun.h"

using namespace Corvane::RiverCrossing;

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

using WorldLoad = Testing::RiverCrossingFixture;

TEST_F(WorldLoad, StartDataThatIsNotTwoPlayersOfTheirOwnIdsAndPanelsIsRefused) {
  const auto one = [] {
    StartGame_Data d = RiverCrossingStart(1);
    d.mutable_m_ls_gameplayerdata()->RemoveLast();
    return d;
  };
  const auto three = [] {
    StartGame_Data d = RiverCrossingStart(1);
    *d.add_m_ls_gameplayerdata() = d.m_ls_gameplayerdata(1);
    d.mutable_m_ls_gameplayerdata(2)->set_id(55);
    return d;
  };
  const auto sameId = [] {
    StartGame_Data d = RiverCrossingStart(1);
    d.mutable_m_ls_gameplayerdata(1)->set_id(Testing::kMainFrog);
    return d;
  };
  const auto badPanel = [] {
    StartGame_Data d = RiverCrossingStart(1);
    d.mutable_m_ls_gameplayerdata(1)->set_m_camp(2);
    return d;
  };
  for (const StartGame_Data& data : {one(), three(), sameId(), badPanel()}) {
    world = World_RiverCrossing::Create();
    world->Init();
    EXPECT_FALSE(world->Load(data)) << data.ShortDebugString();
    EXPECT_EQ(World_RiverCrossing::Instance(), nullptr);
    world.reset();
  }
}

TEST_F(WorldLoad, TheLoadedWorldIsTheInstanceUntilItShutsAndTheWindowsGoWithIt) {
  LoadWorld();
  EXPECT_EQ(World_RiverCrossing::Instance(), world.get());
  EXPECT_EQ(windows.log[0], "open RiverCrossingUI_Window 200");
  EXPECT_EQ(windows.log[1], "open InGamePing_Window 300");
  EXPECT_EQ(windows.log[2], "RiverCrossingUI_Window.SetData 0 1001");
  EXPECT_EQ(windows.log[3], "RiverCrossingUI_Window.SetData 1 100");
  world->Shut();
  EXPECT_EQ(World_RiverCrossing::Instance(), nullptr);
  EXPECT_EQ(windows.log[4], "destroy RiverCrossingUI_Window");
  EXPECT_EQ(windows.log[5], "close InGamePing_Window");
  world.reset();
}

// Two frogs that never jump: nobody falls behind far enough, and the clock ends the
// race as a tie in the 5400th turn of play, after the 90 of the opening.
TEST(RiverCrossingMatch, AWholeRaceToTheClockEndsInATieAndReplaysAlike) {
  Testing::SharedContent();
  ResultHost host;
  Match::Options options;
  options.host = &host;
  const Match::Record live = Match::PlayOffline(RiverCrossingStart(12, false), nullptr, options);
  ASSERT_TRUE(live.gameOver) << live.failure;
  ASSERT_EQ(host.result.m_ls_gameoverplayerdata_size(), 2);
  EXPECT_EQ(host.result.m_ls_gameoverplayerdata(0).m_game_result(), GameMain::Msg::ETie);
  EXPECT_EQ(host.result.m_ls_gameoverplayerdata(1).m_game_result(), GameMain::Msg::ETie);
  EXPECT_GE(live.turns, 90u + 5400u);
  ReplayData data;
  ASSERT_TRUE(data.ParseFromString(live.replayBytes));
  EXPECT_EQ(Match::PlayReplay(data).hashes, live.hashes);
  EXPECT_EQ(Match::PlayCatchUp(data, {30, 1}).hashes, live.hashes);
}

// Races of 100 seeds, with taps, ordinary holds and long holds: every replay and
// every catch-up pace gives the live race's hash after every turn. The races end by
// the game's own rules, mostly a frog out of lives well before the clock runs out.
TEST(RiverCrossingMatch, HundredSeededRacesReplayAndCatchUpHashForHash) {
  Testing::SharedContent();
  const std::vector<std::vector<int>> paces = {{1}, {3, 17, 1, 40}, {25, 2, 9}, {6000}};
  int gameOvers = 0;
  std::vector<uint64_t> finals;
  for (int seed = 1; seed <= 100; ++seed) {
    const int holdScale = seed % 3;  // 0: taps, 1: holds, 2: long holds
    const Match::Record live = Match::PlayOffline(RiverCrossingStart(seed * 7919), RiverCrossingScript(seed, holdScale));
    ASSERT_TRUE(live.loaded) << live.failure;
    ASSERT_TRUE(live.failure.empty()) << live.failure;
    gameOvers += live.gameOver;
    ASSERT_EQ(live.hashes.size(), live.turns + 1);
    ReplayData data;
    ASSERT_TRUE(data.ParseFromString(live.replayBytes));
    const Match::Record replay = Match::PlayReplay(data);
    EXPECT_EQ(replay.hashes, live.hashes) << "seed " << seed;
    const Match::Record caught = Match::PlayCatchUp(data, paces[static_cast<size_t>(seed) % paces.size()]);
    EXPECT_EQ(caught.hashes, live.hashes) << "seed " << seed;
    finals.push_back(live.hashes.back());
  }
  EXPECT_EQ(gameOvers, 100);
  std::sort(finals.begin(), finals.end());
  EXPECT_EQ(std::unique(finals.begin(), finals.end()), finals.end()) << "different seeds, different races";
}

}  // namespace
}  // namespace Corvane
