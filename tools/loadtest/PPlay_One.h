#pragma once
// A single KCP player for manual tests: its own peer (service and worker), received
// messages fired on the main thread by its update, pings from the message pool.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/CNodeBehaviour.h"
#include "net/KcpPeer.h"
#include "tools/loadtest/PEventMsgPool.h"

namespace Corvane::LoadTest {

class PPlay_One final : public CNodeBehaviour {
 public:
  using MsgPool = PEventMsgPool<MsgBase*, void*>;

  ~PPlay_One() override { Shut(); }

  bool Init() override { return CNodeBehaviour::Init(); }
  void StartConnect(const std::string& ip, int port, const std::string& account);
  void DisConnect();
  // Fires what the peer received since the last update.
  void Update(float seconds) override;
  void Ping_Msg_Send();
  // Disposes the peer; harmless twice.
  bool Shut() override;

  MsgPool& EventMsgPool() { return m_Evt_MsgPool; }
  KcpPeer* Peer() const { return m_KcpPeer.get(); }

 private:
  std::string m_ip;
  int m_port = 0;
  std::string m_account;
  std::unique_ptr<KcpPeer> m_KcpPeer;
  MsgPool m_Evt_MsgPool;
};

}  // namespace Corvane::LoadTest
