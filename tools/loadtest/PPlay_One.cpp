/*
 * Runs one hand-driven KCP player: connecting makes a new peer and routes its received messages
 * into the event pool by message id, and they surface when Update pumps the peer. Without a peer,
 * Update and the ping do nothing.
 */
#include "tools/loadtest/PPlay_One.h"

#include "framework/MonotonicClock.h"
#include "protocol/Messages.h"

namespace Corvane::LoadTest {

void PPlay_One::StartConnect(const std::string& ip, int port, const std::string& account) {
  m_ip = ip;
  m_port = port;
  m_account = account;
  m_KcpPeer = std::make_unique<KcpPeer>();
  m_KcpPeer->Init();
  m_KcpPeer->Act_Receive = [this](MsgBase& msg) { m_Evt_MsgPool.FireEvent(msg.MsgHead().m_msgid, &msg, nullptr); };
  m_KcpPeer->Connect(IPEndPoint(ip, port));
}

void PPlay_One::DisConnect() {
  m_account.clear();
  m_ip.clear();
  m_port = 0;
  if (m_KcpPeer) m_KcpPeer->DisConnect();
}

void PPlay_One::Update(float /*seconds*/) {
  if (m_KcpPeer) m_KcpPeer->UpdateRecvMainThread();
}

void PPlay_One::Ping_Msg_Send() {
  if (!m_KcpPeer) return;
  auto [msg, ping] = MsgBase::CreateMsgBase_InPlace<GameMain::Msg::Ping_Msg>(NetMsgEnum::Ping_Msg);
  // Dividing nanoseconds by 100 gives the ticks: 1,500,000 ns becomes 15,000.
  ping.set_time(MonotonicClock::Steady().Now().count() / 100);  // ticks of 100 ns
  m_KcpPeer->KcpSend(std::move(msg));
}

bool PPlay_One::Shut() {
  if (m_KcpPeer) {
    m_KcpPeer->Dispose();
    m_KcpPeer.reset();
  }
  return CNodeBehaviour::Shut();
}

}  // namespace Corvane::LoadTest
