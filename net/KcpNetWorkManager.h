#pragma once
// The frame-server link's manager module: pings every second while a match link
// is open, and fires the envelopes the KCP worker received by id on the main
// thread. The hot-fix module opens and closes the link per match. It is also the
// link through which the match's command sender reaches the frame server.
#include <cstdint>
#include <memory>
#include <string>

#include "lockstep/KcpSendCommand.h"
#include "net/KcpPeer.h"
#include "net/NetWorkManagerBase.h"

namespace Corvane {

class KcpNetWorkManager : public NetWorkManagerBase, public IKcpCommandPeer {
 public:
  // The clock of the ping times and of the KCP worker; it must outlive the manager.
  explicit KcpNetWorkManager(const MonotonicClock& clock = MonotonicClock::Steady());
  ~KcpNetWorkManager() override;

  void Update(float elapseSeconds, float realElapseSeconds) override;
  bool Init() override;
  bool Shutdown() override;
  void CheckPing(void* sender, void* param) override;

  // std::invalid_argument when ip is no IPv4 address.
  void StartConnect(const std::string& ip, int port, const std::string& account);
  void DisConnect();
  void Ping_Msg_Send();

  // The match's sends: queued for the KCP worker, which encodes them.
  void KcpSend(MsgBase::Handle msg) override;
  bool IsChannelConnected() const override;

  Corvane::KcpPeer* KcpPeer() const noexcept { return m_KcpPeer.get(); }
  const std::string& Ip() const noexcept { return m_Ip; }
  int Port() const noexcept { return m_Port; }

 private:
  void KcpPeerReceive(MsgBase& msg);

  std::unique_ptr<Corvane::KcpPeer> m_KcpPeer;
  std::string m_Ip;
  int m_Port = 0;
};

}  // namespace Corvane
