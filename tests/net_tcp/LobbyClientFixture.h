#pragma once
// A TCP network manager wired to a test lobby server, driven frame by frame the way
// the module registry drives it (the manager, then the trigger scheduler).
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "framework/MonotonicClock.h"
#include "lockstep/TriggerManager.h"
#include "tests/net_tcp/JuHuaWindowDouble.h"
#include "net/TcpNetWorkManager.h"
#include "tests/net_tcp/LoopbackListener.h"
#include "tools/testlobbyserver/TestLobbyServer.h"

namespace Corvane::Testing {

// A handler for the manager's event pool from a plain function of the envelope.
inline NetWorkManagerBase::MsgAction Listener(std::function<void(MsgBase*)> f) {
  return NetWorkManagerBase::MsgAction([f](MsgBase* m, void*) { f(m); });
}

class LobbyClient {
 public:
  static constexpr float FrameSeconds = 1.0f / 30.0f;

  // clock: the manager's (pings, silence limit, connect time-out).
  explicit LobbyClient(int port, const MonotonicClock& clock = MonotonicClock::Steady()) : Manager(clock) {
    m_Config->ServerIp = "127.0.0.1";
    m_Config->ServerPort = std::to_string(port);
    Manager.SetGameConfigSource([this] { return m_Config; });
    Manager.SetTriggerRootSource([this]() -> TimeTriggerRoot<TriggerManager>& { return Triggers.TimeTriggerRoot(); });
    Manager.SetJuHuaWindow(Busy);
    Manager.Init();
  }
  ~LobbyClient() { Manager.Shutdown(); }

  // One rendered frame. A connect begun in the frame is let finish before the next,
  // so frame counts do not depend on how fast the machine is.
  void Frame() {
    ++FrameCount;
    Manager.Update(FrameSeconds, FrameSeconds);
    Triggers.Update(FrameSeconds, FrameSeconds);
    if (Manager.TcpPeer()->IsConnecting()) WaitUntil([this] { return !Manager.TcpPeer()->IsConnecting(); });
  }
  // Frames (with a short pause each) until done holds; false after the bound.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 5000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  bool Connect() {
    Manager.StartAutoConnect();
    return FramesUntil([this] { return Manager.TcpPeer()->IsConnected(); });
  }
  void SetPort(int port) { m_Config->ServerPort = std::to_string(port); }

  TriggerManager Triggers;
  std::shared_ptr<JuHuaWindowDouble> Busy = std::make_shared<JuHuaWindowDouble>();
  TcpNetWorkManager Manager;
  int FrameCount = 0;

 private:
  std::shared_ptr<GameConfig> m_Config = std::make_shared<GameConfig>();
};

}  // namespace Corvane::Testing
