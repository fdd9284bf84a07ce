// An online match loop end to end: the peer against the loopback frame server, with
// and without a lossy, reordering link between them.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "net/KcpPeer.h"
#include "protocol/MessagePool.h"
#include "protocol/MsgBase.h"
#include "protocol/MsgMap.h"
#include "protocol/proto/common.pb.h"
#include "protocol/proto/lockstep.pb.h"
#include "protocol/proto/room.pb.h"
#include "tools/testframeserver/TestFrameServerHost.h"

namespace Corvane {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// The parameter is the link's fault settings, so the whole match is played once for each entry of
// the Links suite below.
class FrameServerLoopTest : public ::testing::TestWithParam<FaultSettings> {};

TEST_P(FrameServerLoopTest, ReadinessStartFramesPingsAndGameOver) {
  MsgMap::Instance().init();
  TestFrameServerSettings settings;
  // Longer than the 40 s deadline of the loop, so a stalled match ends in the expectations below
  // and not by the server's own run limit.
  settings.maxRunMs = 60000;
  settings.faults = GetParam();
  TestFrameServerHost host(settings);

  // The receive callback captures these by reference, so they are declared before the peer and
  // outlive it.
  bool ready = false, started = false, over = false;
  int pings = 0;
  std::uint32_t lastFrame = 0;
  bool gap = false;
  std::vector<float> commandsInFrames;

  KcpPeer peer;
  peer.Act_Receive = [&](MsgBase& msg) {
    switch (msg.MsgHead().m_msgid) {
      case 407:
        ready = true;
        break;
      case 408: {
        started = true;
        GameMain::Msg::GameStart_Res res;
        res.set_m_result(1);
        peer.KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::GameStart_Res, res));
        break;
      }
      case 502: {
        // A failed ASSERT inside the lambda leaves only the lambda: the failure is recorded, but
        // the match loop goes on.
        ASSERT_NE(msg.MsgBody(), nullptr);  // parsed on the worker
        auto res = msg.Deserialize<GameMain::Msg::GetNextFrame_Res>();
        ASSERT_TRUE(res);
        for (const auto& frame : res->m_list_frame()) {
          // Requests repeat the last id until a newer frame arrives, so answers can overlap. With
          // lastFrame at 7, an answer holding 6, 7 and 8 adds only 8; one that starts at 9 sets
          // gap.
          if (frame.frame_id() <= lastFrame) continue;  // an answer to an older request
          if (frame.frame_id() != lastFrame + 1) gap = true;
          lastFrame = frame.frame_id();
          for (const auto& cmd : frame.commands()) commandsInFrames.push_back(cmd.f_x());
        }
        break;
      }
      case 100:
        ASSERT_NE(msg.MsgBody(), nullptr);
        ++pings;
        break;
      case 411:
        over = true;
        break;
      default:
        break;
    }
  };
  peer.Init();
  peer.Connect(host.EndPoint());
  // Sent straight after Connect, without waiting for the link to come up.
  GameMain::Msg::GameReady_Req readyReq;
  readyReq.set_m_percent(100);
  peer.KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::GameReady_Req, readyReq));

  int commandsSent = 0;
  auto nextTurn = steady_clock::now();
  auto nextPing = steady_clock::now();
  const auto deadline = steady_clock::now() + 40s;
  bool overSent = false;
  while (!over && steady_clock::now() < deadline) {
    peer.UpdateRecvMainThread();
    const auto now = steady_clock::now();
    if (now >= nextPing) {
      // Counted from now and not from the previous due time, so a late pass is not followed by a
      // burst of pings. The turn timer below works the same way.
      nextPing = now + 200ms;
      auto ping = MessagePool::Instance().Fetch<GameMain::Msg::Ping_Msg>();
      ping->set_time(duration_cast<milliseconds>(now.time_since_epoch()).count());
      peer.KcpSend(MsgBase::CreateMsgBase_NoAlloc(NetMsgEnum::Ping_Msg, std::move(ping)));
    }
    // Commands and frame requests wait for message 408, while pings start with the first pass.
    if (started && now >= nextTurn) {
      nextTurn = now + 33ms;
      auto cmd = MessagePool::Instance().Fetch<GameMain::Msg::Command_Msg>();
      cmd->mutable_m_cmd()->set_command_type(102);
      cmd->mutable_m_cmd()->set_command_sender(1);
      // The payload is the running number of the command, 0, 1, 2 and so on, which is what the
      // order check at the end relies on.
      cmd->mutable_m_cmd()->set_f_x(static_cast<float>(commandsSent++));
      peer.KcpSend(MsgBase::CreateMsgBase_NoAlloc(NetMsgEnum::Command_Msg, std::move(cmd)));
      auto req = MessagePool::Instance().Fetch<GameMain::Msg::GetNextFrame_Req>();
      req->set_m_curframeid(lastFrame);
      peer.KcpSend(MsgBase::CreateMsgBase_NoAlloc(NetMsgEnum::GetNextFrame_Req, std::move(req)));
    }
    // lastFrame stays at 45 or more from here on, so the flag keeps the request from being sent on
    // each pass. Turns continue until message 411 arrives.
    if (lastFrame >= 45 && !overSent) {
      overSent = true;
      peer.KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::GameOver_Req, GameMain::Msg::GameOver_Req()));
    }
    std::this_thread::sleep_for(1ms);
  }

  EXPECT_TRUE(ready);
  EXPECT_TRUE(started);
  EXPECT_TRUE(over);
  EXPECT_FALSE(gap);
  EXPECT_GE(lastFrame, 45u);
  EXPECT_GT(pings, 0);
  // Commands reach frames once each, in the order they were sent.
  ASSERT_FALSE(commandsInFrames.empty());
  // A lost command would show as 0, 1, 3 and fail at index 2, a repeated one as 0, 1, 1. Commands
  // sent too late to reach a frame are not missed here, as only the received ones are counted.
  for (std::size_t i = 0; i < commandsInFrames.size(); ++i) EXPECT_EQ(commandsInFrames[i], static_cast<float>(i));
  EXPECT_TRUE(host.Inspect([](const TestFrameServer& s) { return s.IsGameOver(); }));
  peer.Dispose();
}

// The first link has its first three fault values at zero; the second is the lossy, reordering
// one.
INSTANTIATE_TEST_SUITE_P(Links, FrameServerLoopTest,
                         ::testing::Values(FaultSettings{0, 0, 0, false, 1}, FaultSettings{0.2, 5, 0.2, false, 4}));

TEST(TestFrameServerTest, StopsByItselfAfterItsRunTime) {
  TestFrameServerSettings settings;
  settings.maxRunMs = 50;
  TestFrameServerHost host(settings);
  // Allows at least 5 s for a 50 ms run, so a slow machine does not fail the test, and leaves as
  // soon as the host has stopped.
  for (int i = 0; i < 5000 && !host.IsStopped(); ++i) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(host.IsStopped());
  EXPECT_EQ(host.EndPoint().Address(), "127.0.0.1");
}

}  // namespace
}  // namespace Corvane
