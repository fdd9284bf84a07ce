// The test frame server's room and frame rules on a fake clock, with two players
// speaking through client-mode services.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "net/KService.h"
#include "net/KcpDatagram.h"
#include "protocol/MsgBase.h"
#include "protocol/proto/lockstep.pb.h"
#include "protocol/proto/room.pb.h"
#include "tests/support/FakeClock.h"
#include "tools/testframeserver/TestFrameServer.h"

namespace Corvane {
namespace {

struct Inbox {
  // Ids are kept in arrival order, 502 included, so the tests can compare the whole sequence a
  // player has received.
  std::vector<std::uint32_t> ids;
  std::vector<GameMain::Msg::Frame> frames;  // from every 502
};

class TestFrameServerRules : public ::testing::Test {
 protected:
  TestFrameServerRules() : server(Settings(), clock), client(clock) {
    for (int i = 0; i < 2; ++i) {
      players.push_back(client.ConnectChannel(server.EndPoint()));
      players.back()->Kcp_Rv_Act = [this, i](KChannel&, std::vector<char>&& m) {
        const std::uint32_t id = KcpDatagram::ReadId(m.data());
        inbox[i].ids.push_back(id);
        if (id == 502) {
          GameMain::Msg::GetNextFrame_Res res;
          // The protobuf body starts 8 bytes into the message, and the id is read from the bytes
          // before it. A failed ASSERT here leaves only this handler, not the test that is
          // running.
          ASSERT_TRUE(res.ParseFromArray(m.data() + 8, static_cast<int>(m.size()) - 8));
          for (const auto& f : res.m_list_frame()) inbox[i].frames.push_back(f);
        }
      };
    }
  }

  static TestFrameServerSettings Settings() {
    TestFrameServerSettings s;
    s.players = 2;
    return s;
  }

  void Send(int player, NetMsgEnum id, const google::protobuf::Message& body) {
    auto bytes = MsgBase::CreateMsgBaseBytes(id, body);
    players[player]->KcpSend(reinterpret_cast<const char*>(bytes.data()), 0, static_cast<int>(bytes.size()));
  }

  // Time moves in steps of 1 ms with an update of both sides after each, so a deadline is noticed
  // within a millisecond instead of being jumped over.
  void Run(int ms) {
    for (int i = 0; i < ms; ++i) {
      clock.Advance(std::chrono::milliseconds(1));
      client.Update();
      server.Update();
    }
  }

  void Ready(int player) {
    GameMain::Msg::GameReady_Req req;
    req.set_m_percent(100);
    Send(player, NetMsgEnum::GameReady_Req, req);
  }

  // Must stay declared above server and client: members are initialised in declaration order and
  // both constructors take the clock.
  Testing::FakeClock clock{std::chrono::milliseconds(1000)};
  TestFrameServer server;
  KService client;
  std::vector<std::shared_ptr<KChannel>> players;
  std::map<int, Inbox> inbox;
};

TEST_F(TestFrameServerRules, StartsWhenEveryPlayerIsReadyAndClosesThirtyFramesASecond) {
  Ready(0);
  Run(100);
  EXPECT_EQ(inbox[0].ids, std::vector<std::uint32_t>{407});
  EXPECT_FALSE(server.IsStarted());

  Ready(1);
  // Stepping by 1 ms stops the loop right at the start of the game. The frame times below are
  // counted from here, so a coarser step would shift them.
  for (int i = 0; i < 200 && !server.IsStarted(); ++i) Run(1);
  ASSERT_TRUE(server.IsStarted());
  Run(20);
  EXPECT_EQ(inbox[0].ids, (std::vector<std::uint32_t>{407, 408}));
  EXPECT_EQ(inbox[1].ids, (std::vector<std::uint32_t>{407, 408}));

  // Frame n closes n/30 s after the start, taking the commands received until then.
  GameMain::Msg::Command_Msg cmd;
  cmd.mutable_m_cmd()->set_command_sender(2);
  cmd.mutable_m_cmd()->set_f_x(1.5f);
  Send(1, NetMsgEnum::Command_Msg, cmd);
  // 20 + 13 = 33 ms have passed. Frame 1 is due at 1000/30 = 33.3 ms, so it is still open here and
  // closes in the next step, at 34 ms.
  Run(13);  // 33 ms after the start
  EXPECT_EQ(server.ClosedFrames(), 0u);
  Run(1);
  EXPECT_EQ(server.ClosedFrames(), 1u);
  Run(966);  // 1000 ms
  EXPECT_EQ(server.ClosedFrames(), 30u);
  EXPECT_EQ(server.CommandsReceived(), 1u);

  GameMain::Msg::GetNextFrame_Req req;
  // The request names the last frame the player already has, so the answer begins at 11. With 30
  // frames closed, that makes at least 20.
  req.set_m_curframeid(10);
  Send(0, NetMsgEnum::GetNextFrame_Req, req);
  Run(10);
  ASSERT_GE(inbox[0].frames.size(), 20u);
  for (std::size_t i = 0; i < inbox[0].frames.size(); ++i) {
    EXPECT_EQ(inbox[0].frames[i].frame_id(), 11u + i);
    // The command arrived before frame 1 closed, so frames from 11 on must be empty.
    EXPECT_EQ(inbox[0].frames[i].commands_size(), 0);
  }
  // With 0 the player has nothing yet and gets the history from frame 1, which holds the command.
  req.set_m_curframeid(0);
  Send(1, NetMsgEnum::GetNextFrame_Req, req);
  Run(10);
  ASSERT_GE(inbox[1].frames.size(), 30u);
  EXPECT_EQ(inbox[1].frames.front().frame_id(), 1u);
  ASSERT_EQ(inbox[1].frames.front().commands_size(), 1);
  EXPECT_EQ(inbox[1].frames.front().commands(0).command_sender(), 2);
  EXPECT_EQ(inbox[1].frames.front().commands(0).f_x(), 1.5f);

  Send(0, NetMsgEnum::GameOver_Req, GameMain::Msg::GameOver_Req());
  Run(50);
  EXPECT_TRUE(server.IsGameOver());
  EXPECT_EQ(inbox[0].ids.back(), 411u);
  const auto closed = server.ClosedFrames();
  // While the game ran, 500 ms would have closed about 15 more frames.
  Run(500);
  EXPECT_EQ(server.ClosedFrames(), closed);  // no frames after the game is over
}

}  // namespace
}  // namespace Corvane
