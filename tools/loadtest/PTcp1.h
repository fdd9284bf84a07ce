#pragma once
// A ping-only lobby client of the TCP load test: it connects and pings every second
// until it is shut.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "framework/CNodeBehaviour.h"
#include "framework/EventMsgPool.h"
#include "framework/MonotonicClock.h"
#include "framework/fsm/Fsm.h"
#include "net/TcpPeer.h"
#include "tools/loadtest/LoadStats.h"

namespace Corvane::LoadTest {

class PTcp1;

class PPing_ST final : public Fsm::FsmState<PTcp1> {
 public:
  void OnEnter(Fsm::IFsm<PTcp1>* fsm) override;
  void OnUpdate(Fsm::IFsm<PTcp1>* fsm, float elapseSeconds, float realElapseSeconds) override;

  float m_CurTm_Ping = 0;
  float m_TotalTm_Ping = 1;
};

class PTcp1 final : public CNodeBehaviour {
 public:
  using MsgPool = EventMsgPool<MsgBase*, void*>;

  explicit PTcp1(LoadStats& stats, const MonotonicClock& clock = MonotonicClock::Steady());
  ~PTcp1() override;

  bool Init() override;
  void StartPrs(const std::string& ip, int port, uint32_t uid);
  void Update(float seconds) override;
  // Stops the link's workers; harmless twice.
  bool Shut() override;
  void Send_Ping_Msg();
  // One received payload, on the peer's receive thread.
  void TcpPeerReceive(std::span<const uint8_t> bytes);

  TcpPeer* Peer() const { return m_TcpPeer.get(); }
  uint32_t Uid() const { return m_Uid; }

 private:
  LoadStats& m_Stats;
  const MonotonicClock& m_Clock;
  std::unique_ptr<TcpPeer> m_TcpPeer;
  // Filled before the link starts; only read by the receive thread afterwards.
  MsgPool m_Evt_MsgPool;
  std::string m_Ip;
  uint32_t m_Port = 0;
  uint32_t m_Uid = 0;
  std::unique_ptr<Fsm::Fsm<PTcp1>> m_Fsm;
};

// The ping clients' component: the tool's command line stands in for its count field
// and its "StartTcp" button.
class PressureMainTcp {
 public:
  static constexpr uint32_t MaxClients = 500;

  explicit PressureMainTcp(const MonotonicClock& clock = MonotonicClock::Steady()) : m_Clock(clock) {}
  ~PressureMainTcp() { Disable(); }

  void StartTcp();
  void AddTcp();
  void Update(float seconds);
  void Disable();

  std::size_t Clients() const { return m_List_PTcp.size(); }
  const std::vector<std::unique_ptr<PTcp1>>& List() const { return m_List_PTcp; }
  LoadStats& Stats() { return m_Stats; }

  uint32_t Max_PTcp = 100;
  std::string Ips = "127.0.0.1";
  int32_t Ports = 2500;

 private:
  const MonotonicClock& m_Clock;
  LoadStats m_Stats;
  std::vector<std::unique_ptr<PTcp1>> m_List_PTcp;
};

}  // namespace Corvane::LoadTest
