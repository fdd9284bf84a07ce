/*
 * Runs ping clients over TCP, each with a small state machine that sends a timestamped ping once
 * its interval is up. The reply comes in on the peer's receive thread, where its message id picks
 * the handler that turns the echoed time into a round trip. The clients of one PressureMainTcp
 * record into the same LoadStats, from the update thread for sends and from the receive threads
 * for replies.
 */
#include "tools/loadtest/PTcp1.h"

#include <algorithm>

#include "protocol/Messages.h"

namespace Corvane::LoadTest {

void PPing_ST::OnEnter(Fsm::IFsm<PTcp1>* /*fsm*/) { m_CurTm_Ping = 0; }

void PPing_ST::OnUpdate(Fsm::IFsm<PTcp1>* fsm, float elapseSeconds, float /*realElapseSeconds*/) {
  m_CurTm_Ping += elapseSeconds;
  if (m_CurTm_Ping < m_TotalTm_Ping) return;
  // Time beyond the interval is dropped, not carried over: with updates of 0.4 s and the 1 s
  // interval, pings go out at 1.2 s and 2.4 s.
  m_CurTm_Ping = 0;
  fsm->Owner()->Send_Ping_Msg();
}

PTcp1::PTcp1(LoadStats& stats, const MonotonicClock& clock) : m_Stats(stats), m_Clock(clock) {}

PTcp1::~PTcp1() { Shut(); }

bool PTcp1::Init() {
  m_Evt_MsgPool.Clear();
  m_Evt_MsgPool.AddEvent(ToId(NetMsgEnum::Ping_Msg), [this](MsgBase* msg, void*) {
    auto ping = msg->Deserialize<GameMain::Msg::Ping_Msg>();
    if (!ping) return;
    // Both times are in ticks of 100 ns, and 10,000 of them make a millisecond: a difference of
    // 250,000 is 25 ms.
    m_Stats.RoundTripMs(static_cast<double>(m_Clock.Now().count() / 100 - ping->time()) / 10000.0);
  });
  m_TcpPeer = std::make_unique<TcpPeer>(m_Clock);
  m_TcpPeer->OnSocketReceive.Add([this](std::span<const uint8_t> bytes) { TcpPeerReceive(bytes); });
  m_TcpPeer->Init();
  m_Fsm = std::make_unique<Fsm::Fsm<PTcp1>>(this);
  m_Fsm->CreateFsmState<PPing_ST>();
  m_Fsm->Start<PPing_ST>();
  return true;
}

void PTcp1::StartPrs(const std::string& ip, int port, uint32_t uid) {
  m_Ip = ip;
  m_Port = static_cast<uint32_t>(port);
  m_Uid = uid;
  if (m_TcpPeer) m_TcpPeer->Connect(ip, port);
}

void PTcp1::Update(float seconds) {
  if (m_Fsm) m_Fsm->Update(seconds, seconds);
}

bool PTcp1::Shut() {
  if (m_TcpPeer) m_TcpPeer->Dispose();
  m_Fsm.reset();
  return CNodeBehaviour::Shut();
}

void PTcp1::Send_Ping_Msg() {
  if (!m_TcpPeer) return;
  GameMain::Msg::Ping_Msg ping;
  ping.set_time(m_Clock.Now().count() / 100);  // ticks of 100 ns
  if (m_TcpPeer->Send(MsgBase::CreateMsgBase(NetMsgEnum::Ping_Msg, std::move(ping)))) m_Stats.Sent();
}

void PTcp1::TcpPeerReceive(std::span<const uint8_t> bytes) {
  MsgBase::Handle msg = MsgBase::Create();
  if (!msg->CheckMsgHead(bytes)) return;
  m_Stats.Received();
  m_Evt_MsgPool.FireEvent(msg->MsgHead().m_msgid, msg.get(), nullptr);
}

void PressureMainTcp::StartTcp() {
  for (auto& client : m_List_PTcp) client->Shut();
  m_List_PTcp.clear();
  AddTcp();
}

void PressureMainTcp::AddTcp() {
  const uint32_t count = std::min(Max_PTcp, MaxClients);
  for (uint32_t uid = 1; uid <= count; ++uid) {
    auto client = std::make_unique<PTcp1>(m_Stats, m_Clock);
    client->Init();
    client->StartPrs(Ips, Ports, uid);
    m_List_PTcp.push_back(std::move(client));
  }
}

void PressureMainTcp::Update(float seconds) {
  for (auto& client : m_List_PTcp) client->Update(seconds);
}

void PressureMainTcp::Disable() {
  for (auto& client : m_List_PTcp) client->Shut();
}

}  // namespace Corvane::LoadTest
