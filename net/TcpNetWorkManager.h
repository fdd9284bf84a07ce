#pragma once
// The lobby link's manager module. Received frames cross from the receive thread
// to the main thread through a switch queue and are fired by id in the module
// update; the link is checked every 5 s (reconnecting when auto-connect is on),
// re-established a few frames after a socket error, the server's 101 or pings that
// go unanswered for the silence limit, and the busy window is shown while a lock
// message waits for any answer.
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "net/IJuHuaWindow.h"
#include "net/NetWorkManagerBase.h"
#include "net/SwitchQueue.h"
#include "net/TcpPeer.h"
#include "services/config/GameConfig.h"

namespace Corvane {

class TriggerManager;
template <class T>
class TimeTriggerRoot;

class TcpNetWorkManager : public NetWorkManagerBase {
 public:
  static constexpr int ReConnectFrames = 5;
  static constexpr int PingAfterErrorFrames = 10;
  // Check periods a ping may go unanswered before the link counts as dropped.
  static constexpr int SilentChecks = 3;

  using GameConfigSource = std::function<std::shared_ptr<const GameConfig>()>;
  using TriggerRootSource = std::function<Corvane::TimeTriggerRoot<TriggerManager>&()>;

  // The clock of the pings, the silence limit and the connect time-out; it must
  // outlive the manager.
  explicit TcpNetWorkManager(const MonotonicClock& clock = MonotonicClock::Steady());
  ~TcpNetWorkManager() override;

  void Update(float elapseSeconds, float realElapseSeconds) override;
  bool Init() override;
  bool Shutdown() override;
  void CheckPing(void* sender, void* param) override;
  void ReConnect_Msg_Act(MsgBase* msg, void* param) override;
  void ReConnect() override;

  // Auto-connect on, then a connect to the game config's lobby address.
  void StartAutoConnect();
  // Sends and shows the busy window; false (and no window) when the link is down,
  // so a caller knows the request did not leave.
  bool SendLockMsg(MsgBase::Handle msg);
  bool SendReplyMsg(MsgBase::Handle msg);
  void StartAutoLogin(const std::string& account) { Account(account); }
  void DisConnect();
  void OpenAlertUI();
  void CloseJuHuaUI();
  void OpenJuHuaUI();
  void Ping_Msg_Send();

  Corvane::TcpPeer* TcpPeer() const noexcept { return m_TcpPeer.get(); }
  std::function<void()>& Act_AlertNet() noexcept { return m_Act_AlertNet; }
  IJuHuaWindow& JuHuaWindow() const { return *m_JuHuaWindow; }

  // Where the lobby address comes from (the config manager's game config unless set).
  void SetGameConfigSource(GameConfigSource source) { m_GameConfigSource = std::move(source); }
  // The busy window (none shown until the UI sets its own).
  void SetJuHuaWindow(std::shared_ptr<IJuHuaWindow> window);
  // How long pings may go unanswered (counted from the first unanswered one, on the
  // manager's clock) before the link is dropped and reconnected as after a socket
  // error; SilentChecks check periods unless set. Any received message answers.
  std::chrono::milliseconds SilenceLimit() const;
  void SilenceLimit(std::chrono::milliseconds limit) { m_SilenceLimit = limit; }
  // The scheduler of the reconnect triggers (the trigger manager's unless set).
  void SetTriggerRootSource(TriggerRootSource source) { m_TriggerRootSource = std::move(source); }

 private:
  void TcpPeerReceive(std::span<const uint8_t> payload);
  void TcpPeerException(const std::exception& error);
  Corvane::TimeTriggerRoot<TriggerManager>& Triggers();
  std::shared_ptr<const GameConfig> Config();
  void ConnectToLobby();
  // Marks the link down and has the next update reconnect it. Any thread.
  void LinkDropped(const std::string& why);
  bool IsSilent() const;

  std::unique_ptr<Corvane::TcpPeer> m_TcpPeer;
  SwitchQueue<MsgBase::Handle> m_TcpPack_Queue{16};
  std::function<void()> m_Act_AlertNet;
  std::shared_ptr<IJuHuaWindow> m_JuHuaWindow;
  GameConfigSource m_GameConfigSource;
  TriggerRootSource m_TriggerRootSource;
  // Set by a worker that saw a socket error; the main thread does the rest.
  std::atomic<bool> m_SocketErrorPending{false};
  // Main thread: ticks of the first ping sent since the lobby was last heard from.
  std::optional<int64_t> m_UnansweredSince;
  std::optional<std::chrono::milliseconds> m_SilenceLimit;
  // Triggers outliving the module find it gone.
  std::shared_ptr<TcpNetWorkManager*> m_Alive;
};

}  // namespace Corvane
