/*
 * Runs the frame-server link from the main thread on top of a KcpPeer, whose worker does the
 * network work. Init sets up the base, the message map and the check timer, then starts a fresh
 * peer; StartConnect and DisConnect open and close its channel. Each Update runs the base first
 * and then drains received envelopes into the event pool. Without a peer, before Init or after
 * Shutdown, sends and updates of the link do nothing.
 */
#include "net/KcpNetWorkManager.h"

#include <arpa/inet.h>

#include <stdexcept>

#include "protocol/Messages.h"
#include "protocol/MsgMap.h"
#include "services/GameConstant.h"

namespace Corvane {

KcpNetWorkManager::KcpNetWorkManager(const MonotonicClock& clock) : NetWorkManagerBase(clock) {}

KcpNetWorkManager::~KcpNetWorkManager() {
  if (m_KcpPeer) m_KcpPeer->Dispose();
}

bool KcpNetWorkManager::Init() {
  // Must come first: the base sets the check timer's interval to 0 and clears the account and
  // flags, which would undo later settings.
  NetWorkManagerBase::Init();
  // Filled before the peer starts, because its worker looks up message types here to parse bodies.
  MsgMap::Instance().init();
  Ut_Login().Init(static_cast<float>(GameConstant::Instance().TKcpCheckPing));
  Ut_Login().Evt_Act().Add(
      Delegate<void(void*, void*)>(this, [this](void* s, void* p) { CheckPing(s, p); }));
  if (m_KcpPeer) m_KcpPeer->Dispose();
  m_KcpPeer = std::make_unique<Corvane::KcpPeer>(Clock());
  m_KcpPeer->Act_Receive = [this](MsgBase& msg) { KcpPeerReceive(msg); };
  m_KcpPeer->Init();
  return true;
}

bool KcpNetWorkManager::Shutdown() {
  if (m_KcpPeer) {
    m_KcpPeer->Dispose();
    m_KcpPeer.reset();
  }
  return NetWorkManagerBase::Shutdown();
}

void KcpNetWorkManager::Update(float elapseSeconds, float realElapseSeconds) {
  NetWorkManagerBase::Update(elapseSeconds, realElapseSeconds);
  if (m_KcpPeer) m_KcpPeer->UpdateRecvMainThread();
}

// The peer recycles the envelope once this returns, so handlers must not keep the pointer.
void KcpNetWorkManager::KcpPeerReceive(MsgBase& msg) { EventMsgPool().FireEvent(msg.MsgHead().m_msgid, &msg, nullptr); }

void KcpNetWorkManager::CheckPing(void* /*sender*/, void* /*param*/) {
  if (m_KcpPeer && m_KcpPeer->KChannel() && IsAutoPing()) Ping_Msg_Send();
}

void KcpNetWorkManager::StartConnect(const std::string& ip, int port, const std::string& account) {
  in_addr v4{};
  // Checked before any field is set, so a malformed ip leaves the stored address, account and
  // flags as they were.
  if (::inet_pton(AF_INET, ip.c_str(), &v4) != 1) throw std::invalid_argument("not an IPv4 address: " + ip);
  m_Ip = ip;
  m_Port = port;
  Account(account);
  m_IsAutoPing = true;
  m_IsAutoConnect = false;
  if (m_KcpPeer) m_KcpPeer->Connect(IPEndPoint(ip, port));
}

void KcpNetWorkManager::DisConnect() {
  // CheckPing needs this flag as well as a channel, so the timer sends no more pings.
  m_IsAutoPing = false;
  m_IsAutoConnect = false;
  m_Ip.clear();
  m_Port = 0;
  if (m_KcpPeer && m_KcpPeer->KChannel()) m_KcpPeer->DisConnect();
}

void KcpNetWorkManager::Ping_Msg_Send() {
  if (!m_KcpPeer) return;
  auto [msg, ping] = MsgBase::CreateMsgBase_InPlace<GameMain::Msg::Ping_Msg>(NetMsgEnum::Ping_Msg);
  // The echo is compared with the same clock in Ping_Msg_Act to get the delay.
  ping.set_time(NowTicks());
  m_KcpPeer->KcpSend(std::move(msg));
}

}  // namespace Corvane

namespace Corvane {

void KcpNetWorkManager::KcpSend(MsgBase::Handle msg) {
  if (m_KcpPeer) m_KcpPeer->KcpSend(std::move(msg));
}

bool KcpNetWorkManager::IsChannelConnected() const {
  if (!m_KcpPeer) return false;
  // The shared pointer keeps the channel alive for the query even if the peer drops it meanwhile.
  auto channel = m_KcpPeer->KChannel();
  return channel && channel->IsConnected();
}

}  // namespace Corvane
