#pragma once
// A simulated client's KCP link: one channel of the load test's shared client-mode
// service, driven on the main thread by the service's update. Received messages are
// held until the client drains them, so a handler that closes the channel never
// runs inside the channel's own receive.
#include <cstdint>
#include <memory>
#include <vector>

#include "lockstep/KcpSendCommand.h"
#include "net/IPEndPoint.h"
#include "net/KService.h"
#include "protocol/MsgBase.h"

namespace Corvane::LoadTest {

class PKcpPeer final : public IKcpCommandPeer {
 public:
  explicit PKcpPeer(KService& service) : m_Service(&service) {}
  ~PKcpPeer() override { Dispose(); }
  PKcpPeer(const PKcpPeer&) = delete;
  PKcpPeer& operator=(const PKcpPeer&) = delete;

  // A new channel to remote; nothing once disposed or while a channel is open.
  void Connect(const IPEndPoint& remote);
  // Encodes and queues the message on the channel; false when there is none (never
  // connected, closed or disposed).
  bool Send(MsgBase::Handle msg);
  // The channel's FIN goes out and the channel leaves the service.
  void CloseChannel();
  // Closes the channel and forgets the service; a second call does nothing.
  void Dispose();

  // The messages received since the last call, in arrival order.
  std::vector<std::vector<char>> TakeReceived();

  bool HasChannel() const { return m_Channel != nullptr; }
  bool IsConnected() const { return m_Channel && m_Channel->IsConnected(); }
  bool IsDisposed() const { return m_Service == nullptr; }

  void KcpSend(MsgBase::Handle msg) override { Send(std::move(msg)); }
  bool IsChannelConnected() const override { return IsConnected(); }

 private:
  KService* m_Service;
  std::shared_ptr<KChannel> m_Channel;
  // Shared with the channel's receive action, which may outlive this peer in the
  // service until the channel is removed.
  std::shared_ptr<std::vector<std::vector<char>>> m_Received = std::make_shared<std::vector<std::vector<char>>>();
};

}  // namespace Corvane::LoadTest
