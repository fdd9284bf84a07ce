/*
 * Runs one side of a handshake and then a KCP session over a socket borrowed from the service. A
 * connecting side repeats its SYN until an ACK brings the remote id, and only then creates its
 * KCP; an accepting side has the id from the start and counts as connected at the first MSG.
 * Received bytes go through HandleRecv to the handler, while KCP's output returns through the
 * service to Output. Update, called each tick, drives KCP, the handshake repeats and the
 * time-outs.
 */
#include "net/KChannel.h"

#include "net/KService.h"
#include "net/KcpDatagram.h"
#include "net/NetConstants.h"
#include "net/UdpSocket.h"

namespace Corvane {

// No KCP is made here, because the remote id it is created with arrives with the ACK.
KChannel::KChannel(std::uint32_t localConn, const UdpSocket& socket, const IPEndPoint& remote, KService& service)
    : AChannel(service, ChannelType::Connect), m_Service(service), socket(&socket), m_kcp_output{&service, localConn} {
  LocalConn(localConn);
  RemoteEndPoint = remote;
  m_Send_Ms.reserve(NetConstants::Kcp_Mtu + KcpDatagram::MsgHeadLength);
  lastRecvTime = createTime = service.TimeNow();
  Connect();
}

KChannel::KChannel(std::uint32_t localConn, std::uint32_t remoteConn, const UdpSocket& socket,
                   const IPEndPoint& remote, KService& service)
    : AChannel(service, ChannelType::Accept), m_Service(service), socket(&socket), m_RemoteConn(remoteConn),
      m_kcp_output{&service, localConn} {
  LocalConn(localConn);
  RemoteEndPoint = remote;
  m_Send_Ms.reserve(NetConstants::Kcp_Mtu + KcpDatagram::MsgHeadLength);
  // Made before any MSG can arrive, since HandleRecv ignores data while there is no KCP.
  CreateKcp();
  lastRecvTime = createTime = service.TimeNow();
  Accept();
}

KChannel::~KChannel() { Dispose(); }

void KChannel::SendDatagram(int length) {
  if (socket != nullptr) socket->SendTo(m_Send_Ms.data(), static_cast<std::size_t>(length), RemoteEndPoint);
}

void KChannel::Connect() {
  // During the handshake this field holds the time of the last SYN or ACK sent, which is what
  // Update paces the repeats by.
  lastRecvTime = m_Service.TimeNow();
  m_Send_Ms.resize(KcpDatagram::SynLength);
  m_Send_Ms[0] = static_cast<char>(KcpProtocalType::SYN);
  KcpDatagram::WriteId(&m_Send_Ms[1], LocalConn());
  SendDatagram(KcpDatagram::SynLength);
}

void KChannel::Accept() {
  // Paced like the SYN: once per resend interval, not on every tick.
  lastRecvTime = m_Service.TimeNow();
  ++m_Answers;
  m_Send_Ms.resize(KcpDatagram::AckLength);
  m_Send_Ms[0] = static_cast<char>(KcpProtocalType::ACK);
  KcpDatagram::WriteId(&m_Send_Ms[1], LocalConn());
  KcpDatagram::WriteId(&m_Send_Ms[5], m_RemoteConn);
  SendDatagram(KcpDatagram::AckLength);
}

void KChannel::Disconnect() {
  if (socket == nullptr) return;
  isConnected = false;
  m_Send_Ms.assign(KcpDatagram::FinLength, 0);
  m_Send_Ms[0] = static_cast<char>(KcpProtocalType::FIN);
  KcpDatagram::WriteId(&m_Send_Ms[1], LocalConn());
  // Still 0 when a connecting side gives up before any ACK came.
  KcpDatagram::WriteId(&m_Send_Ms[5], m_RemoteConn);
  SendDatagram(KcpDatagram::FinLength);
}

void KChannel::Dispose() {
  // The exchange lets just one caller through, so the destructor can call this again after an
  // explicit Dispose without sending a second FIN.
  if (m_IsDisposed.exchange(true)) return;
  // Has to come before the socket pointer is cleared, or the FIN would not be sent.
  Disconnect();
  kcp.reset();
  socket = nullptr;
  sendBuffer.clear();
}

void KChannel::CreateKcp() {
  // KCP keeps the address of m_kcp_output and hands it back on output, so that member must stay in
  // place as long as the KCP lives.
  kcp.reset(Kcp::KcpCreate(m_RemoteConn, &m_kcp_output));
  Kcp::KcpSetoutput(kcp.get(), &KChannel::KcpOutputCallback);
  Kcp::KcpNodelay(kcp.get(), NetConstants::Kcp_NoDelay, NetConstants::Kcp_Interval, NetConstants::Kcp_Resend,
                  NetConstants::Kcp_NoCongestion);
  Kcp::KcpWndsize(kcp.get(), NetConstants::Kcp_SendWindow, NetConstants::Kcp_RecvWindow);
  Kcp::KcpSetmtu(kcp.get(), NetConstants::Kcp_Mtu);
}

int KChannel::KcpOutputCallback(const char* buf, int len, ikcpcb*, void* user) {
  const auto* target = static_cast<const KcpOutput*>(user);
  target->service->Output(buf, len, target->localConn);
  return len;
}

void KChannel::HandleConnnect(std::uint32_t remoteConn) {
  // Only a connecting side waits for an ACK; an accepted channel already has its KCP.
  if (isConnected || m_IsDisposed || GetChannelType() != ChannelType::Connect) return;
  m_RemoteConn = remoteConn;
  CreateKcp();
  isConnected = true;
  lastRecvTime = m_Service.TimeNow();
  // Comes last: the queued messages go straight into KCP, which must exist by now.
  HandleSend();
}

void KChannel::HandleRecv(const char* bytes, int offset, int length) {
  if (m_IsDisposed || !kcp) return;
  // For an accepting side this is the moment it becomes connected, as the other side sends MSG
  // only after it got the ACK.
  isConnected = true;
  Kcp::KcpInput(kcp.get(), bytes, offset, length);
  // Tested again on every round because the handler may dispose the channel, which frees the KCP.
  while (!m_IsDisposed && kcp) {
    const int n = Kcp::KcpPeeksize(kcp.get());
    // Negative means that no complete message is waiting; fragments stay in KCP until the rest
    // arrives.
    if (n < 0) break;
    m_Receive_Ms.resize(static_cast<std::size_t>(n));
    // An empty message is taken out and dropped, or it would block every later one.
    const int got = Kcp::KcpRecv(kcp.get(), m_Receive_Ms.data(), n);
    if (got != n) break;
    if (n == 0) continue;
    // Only a complete, non-empty message counts as a sign of life. Datagrams that carry nothing
    // but KCP acknowledgements do not put off the idle time-out.
    lastRecvTime = m_Service.TimeNow();
    // Copied out because m_Receive_Ms is reused for the next message while the handler owns what
    // it gets.
    std::vector<char> message(m_Receive_Ms.begin(), m_Receive_Ms.begin() + n);
    if (Kcp_Rv_Act) Kcp_Rv_Act(*this, std::move(message));
  }
}

void KChannel::KcpSend(const char* bytes, int index, int length) {
  if (m_IsDisposed || index < 0 || length < 0) return;
  if (kcp && Kcp::KcpWaitsnd(kcp.get()) > NetConstants::Kcp_MaxWaitSnd) return;
  Send(bytes + index, length);
}

void KChannel::Send(const char* bytes, int length) {
  if (isConnected && kcp) {
    Kcp::KcpSend(kcp.get(), bytes, length);
    return;
  }
  // Bounded: a channel that never connects must not grow without end.
  if (sendBuffer.size() >= static_cast<std::size_t>(NetConstants::Kcp_MaxWaitConnect)) return;
  sendBuffer.push_back(WaitSendBuffer{std::vector<char>(bytes, bytes + length), length});
}

void KChannel::HandleSend() {
  // Sent from the front, so messages queued during the handshake keep their order.
  while (!sendBuffer.empty() && kcp) {
    WaitSendBuffer buffer = std::move(sendBuffer.front());
    sendBuffer.pop_front();
    Kcp::KcpSend(kcp.get(), buffer.Bytes.data(), buffer.Length);
  }
}

void KChannel::OutOfTime_Act() {
  m_TimedOut = true;
  isConnected = false;
  // Only queues the removal. The service is iterating over its channels when Update gets here, and
  // erasing this one at once would break that loop.
  m_Service.Remove(Id);
}

void KChannel::Update() {
  if (m_IsDisposed || m_TimedOut) return;
  const std::uint32_t now = m_Service.TimeNow();
  if (isConnected) {
    // Unsigned subtraction stays right when the clock wraps: from 4294967290 to 10 gives 16 ms.
    if (now - lastRecvTime > NetConstants::KcpIdleSessionTimeOutMs) {
      OutOfTime_Act();
      return;
    }
    Kcp::KcpUpdate(kcp.get(), now);
    return;
  }
  // Measured from createTime, since each handshake repeat moves lastRecvTime and would put the
  // time-out off for ever.
  if (now - createTime > NetConstants::KcpIdleSessionTimeOutMs) {
    OutOfTime_Act();  // the handshake gave up
    return;
  }
  if (now - lastRecvTime >= NetConstants::Kcp_ReConnect) {
    if (GetChannelType() == ChannelType::Connect) {
      // Connect and Accept both reset lastRecvTime, which starts the next interval.
      Connect();
    } else if (m_Answers < NetConstants::Kcp_MaxAcceptAnswers) {
      Accept();  // bounded: the SYN's sender may be spoofed, and this answers it
    }
  }
}

void KChannel::Output(const char* bytes, int count) {
  // A disposed channel must stop here, as its socket pointer is gone or about to go.
  if (count <= 0 || m_IsDisposed) return;
  // Shares its buffer with the handshake datagrams; the capacity reserved in the constructor holds
  // a full KCP packet plus the header, so this normally allocates nothing.
  m_Send_Ms.resize(static_cast<std::size_t>(count) + KcpDatagram::MsgHeadLength);
  m_Send_Ms[0] = static_cast<char>(KcpProtocalType::MSG);
  KcpDatagram::WriteId(&m_Send_Ms[1], LocalConn());
  std::copy(bytes, bytes + count, m_Send_Ms.begin() + KcpDatagram::MsgHeadLength);
  SendDatagram(count + KcpDatagram::MsgHeadLength);
}

int KChannel::WaitSnd() const { return kcp ? ikcp_waitsnd(kcp.get()) : 0; }

}  // namespace Corvane
