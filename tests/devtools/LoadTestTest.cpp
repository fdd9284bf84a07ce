// The load-test clients: brief bounded runs against the loopback servers (figures
// printed, never timed), and the client rules that hold without a server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "protocol/Messages.h"
#include "tools/loadtest/LoadRun.h"
#include "tools/loadtest/PLogin.h"
#include "tools/loadtest/PPlay_One.h"
#include "tools/loadtest/PressureMainKcp.h"
#include "tools/loadtest/PressureWold.h"
#include "tools/testframeserver/TestFrameServerHost.h"
#include "tools/testlobbyserver/TestLobbyServer.h"

namespace Corvane::LoadTest {
namespace {

namespace Msg = GameMain::Msg;

// A frame of the given message, as the frame server sends it.
std::vector<uint8_t> Frame(NetMsgEnum id, const google::protobuf::Message& body) {
  return MsgBase::CreateMsgBaseBytes(id, body);
}

TEST(LoadRun, ABriefRunOfEachKindReachesTheServerAndReportsItsFigures) {
  // One load kind with its bound on the whole run (seconds) and the length of each client's own
  // game or session (gameSeconds).
  struct Case {
    LoadKind kind;
    double seconds;
    float gameSeconds;
  };
  // The KCP and login runs end when every client has ended; their bound only
  // stops a run that hangs. The ping run lasts its bound.
  for (const Case& c : {Case{LoadKind::Kcp, 120, 3.5f}, Case{LoadKind::Tcp, 3, 120}, Case{LoadKind::Login, 120, 4}}) {
    LoadOptions options;
    options.kind = c.kind;
    options.clients = 3;
    options.seconds = c.seconds;
    options.gameSeconds = c.gameSeconds;
    const LoadResult result = RunLoad(options);
    // Ends the whole test, so the kinds after a failed one do not run.
    ASSERT_TRUE(result.ran) << result.failure;
    std::fputs(result.report.c_str(), stdout);
    EXPECT_EQ(result.clients, 3u);
    // The ping run is cut off by its bound and is not required to have timed an echo.
    if (c.kind != LoadKind::Tcp) {
      EXPECT_GT(result.roundTrip.samples, 0u) << "pings echoed";
    }
    EXPECT_LE(result.roundTrip.p50, result.roundTrip.p99);
    EXPECT_LE(result.roundTrip.p99, result.roundTrip.max);
    EXPECT_GT(result.received, 0u);
    if (c.kind == LoadKind::Kcp) {
      EXPECT_EQ(result.inGame, 3u);
      EXPECT_EQ(result.gameOver, 3u) << "every client ends its game by itself";
      EXPECT_GT(result.frameLag.samples, 0u);
      EXPECT_GT(result.serverFrames, 0u);
    }
    if (c.kind == LoadKind::Login) {
      EXPECT_EQ(result.logins, 3u);
      EXPECT_EQ(result.matchRequests, 3u) << "one match request per client";
    }
  }
}

// Runs the clients without a server: tests hand them messages through KcpPeerReceive and move time
// on with Update, so phases change at known points.
class KcpClients : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before Start, so the port is in place when the service and clients come up.
    main.Ports = 9;  // nothing answers: the clients stay where the test puts them
    main.Start();
  }
  PressureMainKcp main;
};

TEST_F(KcpClients, StartingAgainShutsTheDroppedClientsAndAddingNumbersOn) {
  main.StartKcp();
  ASSERT_EQ(main.Clients(), 10u);
  // One tick brings the ten new channels into the service's count.
  main.Update(1.0f / 30);
  ASSERT_EQ(main.Service()->ChannelCount(), 10u);

  main.StartKcp();
  main.Update(1.0f / 30);  // the service lets removed channels go at the end of its tick
  EXPECT_EQ(main.Clients(), 10u);
  EXPECT_EQ(main.Service()->ChannelCount(), 10u) << "the first press's channels left the service";
  // Numbering begins at 1 again after a restart, so the client at index 0 has uid 1.
  for (uint32_t uid = 1; uid <= 10; ++uid) EXPECT_EQ(main.List()[uid - 1]->Uid(), uid);

  main.AddKcp();
  ASSERT_EQ(main.Clients(), 20u);
  // Adding keeps the first ten clients and numbers on from them: index 10 has uid 11.
  for (uint32_t i = 10; i < 20; ++i) EXPECT_EQ(main.List()[i]->Uid(), i + 1);
}

TEST_F(KcpClients, DisableShutsEveryClientBeforeTheServiceAndCanRunTwice) {
  main.StartKcp();
  main.Update(1.0f / 30);
  main.Disable();
  EXPECT_EQ(main.Service(), nullptr);
  for (const auto& c : main.List()) EXPECT_EQ(c->KcpPeer(), nullptr);
  main.Disable();
  main.Update(1.0f / 30);  // nothing left to drive
}

TEST_F(KcpClients, AClientInGamePingsEverySecondAndEndsOnceAfterItsGameTime) {
  // StartKcp makes as many clients as this says, so it has to be set first.
  main.Max_PKcp = 1;
  main.StartKcp();
  // Refers to a client held by the list, so it is good only until the list is replaced, as another
  // StartKcp would do.
  PKcp1& client = *main.List().front();
  client.KcpPeerReceive(Frame(NetMsgEnum::GameStart_Req, Msg::GameStart_Req()));
  ASSERT_EQ(client.m_EPKcpSt, EPKcpSt::EPInGame);
  ASSERT_FALSE(client.GamePlayer()->IsStop());

  int updates = 0;
  // The bound of 5000 lies well above the expected 3600 updates and stops a client that never ends
  // its game.
  while (client.m_EPKcpSt == EPKcpSt::EPInGame && updates < 5000) {
    client.Update(1.0f / 30);
    ++updates;
  }
  EXPECT_EQ(client.m_EPKcpSt, EPKcpSt::EPGameOver);
  // 120 seconds of game time at 30 updates a second make 3600; the margin of 3 takes up the
  // rounding of the summed steps.
  EXPECT_NEAR(updates, 3600, 3);
  // One ping a second gives about 119, as the one due at 120 seconds falls together with the game
  // over.
  EXPECT_NEAR(client.PingsSent(), 119u, 1u);
  // Three more seconds of updates, which would show a second game over or a recorder that starts
  // again.
  for (int i = 0; i < 90; ++i) client.Update(1.0f / 30);
  EXPECT_EQ(client.GameOvers(), 1u);
  EXPECT_TRUE(client.GamePlayer()->IsStop());
  EXPECT_FALSE(client.KcpPeer()->HasChannel()) << "the FIN went out with the game over";
}

TEST_F(KcpClients, AGameOverAfterTheServersCloseDoesNothingMore) {
  main.Max_PKcp = 1;
  main.StartKcp();
  PKcp1& client = *main.List().front();
  client.KcpPeerReceive(Frame(NetMsgEnum::GameStart_Req, Msg::GameStart_Req()));
  client.KcpPeerReceive(Frame(NetMsgEnum::GameOver_Res, Msg::GameOver_Res()));
  EXPECT_FALSE(client.KcpPeer()->HasChannel());
  EXPECT_TRUE(client.GamePlayer()->IsStop());
  EXPECT_EQ(client.m_EPKcpSt, EPKcpSt::EPInGame) << "the 411 leaves the phase";
  client.KcpPeerReceive(Frame(NetMsgEnum::GameOver_Res, Msg::GameOver_Res()));
  // Ending the game locally still moves the phase on, although the channel is already gone.
  client.GameOverAct();
  EXPECT_EQ(client.m_EPKcpSt, EPKcpSt::EPGameOver);
  // A start after the close does not reopen the match.
  client.KcpPeerReceive(Frame(NetMsgEnum::GameStart_Req, Msg::GameStart_Req()));
  EXPECT_TRUE(client.GamePlayer()->IsStop());
}

TEST_F(KcpClients, FramesFromTheServerGoIntoThePlayersRecorderInOrder) {
  main.Max_PKcp = 1;
  main.StartKcp();
  PKcp1& client = *main.List().front();
  client.KcpPeerReceive(Frame(NetMsgEnum::GameStart_Req, Msg::GameStart_Req()));
  Msg::GetNextFrame_Res res;
  // Frame ids 1 to 3 in one message, so the recorder's end frame must be 3 once it has taken them
  // in order.
  for (uint32_t id = 1; id <= 3; ++id) res.add_m_list_frame()->set_frame_id(id);
  client.KcpPeerReceive(Frame(NetMsgEnum::GetNextFrame_Res, res));
  EXPECT_EQ(client.GamePlayer()->PlayerRecoder()->End_FrameId(), 3u);
  client.Update(1.0f / 30);
  EXPECT_GT(client.GamePlayer()->FrameCount(), 0u);
}

TEST(PKcpPeerTest, ASendAfterShutdownIsRefusedAndASecondDisposeIsHarmless) {
  // Declared before the peer, which keeps a reference to it, so the service outlives the peer.
  KService service;
  PKcpPeer peer(service);
  Msg::Ping_Msg ping;
  EXPECT_FALSE(peer.Send(MsgBase::CreateMsgBase(NetMsgEnum::Ping_Msg, ping))) << "no channel yet";
  peer.Connect(IPEndPoint("127.0.0.1", 9));
  // Nobody listens on the port; true means that the peer took the message, not that it arrived.
  EXPECT_TRUE(peer.Send(MsgBase::CreateMsgBase(NetMsgEnum::Ping_Msg, ping)));
  peer.Dispose();
  EXPECT_FALSE(peer.Send(MsgBase::CreateMsgBase(NetMsgEnum::Ping_Msg, ping)));
  peer.Dispose();
  peer.Connect(IPEndPoint("127.0.0.1", 9));
  EXPECT_FALSE(peer.HasChannel()) << "a disposed peer connects nowhere";
  // Ticks the service once more after its peer is disposed, to show that nothing left behind
  // upsets it.
  service.Update();
}

TEST(TestMainMenuTest, TheMenuMakesNumberedAccountsThatConnectOnlyOnInit) {
  Lobby::TestMainMenu menu("127.0.0.1", "9", 3);
  menu.Start();
  ASSERT_EQ(menu.Clients().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(menu.Clients()[i]->Account(), "Test" + std::to_string(i));
    EXPECT_EQ(menu.Clients()[i]->Peer(), nullptr);
  }
  menu.Init();
  for (const auto& c : menu.Clients()) EXPECT_NE(c->Peer(), nullptr);
  menu.Quit();
}

TEST(PLoginTest, OneMatchRequestThreeSecondsInAndTheEndAfterTheSession) {
  LoadStats stats;
  Lobby::PLoginSettings settings;
  settings.gameSeconds = 10;
  Lobby::PLogin client("127.0.0.1", 9, "Test0", stats, settings);
  client.Init();
  float t = 0;
  // Stops at about 2.9 seconds, just before the request is due; the three updates after the check
  // carry the client past 3.
  while (t < 2.9f) {
    client.Update(0.1f);
    t += 0.1f;
  }
  EXPECT_EQ(client.MatchRequests(), 0u);
  for (int i = 0; i < 3; ++i) client.Update(0.1f);
  EXPECT_EQ(client.MatchRequests(), 1u);
  // Another 7.5 seconds bring the total to about 10.7, past the session of 10, so the client must
  // have reached its end state without a second request.
  for (int i = 0; i < 75; ++i) client.Update(0.1f);
  EXPECT_EQ(client.MatchRequests(), 1u);
  EXPECT_NE(dynamic_cast<Lobby::PGameOver_St*>(client.StateMachine()->CurrentState()), nullptr);
  client.Shut();
}

TEST(PLoginTest, AnEmptyAccountNeverLogsIn) {
  const auto has = [](const std::vector<uint32_t>& ids, NetMsgEnum id) {
    return std::find(ids.begin(), ids.end(), ToId(id)) != ids.end();
  };
  // The named account is the control: it shows that the lobby records a login when there is one,
  // which gives the missing login of the empty account its meaning.
  for (const std::string account : {"", "Test7"}) {
    TestLobbyServerSettings settings;
    settings.maxRunMs = 30000;
    TestLobbyServer lobby(settings);
    LoadStats stats;
    Lobby::PLogin client("127.0.0.1", lobby.Port(), account, stats);
    client.Init();
    // The lobby asks for the login (202) as soon as the link is up; the client answers
    // at once, and pings only after a second of its own time.
    for (int i = 0; i < 3000 && !has(lobby.ReceivedIds(), NetMsgEnum::Ping_Msg); ++i) {
      // Each round is 0.01 s for the client but at least 5 ms of real time, so the first ping is
      // due after about 100 rounds and the wait gives up after 3000.
      client.Update(0.01f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Waits just for the account that should log in; with the empty one this loop would run its
    // full 15 seconds or more for a message that must not come.
    if (!account.empty()) {
      for (int i = 0; i < 3000 && !has(lobby.ReceivedIds(), NetMsgEnum::Login_Req); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(has(lobby.ReceivedIds(), NetMsgEnum::Ping_Msg));
    EXPECT_EQ(has(lobby.ReceivedIds(), NetMsgEnum::Login_Req), !account.empty()) << "account '" << account << "'";
    client.Shut();
  }
}

TEST(PPlay_OneTest, ThePingsOfTheSinglePlayerComeBackOnTheMainThread) {
  TestFrameServerSettings settings;
  settings.maxRunMs = 30000;
  TestFrameServerHost server(settings);
  PPlay_One player;
  player.Init();
  int echoes = 0;
  // The handler counts in a plain int that the loop below also reads, so it has to run on this
  // thread, from Update. It is added before connecting so that no echo is missed.
  player.EventMsgPool().AddEvent(ToId(NetMsgEnum::Ping_Msg), [&echoes](MsgBase* msg, void*) {
    if (msg->Deserialize<Msg::Ping_Msg>()) ++echoes;
  });
  player.StartConnect("127.0.0.1", server.EndPoint().Port(), "Test0");
  for (int i = 0; i < 6000 && echoes == 0; ++i) {
    // Sends again every 50 rounds, about a quarter of a second, because a ping sent before the
    // link is up may bring no echo.
    if (i % 50 == 0) player.Ping_Msg_Send();
    player.Update(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GT(echoes, 0);
  player.DisConnect();
  player.Shut();
  // The second call checks that shutting an already shut player does no harm.
  player.Shut();
}

}  // namespace
}  // namespace Corvane::LoadTest
