#pragma once
// The online frame source: commands leave for the frame server as message 500 and
// frame requests as 501, queued on the KCP link.
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/CBehaviour.h"
#include "lockstep/ISendCommand.h"
#include "protocol/MsgBase.h"

namespace Corvane {

// The KCP link as the engine uses it: queue an envelope for the frame server (the
// link's worker serialises, sends and recycles it), and whether a connected channel
// exists. The network layer implements it over its KCP peer.
class IKcpCommandPeer {
 public:
  virtual ~IKcpCommandPeer() = default;
  virtual void KcpSend(MsgBase::Handle msg) = 0;
  virtual bool IsChannelConnected() const = 0;
};

class NetSendCommand : public CBehaviour, public ISendCommand {
 public:
  void SendCommand(const Command& /*cmd*/) override {}
};

class KcpSendCommand : public NetSendCommand {
 public:
  static constexpr uint32_t Command_Msg_Id = 500;
  static constexpr uint32_t GetNextFrame_Req_Id = 501;

  // Sends through peer, or through the link the registered source gives on first use.
  explicit KcpSendCommand(IKcpCommandPeer* peer = nullptr) : m_Peer(peer) {}

  void SendCommand(const Command& cmd) override;
  virtual void GetNextFrame_Cmd(uint32_t curFrameId);

  // The link of the network manager; none while there is no KCP manager.
  IKcpCommandPeer* KcpNetWorkManager();
  static void SetPeerSource(std::function<IKcpCommandPeer*()> source);

 private:
  IKcpCommandPeer* m_Peer;
};

}  // namespace Corvane
