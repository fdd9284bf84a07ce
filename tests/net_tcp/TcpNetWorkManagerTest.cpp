#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "net/KcpNetWorkManager.h"
#include "net/NetWorkManagerComponent.h"
#include "platform/host/scene/SceneGraph.h"
#include "framework/ModuleRegistry.h"
#include "protocol/Messages.h"
#include "tests/net_tcp/LobbyClientFixture.h"
#include "tests/support/FakeClock.h"

namespace Corvane {
namespace {

using namespace GameMain::Msg;
using Testing::LobbyClient;
using Testing::Listener;
using Testing::WaitUntil;

MsgBase::Handle Received(uint32_t id, const google::protobuf::Message& body) {
  MsgBase::Handle msg = MsgBase::Create();
  EXPECT_TRUE(msg->CheckMsgHead(MsgBase::CreateMsgBaseBytes(id, body)));
  return msg;
}

TEST(NetWorkManagerBase, APingAnswerSetsTheDelayInWholeMilliseconds) {
  Testing::FakeClock clock{std::chrono::seconds(100)};
  TcpNetWorkManager manager(clock);
  manager.Init();
  constexpr int64_t now = 1'000'000'000;  // the clock's 100 s in ticks of 100 ns
  struct Case {
    int64_t sentAgo;  // ticks of 100 ns
    uint32_t delay;
  };
  for (const Case c : {Case{25'000, 2}, Case{9'999, 0}, Case{-50'000, 0}, Case{1'230'000, 123}}) {
    Ping_Msg ping;
    ping.set_time(now - c.sentAgo);
    auto msg = Received(100, ping);
    manager.EventMsgPool().FireEvent(100, msg.get(), nullptr);
    EXPECT_EQ(static_cast<uint32_t>(manager.GameDelay()), c.delay) << c.sentAgo;
  }
  manager.Shutdown();
}

class TcpNetWorkManagerTest : public ::testing::Test {
 protected:
  TestLobbyServer server{[] {
    TestLobbyServerSettings s;
    s.maxRunMs = 60000;
    return s;
  }()};
  Testing::FakeClock clock;
  LobbyClient client{server.Port(), clock};

  // Connected on both ends, so work given to the server reaches this client, and the
  // lobby's greeting (202) handled, so no case mistakes it for an answer.
  bool Connect() {
    greeted = false;
    if (!greetingHandled) {
      client.Manager.EventMsgPool().AddEvent(202, Listener([this](MsgBase*) { greeted = true; }));
      greetingHandled = true;
    }
    return client.Connect() && WaitUntil([&] { return server.OpenConnections() == 1; }) &&
           client.FramesUntil([&] { return greeted; });
  }
  bool greeted = false, greetingHandled = false;
};

TEST_F(TcpNetWorkManagerTest, LockMessagesShowTheBusyWindowUntilAnyMessageArrives) {
  ASSERT_TRUE(Connect());
  bool openInHandler = true;
  client.Manager.EventMsgPool().AddEvent(204, Listener([&](MsgBase*) { openInHandler = client.Busy->IsOpen(); }));

  ASSERT_TRUE(client.Manager.SendLockMsg(MsgBase::CreateMsgBase(203u, Get_GameVersion_Req())));
  EXPECT_TRUE(client.Busy->IsOpen());
  ASSERT_TRUE(client.FramesUntil([&] { return !client.Busy->IsOpen(); }));
  EXPECT_FALSE(openInHandler);  // closed before the handler ran
  EXPECT_EQ(client.Busy->Opened(), 1);

  // A lock message that cannot leave opens nothing; a check of the down link closes
  // a window that is open.
  client.Manager.DisConnect();
  EXPECT_FALSE(client.Manager.SendLockMsg(MsgBase::CreateMsgBase(203u, Get_GameVersion_Req())));
  EXPECT_EQ(client.Busy->Opened(), 1);
  client.Busy->Open();
  client.Manager.CheckPing(nullptr, nullptr);
  EXPECT_FALSE(client.Busy->IsOpen());
}

TEST_F(TcpNetWorkManagerTest, ASocketErrorReconnectsAfterFiveFramesAndPingsAfterTen) {
  ASSERT_TRUE(Connect());
  TcpPeer& peer = *client.Manager.TcpPeer();
  std::atomic<bool> error{false};
  peer.OnException.Add([&](const std::exception&) { error = true; });
  int connectingFrame = -1, pingFrame = -1;
  peer.OnConnecting.Add([&] { connectingFrame = client.FrameCount; });
  peer.OnSocketSend.Add([&](std::span<const uint8_t> frame) {
    if (frame.size() >= 4 && frame[0] == 100 && frame[1] == 0) pingFrame = client.FrameCount;
  });

  server.DropConnections();
  ASSERT_TRUE(WaitUntil([&] { return error.load(); }));
  EXPECT_EQ(peer.EPeerState(), EPeerState::EDisConnect);  // at once, on the worker

  const int errorFrame = client.FrameCount + 1;  // the next frame hands it over
  ASSERT_TRUE(client.FramesUntil([&] { return pingFrame > 0; }, 30));
  EXPECT_EQ(connectingFrame, errorFrame + 4);  // the fifth frame counting that one
  EXPECT_EQ(pingFrame, errorFrame + 9);
  EXPECT_TRUE(peer.IsConnected());
  EXPECT_TRUE(WaitUntil([&] { return server.Connections() == 2; }));
}

TEST_F(TcpNetWorkManagerTest, TheServersReconnectNoticeReconnectsFiveFramesLater) {
  ASSERT_TRUE(Connect());
  int connectingFrame = -1;
  client.Manager.TcpPeer()->OnConnecting.Add([&] { connectingFrame = client.FrameCount; });
  int noticeFrame = -1;
  client.Manager.EventMsgPool().AddEvent(101, Listener([&](MsgBase*) { noticeFrame = client.FrameCount; }));
  server.SendReConnect();
  ASSERT_TRUE(client.FramesUntil([&] { return connectingFrame > 0; }));
  // The manager runs before the trigger pass, so the notice's frame counts as the first.
  EXPECT_EQ(connectingFrame, noticeFrame + 4);
  ASSERT_TRUE(client.FramesUntil([&] { return server.Connections() == 2 && client.Manager.TcpPeer()->IsConnected(); }));
}

TEST_F(TcpNetWorkManagerTest, MessagesOfOneFrameFireInArrivalOrder) {
  ASSERT_TRUE(Connect());
  std::atomic<int> arrived{0};
  client.Manager.TcpPeer()->OnSocketReceive.Add([&](std::span<const uint8_t>) { ++arrived; });
  std::vector<uint32_t> fired;
  auto late = Listener([&](MsgBase* m) { fired.push_back(1000 + m->MsgHead().m_msgid); });
  client.Manager.EventMsgPool().AddEvent(103, Listener([&](MsgBase* m) {
    fired.push_back(m->MsgHead().m_msgid);
    client.Manager.EventMsgPool().AddEvent(709, late);  // registered mid-drain
  }));
  client.Manager.EventMsgPool().AddEvent(201, Listener([&](MsgBase* m) { fired.push_back(m->MsgHead().m_msgid); }));

  server.SendToAll(201, Login_Res());
  server.SendToAll(103, GetTime_Res());
  server.SendToAll(709, Get_GameInfo_Msg_Res());
  server.SendToAll(555, Login_Res());  // no handler: dropped
  ASSERT_TRUE(WaitUntil([&] { return arrived.load() == 4; }));
  client.Frame();
  EXPECT_EQ(fired, (std::vector<uint32_t>{201, 103, 1709}));
}

bool IsPing(std::span<const uint8_t> frame) { return frame.size() >= 4 && frame[0] == 100 && frame[1] == 0; }

// A lobby that accepts and then never sends: with pinging on, the link is dropped at
// the first check the silence limit after the first unanswered ping, and reconnected
// as after a socket error.
TEST(TcpNetWorkManager, ALobbyThatNeverAnswersIsDroppedAfterTheSilenceLimitAndReconnected) {
  struct Case {
    std::optional<std::chrono::milliseconds> limit;
    int downAtCheck;  // checks 5 s apart, the first sends the first ping
  };
  for (const Case c : {Case{std::nullopt, 4}, Case{std::chrono::seconds(7), 3}, Case{std::chrono::seconds(10), 3}}) {
    const std::string name = c.limit ? std::to_string(c.limit->count()) + " ms" : "default";
    Testing::LoopbackListener silent;
    Testing::FakeClock clock;
    LobbyClient client(silent.Port(), clock);
    if (c.limit) client.Manager.SilenceLimit(*c.limit);
    client.Manager.IsAutoPing(true);
    ASSERT_TRUE(client.Connect()) << name;
    ASSERT_GE(silent.Accept(), 0) << name;
    int pings = 0, connects = 0;
    client.Manager.TcpPeer()->OnSocketSend.Add([&](std::span<const uint8_t> f) { pings += IsPing(f) ? 1 : 0; });
    client.Manager.TcpPeer()->OnConnecting.Add([&] { ++connects; });

    int check = 1;
    for (; check <= 10 && client.Manager.TcpPeer()->IsConnected(); ++check, clock.Advance(std::chrono::seconds(5))) {
      client.Manager.CheckPing(nullptr, nullptr);
    }
    ASSERT_EQ(client.Manager.TcpPeer()->EPeerState(), EPeerState::EDisConnect) << name;
    EXPECT_EQ(check - 1, c.downAtCheck) << name;
    EXPECT_EQ(pings, c.downAtCheck - 1) << name;
    EXPECT_TRUE(client.FramesUntil([&] { return connects == 1; }, 30)) << name;
    EXPECT_GE(silent.Accept(), 0) << name;  // the new connection
  }
}

TEST_F(TcpNetWorkManagerTest, ALobbyThatAnswersItsPingsStaysConnected) {
  client.Manager.IsAutoPing(true);
  ASSERT_TRUE(Connect());
  int pings = 0, answers = 0;
  client.Manager.TcpPeer()->OnSocketSend.Add([&](std::span<const uint8_t> f) { pings += IsPing(f) ? 1 : 0; });
  client.Manager.EventMsgPool().AddEvent(100, Listener([&](MsgBase*) { ++answers; }));
  for (int check = 0; check < 12; ++check, clock.Advance(std::chrono::seconds(5))) {
    client.Manager.CheckPing(nullptr, nullptr);
    ASSERT_TRUE(client.FramesUntil([&] { return answers == pings; }, 1000)) << "check " << check;
    EXPECT_TRUE(client.Manager.TcpPeer()->IsConnected()) << "check " << check;
  }
  EXPECT_EQ(server.Connections(), 1);
}

TEST(TcpNetWorkManager, ADownLinkIsRetriedAtEveryCheckWhileAutoConnectIsOn) {
  int port = 0;
  {
    Testing::LoopbackListener closed;
    port = closed.Port();
  }
  LobbyClient client(port);
  int attempts = 0;
  int alerts = 0;
  client.Manager.TcpPeer()->OnConnecting.Add([&] { ++attempts; });
  client.Manager.Act_AlertNet() = [&] { ++alerts; };
  client.Manager.StartAutoConnect();
  EXPECT_EQ(attempts, 1);
  for (int i = 0; i < 16 * 30; ++i) client.Frame();  // 16 s of frames: checks at 5, 10, 15 s
  EXPECT_EQ(attempts, 4);
  EXPECT_EQ(alerts, 3);

  client.Manager.StopAutoConnect();
  for (int i = 0; i < 6 * 30; ++i) client.Frame();
  EXPECT_EQ(attempts, 4);
  EXPECT_EQ(alerts, 4);
}

TEST(KcpNetWorkManager, StartConnectAndDisConnectKeepTheFlagsAndAddress) {
  KcpNetWorkManager manager;
  manager.Init();
  EXPECT_THROW(manager.StartConnect("::1", 9, "a"), std::invalid_argument);
  EXPECT_FALSE(manager.IsAutoPing());

  manager.DisConnect();  // no channel: only flags and address
  EXPECT_EQ(manager.Ip(), "");
  manager.StartConnect("127.0.0.1", 9, "player");
  EXPECT_TRUE(manager.IsAutoPing());
  EXPECT_FALSE(manager.IsAutoConnect());
  EXPECT_EQ(manager.Ip(), "127.0.0.1");
  EXPECT_EQ(manager.Port(), 9);
  EXPECT_EQ(manager.Account(), "player");
  EXPECT_NE(manager.KcpPeer()->KChannel(), nullptr);
  manager.DisConnect();
  EXPECT_FALSE(manager.IsAutoPing());
  EXPECT_EQ(manager.Ip(), "");
  EXPECT_EQ(manager.Port(), 0);
  EXPECT_EQ(manager.KcpPeer()->KChannel(), nullptr);
  manager.CheckPing(nullptr, nullptr);  // no channel: nothing to send
  EXPECT_FALSE(manager.IsChannelConnected());
  manager.KcpSend(MsgBase::CreateMsgBase(501u, GetNextFrame_Req()));  // dropped without a channel
  manager.Shutdown();
  manager.Shutdown();
  EXPECT_FALSE(manager.IsChannelConnected());
}

TEST(NetWorkManagerComponent, ReachesBothModulesOfTheRegistry) {
  ModuleRegistry modules;
  ModuleRegistry::Scope scope(modules);
  auto* component = NetWorkManagerComponent::Instance();
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->TcpNetWorkManager(), modules.GetModule<TcpNetWorkManager>());
  EXPECT_EQ(component->KcpNetWorkManager(), modules.GetModule<KcpNetWorkManager>());
  KcpSendCommand sender;
  EXPECT_EQ(sender.KcpNetWorkManager(), component->KcpNetWorkManager());
  KcpSendCommand::SetPeerSource(nullptr);
  Host::SceneGraph::Current().Destroy(*component);  // it holds the modules dropped below
}

}  // namespace
}  // namespace Corvane
