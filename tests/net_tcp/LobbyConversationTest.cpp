// The client's lobby manager through a whole lobby conversation with the test
// lobby server, every frame of which the server writes in three parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "protocol/Messages.h"
#include "tests/net_tcp/LobbyClientFixture.h"
#include "tests/support/FakeClock.h"

namespace Corvane {
namespace {

using namespace GameMain::Msg;
using Testing::LobbyClient;
using Testing::Listener;

TEST(LobbyConversation, VersionLoginMatchingRoomSettlementAndReplayUpload) {
  TestLobbyServerSettings settings;
  settings.gameVersion = 3;
  settings.versionRequestsIgnored = 2;  // the answer comes late
  settings.frameServerIp = "127.0.0.1";
  settings.frameServerPort = "40123";
  settings.seed = 777;
  settings.splitFrames = true;
  TestLobbyServer server(settings);
  LobbyClient client(server.Port());
  auto& tcp = client.Manager;
  ASSERT_TRUE(client.Connect());
  // The client can see itself connected before the server has taken the connection in, so both
  // ends are awaited.
  ASSERT_TRUE(Testing::WaitUntil([&] { return server.OpenConnections() == 1; }));

  // Version check: one lock request per frame until the answer is there.
  int32_t serverVersion = -1;
  tcp.EventMsgPool().AddEvent(204, Listener([&](MsgBase* m) {
    if (auto res = m->Deserialize<Get_GameVersion_Res>()) serverVersion = res->m_game_version();
  }));
  int requests = 0;
  // Each pass sends one request and gives it up to 20 frames. A time-out is no failure, it only
  // leads to the next request. With two requests ignored, the third is the first that can be
  // answered, hence the lower bound of 3 below. The sends must succeed even while earlier ones are
  // unanswered.
  while (serverVersion < 0 && requests < 1000) {
    ASSERT_TRUE(tcp.SendLockMsg(MsgBase::CreateMsgBase(203u, Get_GameVersion_Req())));
    ++requests;
    client.FramesUntil([&] { return serverVersion >= 0; }, 20);
  }
  EXPECT_EQ(serverVersion, 3);
  EXPECT_GE(requests, 3);
  // Several lock sends against fewer answers must not leave the busy window open.
  EXPECT_FALSE(client.Busy->IsOpen());

  // Ping: the server echoes the client's Time.
  int pings = 0;
  tcp.EventMsgPool().AddEvent(100, Listener([&](MsgBase*) { ++pings; }));
  tcp.Ping_Msg_Send();
  ASSERT_TRUE(client.FramesUntil([&] { return pings == 1; }));

  // Login.
  std::optional<int32_t> loginResult;
  tcp.EventMsgPool().AddEvent(201, Listener([&](MsgBase* m) { loginResult = m->Deserialize<Login_Res>()->m_result(); }));
  Login_Req login;
  login.set_m_account("device-1");
  login.set_m_game_version(3);
  ASSERT_TRUE(tcp.SendLockMsg(MsgBase::CreateMsgBase(200u, login)));
  ASSERT_TRUE(client.FramesUntil([&] { return loginResult.has_value(); }));
  EXPECT_EQ(*loginResult, 1);

  // Matching, its confirmation answered at once, then the room.
  std::optional<int32_t> matchingResult;
  std::optional<CreateRoom_Req> room;
  tcp.EventMsgPool().AddEvent(301, Listener([&](MsgBase* m) { matchingResult = m->Deserialize<EnterMatching_Res>()->m_result(); }));
  // This handler answers from inside the dispatch of 304, so the manager has to accept a send
  // while it is delivering a message. The handlers for 301, 304 and 400 are added before the
  // request goes out, so none of the replies can arrive unheard.
  tcp.EventMsgPool().AddEvent(304, Listener([&](MsgBase* m) {
    EXPECT_EQ(m->Deserialize<ConfirmMatching_Req>()->m_uid(), 42u);
    ConfirmMatching_Res yes;
    yes.set_m_result(1);
    yes.set_m_matching_type(2);
    EXPECT_TRUE(tcp.SendReplyMsg(MsgBase::CreateMsgBase(305u, yes)));
  }));
  // The message is copied out, since its fields are read long after the handler has returned.
  tcp.EventMsgPool().AddEvent(400, Listener([&](MsgBase* m) { room = *m->Deserialize<CreateRoom_Req>(); }));
  EnterMatching_Req enter;
  enter.set_m_uid(42);
  enter.set_m_game_type(2);
  ASSERT_TRUE(tcp.SendLockMsg(MsgBase::CreateMsgBase(300u, enter)));
  ASSERT_TRUE(client.FramesUntil([&] { return room.has_value(); }));
  // An empty optional is unequal to 1, so this also checks that the matching answer came no later
  // than the room.
  EXPECT_EQ(matchingResult, 1);
  EXPECT_EQ(room->m_ip(), "127.0.0.1");
  EXPECT_EQ(room->m_port(), "40123");
  EXPECT_EQ(room->m_startgame_data().m_seed(), 777);
  EXPECT_EQ(room->m_startgame_data().m_matching_type(), 2);

  // Settlement from the server, answered.
  bool settled = false;
  tcp.EventMsgPool().AddEvent(306, Listener([&](MsgBase* m) {
    EXPECT_EQ(m->Deserialize<MakeSettlement_Req>()->m_gold(), 50);
    MakeSettlement_Res ok;
    ok.set_m_result(1);
    // settled takes the result of the send, so the wait below ends only once the reply was
    // accepted for sending. Its arrival at the server is checked further down.
    settled = tcp.SendReplyMsg(MsgBase::CreateMsgBase(307u, ok));
  }));
  server.SendSettlement(1, 50, 3);
  ASSERT_TRUE(client.FramesUntil([&] { return settled; }));

  // Replay upload as a lock message; the server keeps it.
  std::optional<int32_t> uploadResult;
  tcp.EventMsgPool().AddEvent(309, Listener([&](MsgBase* m) { uploadResult = m->Deserialize<SendReplayData_Res>()->m_result(); }));
  SendReplayData_Req upload;
  upload.set_m_replaydatatype(1);
  upload.mutable_m_replaydata()->set_end_frameid(5400);
  *upload.mutable_m_replaydata()->mutable_m_startgame_data() = room->m_startgame_data();
  // Frame ids run 3, 6, 9 up to 900. The server's copy is checked for their number, 300.
  for (uint32_t id = 1; id <= 300; ++id) upload.mutable_m_replaydata()->add_list_frame()->set_frame_id(id * 3);
  ASSERT_TRUE(tcp.SendLockMsg(MsgBase::CreateMsgBase(308u, upload)));
  // No frame runs between the send and this check, so it sees the window as the send left it.
  // After the answer it must be closed again.
  EXPECT_TRUE(client.Busy->IsOpen());
  ASSERT_TRUE(client.FramesUntil([&] { return uploadResult.has_value(); }));
  EXPECT_EQ(*uploadResult, 1);
  EXPECT_FALSE(client.Busy->IsOpen());

  // The client knows only that it sent the settlement reply; this waits until the server has
  // recorded it.
  ASSERT_TRUE(client.FramesUntil([&] { return server.Settlements().size() == 1; }));
  const auto replays = server.Replays();
  ASSERT_EQ(replays.size(), 1u);
  EXPECT_EQ(replays[0].m_replaydata().end_frameid(), 5400u);
  EXPECT_EQ(replays[0].m_replaydata().list_frame_size(), 300);
  EXPECT_EQ(replays[0].m_replaydata().m_startgame_data().m_seed(), 777);
  // Still one connection: the whole conversation ran without a reconnect.
  EXPECT_EQ(server.Connections(), 1);
}

TEST(LobbyConversation, TheServerStopsByItself) {
  Testing::FakeClock clock;
  TestLobbyServerSettings settings;
  settings.maxRunMs = 50;
  // Only the server gets the fake clock. The client keeps the steady default, so advancing the
  // time does not touch its pings or time-outs.
  TestLobbyServer server(settings, clock);
  // Once a client is open on the server its run has begun.
  Testing::LobbyClient client(server.Port());
  ASSERT_TRUE(client.Connect());
  ASSERT_TRUE(Testing::WaitUntil([&] { return server.OpenConnections() == 1; }));
  clock.Advance(std::chrono::milliseconds(49));
  // The pause is real time, because the server runs on its own and needs a chance to look at the
  // clock standing at 49 ms. Without it the check below could pass before the server had looked.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // turns a millisecond short of the end
  EXPECT_FALSE(server.IsStopped());
  clock.Advance(std::chrono::milliseconds(1));
  EXPECT_TRUE(Testing::WaitUntil([&] { return server.IsStopped(); }));
}

// Two players of one room: the logins are given the human seats in turn (and the
// first again after the last), and the room message waits until both confirmed.
TEST(LobbyConversation, LoginsTakeTheHumanSeatsInTurnAndTheRoomWaitsForBothConfirmations) {
  TestLobbyServerSettings settings;
  // Seats 1001 and 1002 are human, and 7 between them is the AI seat, which no login may be given.
  settings.roomPlayers = {{1001, false, 0, 1}, {7, true, 1, 2}, {1002, false, 1, 3}};
  settings.clientsPerRoom = 2;
  TestLobbyServer server(settings);

  // One client with what it has been told so far. The handlers hold this, so a Player must stay
  // where it was constructed and not be copied or moved. They are added before connecting, and 304
  // is confirmed without the test's help whenever this player's frames run.
  struct Player {
    explicit Player(int port) : client(port) {
      auto& pool = client.Manager.EventMsgPool();
      pool.AddEvent(201, Listener([this](MsgBase* m) { seat = m->Deserialize<Login_Res>()->m_userdata_msg().id(); }));
      pool.AddEvent(304, Listener([this](MsgBase*) {
        ConfirmMatching_Res yes;
        yes.set_m_result(1);
        client.Manager.SendReplyMsg(MsgBase::CreateMsgBase(305u, yes));
      }));
      pool.AddEvent(400, Listener([this](MsgBase* m) { room = *m->Deserialize<CreateRoom_Req>(); }));
    }
    bool LogIn() {
      return client.Connect() && client.Manager.SendLockMsg(MsgBase::CreateMsgBase(200u, Login_Req())) &&
             client.FramesUntil([this] { return seat.has_value(); });
    }
    bool Match() {
      EnterMatching_Req enter;
      // Needs a successful LogIn first, as seat is empty until then.
      enter.set_m_uid(*seat);
      return client.Manager.SendLockMsg(MsgBase::CreateMsgBase(300u, enter));
    }
    LobbyClient client;
    std::optional<uint32_t> seat;
    std::optional<CreateRoom_Req> room;
  };
  // Three logins for two human seats: the third wraps round to 1001. That player never asks for a
  // match, so it adds no confirmation.
  Player a(server.Port()), b(server.Port()), late(server.Port());
  ASSERT_TRUE(a.LogIn());
  ASSERT_TRUE(b.LogIn());
  ASSERT_TRUE(late.LogIn());
  EXPECT_EQ(a.seat, 1001u);
  EXPECT_EQ(b.seat, 1002u);
  EXPECT_EQ(late.seat, 1001u);

  // Counted from what the server has received, because a reply sent by a client may still be on
  // its way.
  auto confirmations = [&] {
    const auto ids = server.ReceivedIds();
    return std::count(ids.begin(), ids.end(), 305u);
  };
  ASSERT_TRUE(a.Match());
  ASSERT_TRUE(a.client.FramesUntil([&] { return confirmations() == 1; }));
  // The result is ignored on purpose: running out of the 100 frames is the expected outcome, and
  // the next line checks it.
  a.client.FramesUntil([&] { return a.room.has_value(); }, 100);
  EXPECT_FALSE(a.room.has_value()) << "the room came before the second player confirmed";

  ASSERT_TRUE(b.Match());
  // Only b's frames run here. The room message for a is handled once a's own frames run, on the
  // next line.
  ASSERT_TRUE(b.client.FramesUntil([&] { return b.room.has_value(); }));
  ASSERT_TRUE(a.client.FramesUntil([&] { return a.room.has_value(); }));
  for (auto [player, self] : {std::pair{&a, 1001u}, std::pair{&b, 1002u}}) {
    const StartGame_Data& start = player->room->m_startgame_data();
    ASSERT_EQ(start.m_ls_gameplayerdata_size(), 3);
    for (const auto& p : start.m_ls_gameplayerdata()) {
      // The type depends on who is looking: seat 1001 is Main_Player to a but Other_Player to b,
      // while seat 7 is AI_Player to both.
      const auto expected = p.id() == 7u     ? GamePlayerData::AI_Player
                            : p.id() == self ? GamePlayerData::Main_Player
                                             : GamePlayerData::Other_Player;
      EXPECT_EQ(p.m_type(), expected) << "seat " << p.id() << " as client " << self << " sees it";
    }
  }
}

}  // namespace
}  // namespace Corvane
