#pragma once
// One simulated match client of the KCP load test: it connects, logs in with its
// numeric user id 1 s later, reports readiness, waits for the start, pulls frames
// at 30 per second through its own match player, pings every second and ends its
// game after the game time (120 s unless told otherwise).
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "framework/CNodeBehaviour.h"
#include "framework/EventMsgPool.h"
#include "framework/MonotonicClock.h"
#include "framework/fsm/Fsm.h"
#include "net/KService.h"
#include "tools/loadtest/LoadStats.h"
#include "tools/loadtest/PKcpPeer.h"
#include "tools/loadtest/PServerPlayer.h"

namespace Corvane::LoadTest {

enum class EPKcpSt : int { EPLogin = 0, EPInGame = 1, EPGameOver = 2 };

class PKcp1;

class PLogin_St final : public Fsm::FsmState<PKcp1> {
 public:
  void OnEnter(Fsm::IFsm<PKcp1>* fsm) override;
};

class PInGame_St final : public Fsm::FsmState<PKcp1> {
 public:
  explicit PInGame_St(float totalSeconds) : m_TotalTm(totalSeconds) {}
  void OnEnter(Fsm::IFsm<PKcp1>* fsm) override;
  void OnUpdate(Fsm::IFsm<PKcp1>* fsm, float elapseSeconds, float realElapseSeconds) override;

  float m_CurTm = 0;
  float m_TotalTm;
  float m_CurTm_Ping = 0;
  float m_TotalTm_Ping = 1;
};

class PGameOver_St final : public Fsm::FsmState<PKcp1> {
 public:
  void OnEnter(Fsm::IFsm<PKcp1>* fsm) override;
};

struct PKcpSettings {
  float gameSeconds = 120;  // frame time in the game before the client ends it
  float loginDelay = 1;     // between the connect and the login
};

class PKcp1 final : public CNodeBehaviour {
 public:
  using MsgPool = Corvane::EventMsgPool<MsgBase*, void*>;

  PKcp1(KService& service, LoadStats& stats, PKcpSettings settings = {},
        const MonotonicClock& clock = MonotonicClock::Steady());
  ~PKcp1() override;

  bool Init() override;
  void StartPrs(const std::string& ip, int port, uint32_t uid);
  // The state machine, the messages received since the last update, the delayed
  // login, then the match player, all with the same seconds.
  void Update(float seconds) override;
  // Closes the link for good; the client takes no more messages. Harmless twice.
  bool Shut() override;

  void Send_Ping_Msg();
  void GameOverAct();
  // One received message frame: checked, then fired by its id.
  void KcpPeerReceive(std::span<const uint8_t> bytes);

  // Closes the channel (its FIN goes out) and stops the match.
  void EndGame();
  // Samples how far the player's newest frame trails the server's frame clock.
  void SampleFrameLag();

  EPKcpSt m_EPKcpSt = EPKcpSt::EPLogin;
  PKcpPeer* KcpPeer() const { return m_KcpPeer.get(); }
  MsgPool& EventMsgPool() { return m_Evt_MsgPool; }
  const std::string& Ip() const { return m_Ip; }
  uint32_t Port() const { return m_Port; }
  uint32_t Uid() const { return m_Uid; }
  PServerPlayer* GamePlayer() const { return m_GamePlayer.get(); }
  Fsm::Fsm<PKcp1>* StateMachine() const { return m_Fsm.get(); }
  const PKcpSettings& Settings() const { return m_Settings; }
  uint32_t PingsSent() const { return m_PingsSent; }
  uint32_t GameOvers() const { return m_GameOvers; }

 private:
  void Send(NetMsgEnum id, const google::protobuf::Message& body);
  void RegisterHandlers();

  KService& m_Service;
  LoadStats& m_Stats;
  PKcpSettings m_Settings;
  const MonotonicClock& m_Clock;
  std::unique_ptr<PKcpPeer> m_KcpPeer;
  MsgPool m_Evt_MsgPool;
  std::string m_Ip;
  uint32_t m_Port = 0;
  uint32_t m_Uid = 0;
  std::unique_ptr<PServerPlayer> m_GamePlayer;
  std::unique_ptr<Fsm::Fsm<PKcp1>> m_Fsm;
  float m_LoginIn = -1;  // seconds until the login goes; negative when none is due
  std::int64_t m_StartedAtMs = -1;
  uint32_t m_PingsSent = 0;
  uint32_t m_GameOvers = 0;
};

}  // namespace Corvane::LoadTest
