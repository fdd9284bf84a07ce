#pragma once
// A lobby login client of the TCP load test: on "Init" it connects, logs in with its
// account when the server asks (202), pings every second, asks once for a match 3 s
// after its start and closes its link after the game time (120 s unless told
// otherwise).
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "framework/CNodeBehaviour.h"
#include "framework/MonotonicClock.h"
#include "framework/RootBehaviour.h"
#include "framework/fsm/Fsm.h"
#include "net/TcpPeer.h"
#include "tools/loadtest/LoadStats.h"
#include "tools/loadtest/PEventMsgPool.h"

namespace Corvane::LoadTest::Lobby {

class PLogin;

// Pings, one match request after m_TotalTm_Free, the end after m_TotalTm.
class PFree_St : public Fsm::FsmState<PLogin> {
 public:
  explicit PFree_St(float totalSeconds) : m_TotalTm(totalSeconds) {}
  void OnEnter(Fsm::IFsm<PLogin>* fsm) override;
  void OnUpdate(Fsm::IFsm<PLogin>* fsm, float elapseSeconds, float realElapseSeconds) override;

  float m_CurTm = 0;
  float m_TotalTm;
  float m_CurTm_Ping = 0;
  float m_TotalTm_Ping = 1;
  bool m_free_tg = false;
  float m_CurTm_Free = 0;
  float m_TotalTm_Free = 3;

 protected:
  virtual void SendMatch(PLogin& client);
};

// The same with the ranked match request; nothing changes to it.
class PRank_St final : public PFree_St {
 public:
  using PFree_St::PFree_St;

 protected:
  void SendMatch(PLogin& client) override;
};

class PGameOver_St final : public Fsm::FsmState<PLogin> {};

struct PLoginSettings {
  float gameSeconds = 120;
};

class PLogin final : public CNodeBehaviour {
 public:
  using MsgPool = PEventMsgPool<MsgBase*, void*>;

  PLogin(std::string ip, int port, std::string account, LoadStats& stats, PLoginSettings settings = {},
         const MonotonicClock& clock = MonotonicClock::Steady());
  ~PLogin() override;

  bool Init() override;
  void Update(float seconds) override;
  bool Shut() override;

  void Send_Ping_Msg();
  void SendMatch(int matchingType, int gameType);
  void SendMatchOne_Free() { SendMatch(1, 1); }
  void SendMatchOne_Rank() { SendMatch(3, 1); }
  void NeedLogin_Act(MsgBase* msg);
  void GameOverAct();

  const std::string& Account() const { return m_account; }
  TcpPeer* Peer() const { return m_peer.get(); }
  Fsm::Fsm<PLogin>* StateMachine() const { return m_Fsm.get(); }
  uint32_t MatchRequests() const { return m_MatchRequests; }
  uint32_t LoginsSent() const { return m_LoginsSent.load(); }

 private:
  void Receive(std::span<const uint8_t> bytes);
  bool Send(uint32_t id, const google::protobuf::Message& body);

  std::string m_ip;
  int32_t m_port;
  std::string m_account;
  int32_t m_version = 1;
  LoadStats& m_Stats;
  PLoginSettings m_Settings;
  const MonotonicClock& m_Clock;
  std::unique_ptr<TcpPeer> m_peer;
  MsgPool m_Evt_MsgPool;
  std::unique_ptr<Fsm::Fsm<PLogin>> m_Fsm;
  uint32_t m_MatchRequests = 0;
  std::atomic<uint32_t> m_LoginsSent{0};
};

// The login clients' component: the tool stands in for its "Init" and "Shut" buttons.
class TestMainMenu {
 public:
  static constexpr int32_t MaxClients = 500;

  TestMainMenu(std::string ip, std::string port, int32_t count, PLoginSettings settings = {},
               const MonotonicClock& clock = MonotonicClock::Steady());
  ~TestMainMenu();

  // The component's start: the log written asynchronously, the clients made (not
  // started).
  void Start();
  void Update(float seconds) { m_Root.Update(seconds); }
  void Init() { m_Root.Init(); }
  void Shut() { m_Root.Shut(); }
  // The application's quit.
  void Quit();

  const std::vector<std::unique_ptr<PLogin>>& Clients() const { return m_Clients; }
  LoadStats& Stats() { return m_Stats; }

  std::string m_ip;
  std::string m_port;
  int32_t MaxCount = 100;

 private:
  PLoginSettings m_Settings;
  const MonotonicClock& m_Clock;
  LoadStats m_Stats;
  RootBehaviour<TestMainMenu> m_Root{this};
  std::vector<std::unique_ptr<PLogin>> m_Clients;
};

}  // namespace Corvane::LoadTest::Lobby
