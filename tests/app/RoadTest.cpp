// The client's road as `make run` plays it: the logo scene, the start-up chain with
// its packaged files, bundles, tables and lobby connection, then one match against
// the computer through the game procedure: offline, and online through the login
// (version check, signed package download) and the sample hot-fix module on the
// loopback test lobby, package server and frame server, to a result. The lockstep tests' world stands in for
// a game, registered the way a game registers its world.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/lockstep/support/TestMatch.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/TempFolder.h"
#include "tools/client/ClientGames.h"
#include "tools/client/ClientRoad.h"

namespace Corvane::Client {
namespace {

std::vector<GameRegistration> TestGames() {
  return {{"test", [] { Testing::RegisterTestWorld(); }, [](int seed) { return Testing::TestMatchStart(seed); }}};
}

ClientResult Road(bool offline) {
  Testing::ProcessReset reset;
  ClientOptions options;
  options.game = "test";
  options.offline = offline;
  options.seed = 7;
  options.maxSeconds = 60;
  return RunClient(options, TestGames(), stdout);
}

TEST(ClientRoad, OfflineMatchPlaysThroughTheShellToItsResult) {
  const ClientResult r = Road(true);
  EXPECT_TRUE(r.finished) << r.failure;
  EXPECT_TRUE(r.gameOver);
  EXPECT_GT(r.turns, 0u);
  EXPECT_FALSE(r.replayUploaded);
  const std::vector<std::string> expected = {"Procedure_Setting", "Procedure_Login", "Procedure_Main",
                                             "Procedure_Game", "Procedure_Main"};
  EXPECT_EQ(r.procedures, expected);
}

TEST(ClientRoad, OnlineMatchOnLoopbackReportsTheGameOverAndUploadsTheReplay) {
  const ClientResult r = Road(false);
  EXPECT_TRUE(r.finished) << r.failure;
  EXPECT_TRUE(r.gameOver);
  EXPECT_GT(r.turns, 0u);
  EXPECT_TRUE(r.replayUploaded);
  EXPECT_EQ(r.replaysAtLobby, 1);
  // Matching, its confirmation and the replay reached the lobby in this order.
  std::vector<uint32_t> road;
  for (uint32_t id : r.lobbyIds)
    if (id == 300 || id == 305 || id == 308) road.push_back(id);
  EXPECT_EQ(road, (std::vector<uint32_t>{300, 305, 308}));
}

// The same match played twice on the real road: the same turns, result, start data
// and frames. The end frame is the last one the frame server had closed when the
// recording stopped, which depends on the pace of the two processes, not on the match.
TEST(ClientRoad, TwoRunsOfTheSameOnlineMatchStoreEqualReplays) {
  const ClientResult first = Road(false);
  const ClientResult second = Road(false);
  ASSERT_TRUE(first.finished) << first.failure;
  ASSERT_TRUE(second.finished) << second.failure;
  ASSERT_EQ(first.replays.size(), 1u);
  ASSERT_EQ(second.replays.size(), 1u);
  EXPECT_EQ(first.turns, second.turns);
  EXPECT_EQ(first.result.SerializeAsString(), second.result.SerializeAsString());
  ReplayData a, b;
  ASSERT_TRUE(a.ParseFromString(first.replays[0]));
  ASSERT_TRUE(b.ParseFromString(second.replays[0]));
  EXPECT_GE(a.end_frameid(), first.turns);
  EXPECT_EQ(a.m_startgame_data().SerializeAsString(), b.m_startgame_data().SerializeAsString());
  ASSERT_EQ(a.list_frame_size(), b.list_frame_size());
  for (int i = 0; i < a.list_frame_size(); ++i)
    EXPECT_EQ(a.list_frame(i).SerializeAsString(), b.list_frame(i).SerializeAsString()) << "frame " << i;
}

// The package's module changed after signing: the download refuses the file, the
// hot-fix module never runs and the client stays at the login screen.
TEST(ClientRoad, ATamperedModuleIsRefusedAndTheClientStaysAtTheLogin) {
  Testing::TempFolder folder;
  const std::filesystem::path package = folder.Path() / "Android";
  std::filesystem::copy(BinaryDir() + "/data/package/Android", package);
  {
    std::ofstream dll(package / "HotFix.dll", std::ios::app);
    dll << "\nHotFix.HotFixMain.Init = function() end\n";
  }
  Testing::ProcessReset reset;
  ClientOptions options;
  options.game = "test";
  options.seed = 7;
  options.maxSeconds = 30;
  options.packageFolder = package.string();
  const ClientResult r = RunClient(options, TestGames(), stdout);
  EXPECT_FALSE(r.finished);
  EXPECT_NE(r.failure.find("login"), std::string::npos) << r.failure;
  ASSERT_FALSE(r.procedures.empty());
  EXPECT_EQ(r.procedures.back(), "Procedure_Login");
  for (uint32_t id : r.lobbyIds) EXPECT_NE(id, 300u) << "matching started without the module";
}

TEST(ClientRoad, AGameNobodyRegisteredIsRefused) {
  Testing::ProcessReset reset;
  ClientOptions options;
  options.game = "nosuchgame";
  const ClientResult r = RunClient(options, TestGames(), stdout);
  EXPECT_FALSE(r.finished);
  EXPECT_NE(r.failure.find("nosuchgame"), std::string::npos);
}

}  // namespace
}  // namespace Corvane::Client

namespace Corvane::Client {
namespace {

// Every game the client registers, offline and online on loopback, to a result.
struct GameRoad {
  std::string game;
  bool offline;
};

std::vector<GameRoad> GameRoads() {
  std::vector<GameRoad> roads;
  for (const auto& g : ClientGames()) {
    roads.push_back({g.name, true});
    roads.push_back({g.name, false});
  }
  return roads;
}

class EveryGame : public ::testing::TestWithParam<GameRoad> {};

TEST_P(EveryGame, PlaysAWholeMatchThroughTheShell) {
  Testing::ProcessReset reset;
  ClientOptions options;
  options.game = GetParam().game;
  options.offline = GetParam().offline;
  options.maxSeconds = 120;
  const ClientResult r = RunClient(options, ClientGames(), stdout);
  EXPECT_TRUE(r.finished) << r.failure;
  EXPECT_TRUE(r.gameOver);
  EXPECT_EQ(r.replayUploaded, !GetParam().offline);
}

INSTANTIATE_TEST_SUITE_P(ClientGames, EveryGame, ::testing::ValuesIn(GameRoads()),
                         [](const ::testing::TestParamInfo<GameRoad>& info) {
                           return info.param.game + (info.param.offline ? "_offline" : "_online");
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryGame);

}  // namespace
}  // namespace Corvane::Client
