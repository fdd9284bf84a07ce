#pragma once
// The load-test client's command sender: commands as message 500 and frame requests
// as 501 over the client's own peer. Everything is sent on the caller's (the main)
// thread, so no send can race the peer's dispose.
#include "lockstep/KcpSendCommand.h"
#include "tools/loadtest/PKcpPeer.h"

namespace Corvane::LoadTest {

class LoadStats;

class PKcpSendCommand final : public KcpSendCommand {
 public:
  explicit PKcpSendCommand(PKcpPeer* peer, LoadStats* stats = nullptr)
      : KcpSendCommand(peer), m_KcpPeer(peer), m_Stats(stats) {}

  void SendCommand(const Command& cmd) override;
  void GetNextFrame_Cmd(uint32_t curFrameId) override;

  PKcpPeer* KcpPeer() const { return m_KcpPeer; }
  void KcpPeer(PKcpPeer* peer) { m_KcpPeer = peer; }

 private:
  PKcpPeer* m_KcpPeer;
  LoadStats* m_Stats;
};

}  // namespace Corvane::LoadTest
