#pragma once
// The bare KCP link scene: a peer with its own service and worker, connected to an
// address, pings (message 100) with their delays measured from the echo, the
// game-over report read from a built-in replay resource, and the disconnect.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/EventMsgPool.h"
#include "framework/UpdateTime.h"
#include "net/KcpPeer.h"

namespace Corvane::Scenes {

class TestKcp {
 public:
  TestKcp();
  ~TestKcp();
  TestKcp(const TestKcp&) = delete;
  TestKcp& operator=(const TestKcp&) = delete;

  // The scene's start.
  void Start();
  // Once per rendered frame: received messages fired on this thread.
  void Update(float seconds);
  // "Connected", "PingTest", "DisConnected".
  void Connected();
  void PingTest();
  void DisConnected();
  // Ten pings, the ping timer's handler.
  void CheckPing();
  // Sends the GameOver_Req held in resources/Replay/<name> as message 410.
  bool CheckGameOver(const std::filesystem::path& resources, const std::string& name, std::string& error);
  // The quit.
  void Quit();

  bool IsChannelConnected() const;
  const std::vector<double>& DelaysMs() const { return m_Delays; }
  int ping_sum = 0;

  std::string m_str_ping;
  std::string str_ip = "127.0.0.1";
  int port = 0;

 private:
  void Ping_Msg_Act(MsgBase* msg);

  std::unique_ptr<KcpPeer> m_peer;
  EventMsgPool<MsgBase*, void*> m_Evt_MsgPool;
  UpdateTime<void*, void*> m_Ut_Ping;
  std::vector<double> m_Delays;
};

}  // namespace Corvane::Scenes
