/*
 * Runs a bare KCP link through one KcpPeer. Start builds the peer and wires each incoming message
 * into an event pool keyed by message id, where the ping handler waits. PingTest sends a message
 * stamped with the local clock, and the returned stamp is compared with the same clock to give the
 * delay. Before Start and after Quit there is no peer, and the sending and connecting calls do
 * nothing.
 */
#include "tools/scenes/TestKcp.h"

#include "framework/MonotonicClock.h"
#include "protocol/Messages.h"
#include "protocol/MsgMap.h"
#include "tools/scenes/SceneFiles.h"

namespace Corvane::Scenes {
namespace {

// Ping_Msg_Act divides a difference of these by 10000 to get milliseconds, so the two divisors
// must change together: 250000 ticks read as 25 ms.
int64_t TicksNow() { return MonotonicClock::Steady().Now().count() / 100; }

}  // namespace

TestKcp::TestKcp() = default;

TestKcp::~TestKcp() { Quit(); }

void TestKcp::Start() {
  m_peer = std::make_unique<KcpPeer>();
  m_peer->Init();
  m_peer->Act_Receive = [this](MsgBase& msg) { m_Evt_MsgPool.FireEvent(msg.MsgHead().m_msgid, &msg, nullptr); };
  m_Evt_MsgPool.AddEvent(ToId(NetMsgEnum::Ping_Msg), [this](MsgBase* msg, void*) { Ping_Msg_Act(msg); });
  m_Ut_Ping.Init(1.0f);  // the KCP ping check interval; this scene never advances it
  m_Ut_Ping.Evt_Act().Add([this](void*, void*) { CheckPing(); });
}

void TestKcp::Update(float /*seconds*/) {
  // The service runs on the peer's worker; the main thread takes what it received.
  if (m_peer) m_peer->UpdateRecvMainThread();
}

void TestKcp::Connected() {
  if (m_peer) m_peer->Connect(IPEndPoint(str_ip, port));
}

void TestKcp::PingTest() {
  if (!m_peer) return;
  GameMain::Msg::Ping_Msg ping;
  ping.set_time(TicksNow());
  m_peer->KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::Ping_Msg, std::move(ping)));
}

void TestKcp::DisConnected() {
  if (m_peer) m_peer->DisConnect();
}

void TestKcp::CheckPing() {
  for (int i = 0; i < 10; ++i) PingTest();
}

// The bytes are read under a 64 KiB cap and parsed before sending, so a file that does not parse
// as GameOver_Req never reaches the peer.
bool TestKcp::CheckGameOver(const std::filesystem::path& resources, const std::string& name, std::string& error) {
  const auto path = FileInside(resources / "Replay", name, error);
  std::string bytes;
  if (path.empty() || !ReadCapped(path, 64 * 1024, bytes, error)) return false;
  GameMain::Msg::GameOver_Req req;
  if (!req.ParseFromString(bytes)) {
    error = name + " is not a game-over report";
    return false;
  }
  if (!m_peer) return false;
  m_peer->KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::GameOver_Req, std::move(req)));
  return true;
}

// Dropping the pointer makes a second call return at once, which the destructor relies on after an
// explicit Quit.
void TestKcp::Quit() {
  if (!m_peer) return;
  m_peer->Dispose();
  m_peer.reset();
}

bool TestKcp::IsChannelConnected() const {
  auto channel = m_peer ? m_peer->KChannel() : nullptr;
  return channel && channel->IsConnected();
}

void TestKcp::Ping_Msg_Act(MsgBase* msg) {
  auto ping = msg->Deserialize<GameMain::Msg::Ping_Msg>();
  if (!ping) return;
  const double ms = static_cast<double>(TicksNow() - ping->time()) / 10000.0;
  m_Delays.push_back(ms);
  ++ping_sum;
  m_str_ping = std::to_string(static_cast<int>(ms)) + " ms";
}

}  // namespace Corvane::Scenes
