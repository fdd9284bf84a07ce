/*
 * Gathers the players' commands into numbered frames and hands the frames out on request. Update
 * drives it: it runs the service, whose channels report messages to OnMessage, then forgets
 * disposed channels and closes the frames that have fallen due. OnMessage collects commands in
 * m_Open, CloseFrames moves that into m_Frames, and frame requests are answered from there. The
 * started, game-over and stopped flags only go from false to true, so one instance serves one
 * match.
 */
#include "tools/testframeserver/TestFrameServer.h"

#include "net/KcpDatagram.h"
#include "protocol/MsgBase.h"
#include "protocol/MsgHead.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/room.pb.h"

namespace Corvane {

namespace {
// Frames are closed with their commands; a flood of commands must not grow one frame
// without bound.
constexpr int kMaxCommandsPerFrame = 64;
}  // namespace

// The clock is kept by reference, so it must outlive the server.
TestFrameServer::TestFrameServer(const TestFrameServerSettings& settings, const MonotonicClock& clock)
    : m_Settings(settings),
      m_Clock(clock),
      m_CreatedAt(clock.NowMs()),
      m_Service(
          IPEndPoint("127.0.0.1", settings.port),
          [this](const std::shared_ptr<AChannel>& accepted) {
            auto channel = std::static_pointer_cast<KChannel>(accepted);
            channel->Kcp_Rv_Act = [this](KChannel& c, std::vector<char>&& bytes) { OnMessage(c, std::move(bytes)); };
            m_Players.push_back(Player{channel, false});
          },
          clock) {}

// Matches by address. The pointer points into m_Players, so it holds only until that vector grows
// or shrinks.
TestFrameServer::Player* TestFrameServer::Find(const KChannel& channel) {
  for (auto& p : m_Players) {
    if (p.channel.get() == &channel) return &p;
  }
  return nullptr;
}

void TestFrameServer::Update() {
  if (m_Stopped) return;
  // Counted from construction, not from the start of the match, so waiting for players uses up the
  // same time.
  if (m_Clock.NowMs() - m_CreatedAt > m_Settings.maxRunMs) {
    m_Stopped = true;
    m_Service.Dispose();
    return;
  }
  m_Service.Update();
  // Forget channels the service timed out.
  std::erase_if(m_Players, [](const Player& p) { return p.channel->IsDisposed(); });
  CloseFrames();
}

void TestFrameServer::CloseFrames() {
  if (!m_Started || m_GameOver) return;
  // Integer arithmetic on the total elapsed time, so no rounding error builds up. At 33 ms, 1000
  // <= 990 fails and nothing closes; at 100 ms, 1000, 2000 and 3000 are all <= 3000, so three
  // frames are closed by then. After a long pause the first frame takes all waiting commands and
  // the others are empty.
  const std::uint64_t elapsed = m_Clock.NowMs() - m_StartedAt;
  // Frame n closes n/30 s after the start.
  while ((m_Frames.size() + 1) * 1000 <= elapsed * FrameRate) {
    m_Open.set_frame_id(static_cast<std::uint32_t>(m_Frames.size() + 1));
    m_Frames.push_back(std::move(m_Open));
    // A moved-from message has unspecified content, so the next frame starts from a fresh one.
    m_Open = GameMain::Msg::Frame();
  }
}

void TestFrameServer::Send(KChannel& channel, NetMsgEnum id, const google::protobuf::Message& body) {
  const std::vector<std::uint8_t> frame = MsgBase::CreateMsgBaseBytes(id, body);
  channel.KcpSend(reinterpret_cast<const char*>(frame.data()), 0, static_cast<int>(frame.size()));
}

void TestFrameServer::OnMessage(KChannel& channel, std::vector<char>&& bytes) {
  if (bytes.size() < MsgHead::Length) return;
  const std::uint32_t id = KcpDatagram::ReadId(bytes.data());
  const std::uint32_t length = KcpDatagram::ReadId(bytes.data() + 4);
  // The length field must match the bytes after the head exactly; a message cut short or with
  // extra bytes is ignored.
  if (length != bytes.size() - MsgHead::Length) return;
  const char* body = bytes.data() + MsgHead::Length;
  const int size = static_cast<int>(length);
  Player* player = Find(channel);
  if (player == nullptr) return;

  switch (static_cast<NetMsgEnum>(id)) {
    case NetMsgEnum::Ping_Msg:
      ++m_PingsEchoed;
      channel.KcpSend(bytes.data(), 0, static_cast<int>(bytes.size()));
      break;
    case NetMsgEnum::PLogin_Req: {
      GameMain::Msg::PLogin_Req req;
      if (!req.ParseFromArray(body, size)) return;
      GameMain::Msg::PLogin_Res res;
      res.set_m_result(1);
      res.set_m_uid(static_cast<std::uint32_t>(player - m_Players.data()) + 1);
      Send(channel, NetMsgEnum::PLogin_Res, res);
      break;
    }
    case NetMsgEnum::GameReady_Req: {
      GameMain::Msg::GameReady_Req req;
      if (!req.ParseFromArray(body, size)) return;
      GameMain::Msg::GameReady_Res res;
      res.set_m_percent(req.m_percent());
      Send(channel, NetMsgEnum::GameReady_Res, res);
      if (req.m_percent() >= 100) player->ready = true;
      // Counted afresh each time, so a player whose channel is gone no longer counts, and a
      // repeated report does not count twice.
      int ready = 0;
      for (const auto& p : m_Players) ready += p.ready ? 1 : 0;
      if (!m_Started && ready >= m_Settings.players) {
        m_Started = true;
        m_StartedAt = m_Clock.NowMs();
        // Only ready players are told of the start, numbered 1, 2, 3 in list order without gaps.
        std::uint32_t uid = 0;
        for (auto& p : m_Players) {
          if (!p.ready) continue;
          GameMain::Msg::GameStart_Req start;
          start.set_m_uid(++uid);
          Send(*p.channel, NetMsgEnum::GameStart_Req, start);
        }
      }
      break;
    }
    case NetMsgEnum::Command_Msg: {
      GameMain::Msg::Command_Msg cmd;
      if (!cmd.ParseFromArray(body, size) || !m_Started || m_GameOver) return;
      // A command beyond the limit is dropped, not carried into the next frame, and is not counted
      // as received.
      if (m_Open.commands_size() >= kMaxCommandsPerFrame) return;
      *m_Open.add_commands() = cmd.m_cmd();
      ++m_CommandsReceived;
      break;
    }
    case NetMsgEnum::GetNextFrame_Req: {
      GameMain::Msg::GetNextFrame_Req req;
      if (!req.ParseFromArray(body, size)) return;
      GameMain::Msg::GetNextFrame_Res res;
      // Widened to 64 bits so that the largest id plus one does not wrap to 0 and index before the
      // first frame. With 8 frames closed and id 5 given, frames 6 to 8 are sent from indexes 5 to
      // 7; a client that is up to date gets an empty list.
      for (std::uint64_t next = std::uint64_t{req.m_curframeid()} + 1;
           next <= m_Frames.size() && res.m_list_frame_size() < static_cast<int>(m_Settings.framesPerAnswer); ++next) {
        *res.add_m_list_frame() = m_Frames[next - 1];
      }
      Send(channel, NetMsgEnum::GetNextFrame_Res, res);
      break;
    }
    case NetMsgEnum::GameOver_Req: {
      GameMain::Msg::GameOver_Req req;
      if (!req.ParseFromArray(body, size)) return;
      // No more frames close from here on, but those already closed can still be requested.
      m_GameOver = true;
      GameMain::Msg::GameOver_Res res;
      res.set_m_result(0);
      Send(channel, NetMsgEnum::GameOver_Res, res);
      break;
    }
    default:
      break;  // 409 and anything else need no answer
  }
}

}  // namespace Corvane
