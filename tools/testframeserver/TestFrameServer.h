#pragma once
// A loopback frame server for tests: it accepts channels in the server mode of the
// KCP service, answers the login (205 -> 206, the uid being the channel's place in
// order of arrival) and readiness (406 -> 407), starts the match with 408 once every
// expected player is ready, closes frames from 1 at 30 per second from the commands
// received (500), answers each frame request (501) with the frames after the given
// id (502), echoes pings (100) and answers the game-over report (410 -> 411).
// One thread drives it through Update.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/MonotonicClock.h"
#include "net/KService.h"
#include "protocol/NetMsgEnum.h"
#include "protocol/proto/lockstep.pb.h"
#include "tools/testframeserver/TestFrameServerSettings.h"

namespace Corvane {

class TestFrameServer {
 public:
  static constexpr int FrameRate = 30;

  explicit TestFrameServer(const TestFrameServerSettings& settings,
                           const MonotonicClock& clock = MonotonicClock::Steady());

  IPEndPoint EndPoint() const { return IPEndPoint("127.0.0.1", m_Service.LocalEndPoint().Port()); }
  bool IsBound() const { return m_Service.IsBound(); }
  void Update();
  bool IsStopped() const { return m_Stopped; }

  bool IsStarted() const { return m_Started; }
  bool IsGameOver() const { return m_GameOver; }
  std::uint32_t ClosedFrames() const { return static_cast<std::uint32_t>(m_Frames.size()); }
  std::size_t Channels() const { return m_Players.size(); }
  std::uint32_t CommandsReceived() const { return m_CommandsReceived; }
  std::uint32_t PingsEchoed() const { return m_PingsEchoed; }

 private:
  // The fuzz target's seam (fuzz/tools): it feeds datagrams to the service.
  friend class TestFrameServerProbe;

  struct Player {
    std::shared_ptr<KChannel> channel;
    bool ready = false;
  };

  void OnMessage(KChannel& channel, std::vector<char>&& bytes);
  void Send(KChannel& channel, NetMsgEnum id, const google::protobuf::Message& body);
  void CloseFrames();
  Player* Find(const KChannel& channel);

  TestFrameServerSettings m_Settings;
  const MonotonicClock& m_Clock;
  std::int64_t m_CreatedAt;
  KService m_Service;
  std::vector<Player> m_Players;
  bool m_Started = false, m_GameOver = false, m_Stopped = false;
  std::int64_t m_StartedAt = 0;
  std::vector<GameMain::Msg::Frame> m_Frames;
  GameMain::Msg::Frame m_Open;
  std::uint32_t m_CommandsReceived = 0, m_PingsEchoed = 0;
};

}  // namespace Corvane
