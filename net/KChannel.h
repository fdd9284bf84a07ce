#pragma once
// One KCP connection over the service's UDP socket: the connect handshake, the
// wrapping of KCP output into MSG datagrams, message delivery and the time-outs.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "net/AChannel.h"
#include "net/Kcp.h"
#include "net/WaitSendBuffer.h"

namespace Corvane {

class KService;
class UdpSocket;

class KChannel final : public AChannel {
 public:
  // One complete received message, which the handler owns.
  using ReceiveHandler = std::function<void(KChannel&, std::vector<char>&&)>;

  // Connect side: sends its first SYN at once.
  KChannel(std::uint32_t localConn, const UdpSocket& socket, const IPEndPoint& remote, KService& service);
  // Accept side (server mode): KCP ready at once, sends its first ACK.
  KChannel(std::uint32_t localConn, std::uint32_t remoteConn, const UdpSocket& socket, const IPEndPoint& remote,
           KService& service);
  ~KChannel() override;

  void Start() override {}
  // Sends one FIN and releases KCP; a second call does nothing.
  void Dispose() override;

  void Connect();
  void Accept();
  void Disconnect();
  void HandleConnnect(std::uint32_t remoteConn);
  void HandleRecv(const char* bytes, int offset, int length);
  // The send entry: dropped when disposed or when KCP holds more than 2048 segments.
  void KcpSend(const char* bytes, int index, int length);
  void Send(const char* bytes, int length);
  void HandleSend();
  void Update();
  // Wraps one KCP output into a MSG datagram.
  void Output(const char* bytes, int count);
  // Times the channel out: no longer connected, and removed from its service, which
  // disposes it at the end of its tick.
  void OutOfTime_Act();

  bool IsConnected() const { return isConnected; }
  // Silence after connecting, or a handshake that got no answer within its window.
  bool IsTimedOut() const { return m_TimedOut; }
  std::uint32_t RemoteConn() const { return m_RemoteConn; }
  std::size_t WaitingForConnect() const { return sendBuffer.size(); }
  int WaitSnd() const;

  ReceiveHandler Kcp_Rv_Act;

 private:
  // What the KCP instance's user value points at: output reaches the channel through
  // its own service's table, so a removed channel sends nothing.
  struct KcpOutput {
    KService* service;
    std::uint32_t localConn;
  };

  static int KcpOutputCallback(const char* buf, int len, ikcpcb* kcp, void* user);
  void CreateKcp();
  void SendDatagram(int length);

  KService& m_Service;
  const UdpSocket* socket;
  std::unique_ptr<ikcpcb, KcpDeleter> kcp;
  std::deque<WaitSendBuffer> sendBuffer;
  // Read by the main thread (the match player asks IsConnected) while the worker ticks.
  std::atomic<bool> isConnected{false};
  std::atomic<bool> m_TimedOut{false};
  std::uint32_t lastRecvTime = 0;
  std::uint32_t createTime = 0;
  std::uint32_t m_RemoteConn = 0;
  int m_Answers = 0;  // ACKs sent by an accept side
  std::vector<char> m_Receive_Ms;
  std::vector<char> m_Send_Ms;
  KcpOutput m_kcp_output;
};

}  // namespace Corvane
