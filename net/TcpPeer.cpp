/*
 * Carries length-prefixed payloads over one non-blocking TCP socket. Send writes a frame into the
 * send ring and SendStep passes it to the socket piece by piece; ReceiveStep collects incoming
 * bytes until Unpack can cut out whole payloads. The atomic state steers both workers: in
 * EConnecting the send worker finishes the connect, in EConnected both move bytes, and in
 * EDisConnect both idle. Each ring has its own lock, and replacing the socket or the rings takes
 * both.
 */
#include "net/TcpPeer.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "framework/AssertThat.h"
#include "framework/DebugHandler.h"

namespace Corvane {

namespace {

bool Transient(int err) { return err == EAGAIN || err == EWOULDBLOCK || err == EINTR; }

// Readiness within one of the link's poll times.
bool Ready(int fd, short events, std::chrono::microseconds wait) {
  // The wait is converted to nanoseconds, 1 us becoming 1000, with the seconds fixed at 0, so it
  // must stay below one second. Error and hang-up count as ready, so that the caller's next socket
  // call picks up the cause.
  pollfd p{fd, events, 0};
  const timespec ts{0, static_cast<long>(wait.count()) * 1000};
  return ::ppoll(&p, 1, &ts, nullptr) > 0 && (p.revents & (events | POLLERR | POLLHUP)) != 0;
}

void SetOption(int fd, int level, int name, const void* value, socklen_t len) {
  // Options the platform lacks (don't-fragment on IPv6) are not worth failing for.
  (void)::setsockopt(fd, level, name, value, len);
}

int MakeSocket(int family) {
  const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "TcpPeer socket");
  const int size = TcpPeer::SocketBufferSize;
  SetOption(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
  SetOption(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
  const int on = 1;
  SetOption(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  if (family == AF_INET) {
    const int pmtu = IP_PMTUDISC_DO;
    SetOption(fd, IPPROTO_IP, IP_MTU_DISCOVER, &pmtu, sizeof pmtu);
  }
  timeval tv{TcpPeer::ISocket_TimeOut / 1000, (TcpPeer::ISocket_TimeOut % 1000) * 1000};
  SetOption(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  SetOption(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  const int flags = ::fcntl(fd, F_GETFL, 0);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
    // Saved first, because close may overwrite errno.
    const int err = errno;
    ::close(fd);
    throw std::system_error(err, std::generic_category(), "TcpPeer non-blocking");
  }
  return fd;
}

}  // namespace

TcpPeer::~TcpPeer() { Dispose(); }

bool TcpPeer::Init() {
  EPeerState(Corvane::EPeerState::EDisConnect);
  InitThread();
  InitBlockBuffer();
  return true;
}

void TcpPeer::InitThread() {
  // Lets a peer that was disposed and started again be disposed once more; otherwise Dispose would
  // return early and leave the new workers running.
  m_Disposed = false;
  m_SendThread = std::make_unique<CThread>();
  m_SendThread->Init("Send_Thread", 1, [this](float) { SendStep(); }, 1);
  m_ReceiveThread = std::make_unique<CThread>();
  m_ReceiveThread->Init("Receive_Thread", 1, [this](float) { ReceiveStep(); }, 1);
}

void TcpPeer::InitBlockBuffer() {
  // Connect calls this with both locks already held, which works because they are recursive.
  // Frames still unsent in the old ring are discarded.
  std::scoped_lock lock(SendLocker, ReceiveLocker);
  m_SendBuffer = std::make_unique<ByteBlockBuffer>(BlockSize);
  m_ReceiveBuffer = std::make_unique<ByteBlockBuffer>(BlockSize);
  m_ReceiveFrameBuffer = std::make_unique<ByteArray>();
  m_SendRefusing = false;
}

void TcpPeer::Connect(const std::string& ip, int port) {
  AssertThat::IsNotNullOrEmpty(ip);
  Connect(IPEndPoint(ip, port));
}

void TcpPeer::Connect(const IPEndPoint& endpoint) {
  if (IsConnected() || IsConnecting()) return;
  EPeerState(Corvane::EPeerState::EConnecting);
  ConnectingEvent();
  int fd = -1;
  try {
    fd = MakeSocket(endpoint.Family());
  } catch (...) {
    // Left at EConnecting, the state would make every later Connect return at once.
    EPeerState(Corvane::EPeerState::EDisConnect);
    throw;
  }
  bool connected = false;
  {
    // With both locks held neither worker is inside a step, so the old descriptor is not in use
    // when it is closed and its number may be reused.
    std::scoped_lock lock(SendLocker, ReceiveLocker);
    CloseSocket();
    m_Socket.store(fd);
    InitBlockBuffer();
    m_ConnectDeadline = m_Clock.Now() + ConnectTimeOut();
    m_ConnectPending = true;
    if (::connect(fd, endpoint.SockAddr(), endpoint.SockAddrLen()) == 0) {
      m_ConnectPending = false;
      connected = true;
    } else if (errno != EINPROGRESS && errno != EINTR) {
      m_ConnectPending = false;
      // Like an asynchronous completion with an error: the link stays down.
      EPeerState(Corvane::EPeerState::EDisConnect);
      return;
    }
  }
  if (connected) Connected();
}

void TcpPeer::Connected() {
  if (EPeerState() != Corvane::EPeerState::EConnecting) return;
  ConnectedEvent();
  // Listeners ran while the state was still EConnecting, so a Send from OnConnected is refused.
  // The exchange succeeds only if the state is unchanged: a DisConnect made meanwhile is kept, not
  // overwritten with EConnected.
  auto expected = Corvane::EPeerState::EConnecting;
  m_EPeerState.compare_exchange_strong(expected, Corvane::EPeerState::EConnected);
}

// On the send worker, under SendLocker: the socket is the current one, so its
// outcome cannot land on a later connection.
void TcpPeer::CompleteConnect() {
  const int fd = m_Socket.load();
  // Connect sets EConnecting before it stores the new socket, so a tick in between may find no
  // socket, or one whose connect is already settled.
  if (fd < 0 || !m_ConnectPending) return;
  if (!Ready(fd, POLLOUT, SocketSendPollTime)) {
    // A connect begun at 10 s with the 5000 ms default is given up by the first tick at or after
    // 15 s. No exception is raised for this; the owner sees it only in the state.
    if (m_Clock.Now() >= m_ConnectDeadline) {
      DebugHandler::LogWarning("TcpPeer connect timed out");
      m_ConnectPending = false;
      auto expected = Corvane::EPeerState::EConnecting;
      m_EPeerState.compare_exchange_strong(expected, Corvane::EPeerState::EDisConnect);
    }
    return;
  }
  int err = 0;
  socklen_t len = sizeof err;
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
  sockaddr_storage peer{};
  socklen_t peerLen = sizeof peer;
  // A clear SO_ERROR alone does not prove a connection; getpeername fails if the socket has no
  // peer.
  if (err == 0 && ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLen) != 0) err = errno;
  m_ConnectPending = false;
  if (err != 0) {
    auto expected = Corvane::EPeerState::EConnecting;
    m_EPeerState.compare_exchange_strong(expected, Corvane::EPeerState::EDisConnect);
    return;
  }
  Connected();
}

bool TcpPeer::Send(MsgBase::Handle msg) {
  if (!msg) return false;
  return Send(msg->GetStreamView());
}

bool TcpPeer::Send(std::span<const uint8_t> bytes) {
  if (EPeerState() != Corvane::EPeerState::EConnected) return false;
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) return false;
  {
    // Prefix and payload go in under one lock, so frames from different threads cannot interleave.
    std::lock_guard lock(SendLocker);
    if (!m_SendBuffer || !HasSendRoom(bytes.size() + 4)) return false;
    const auto n = static_cast<uint32_t>(bytes.size());
    // A 300-byte payload gets the prefix 2C 01 00 00 and takes 304 bytes of the ring.
    const uint8_t prefix[4] = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                               static_cast<uint8_t>(n >> 24)};
    m_SendBuffer->WriteAllBytes(prefix);
    m_SendBuffer->WriteAllBytes(bytes);
  }
  SocketSendEvent(bytes);
  return true;
}

// Under SendLocker. A run of refusals ends once the ring has drained to half its
// bound, so a ring that hovers at the bound is not logged on every send.
bool TcpPeer::HasSendRoom(std::size_t frameLength) {
  const std::size_t waiting = m_SendBuffer->Length();
  const std::size_t bound = MaxSendBuffered();
  if (m_SendRefusing && waiting <= bound / 2) m_SendRefusing = false;
  // Testing the frame against the bound first keeps the unsigned subtraction from wrapping. With
  // 4194304 as the bound and 4194000 bytes waiting, a frame of 304 still fits and one of 305 is
  // refused.
  if (frameLength <= bound && waiting <= bound - frameLength) return true;
  if (!std::exchange(m_SendRefusing, true)) {
    DebugHandler::LogWarning("TcpPeer send ring full (" + std::to_string(waiting) + " of " + std::to_string(bound) +
                             " bytes waiting): sends refused until it drains");
  }
  return false;
}

std::size_t TcpPeer::SendBuffered() {
  std::lock_guard lock(SendLocker);
  return m_SendBuffer ? m_SendBuffer->Length() : 0;
}

// The socket stays open and queued frames stay in the ring until the next Connect or Dispose
// clears them away.
void TcpPeer::DisConnect() { EPeerState(Corvane::EPeerState::EDisConnect); }

void TcpPeer::AbortThread() {
  if (m_SendThread) m_SendThread->Dispose();
  if (m_ReceiveThread) m_ReceiveThread->Dispose();
}

void TcpPeer::Dispose() {
  if (m_Disposed) return;
  m_Disposed = true;
  EPeerState(Corvane::EPeerState::EDisConnect);
  // Joined before the locks are taken below: a worker needs its lock to finish a step, so joining
  // with the locks held could deadlock. For the same reason, do not call Dispose from a listener
  // that runs on a worker.
  AbortThread();
  m_SendThread.reset();
  m_ReceiveThread.reset();
  OnSocketReceive.Clear();
  OnSocketSend.Clear();
  OnConnecting.Clear();
  OnConnected.Clear();
  OnDisconnected.Clear();
  std::scoped_lock lock(SendLocker, ReceiveLocker);
  m_SendBuffer.reset();
  m_ReceiveBuffer.reset();
  m_ReceiveFrameBuffer.reset();
  CloseSocket();
}

bool TcpPeer::IsConnected() const {
  return EPeerState() == Corvane::EPeerState::EConnected && m_Socket.load() >= 0;
}

void TcpPeer::CloseSocket() {
  const int fd = m_Socket.exchange(-1);
  if (fd >= 0) ::close(fd);
}

void TcpPeer::MarkDown() {
  EPeerState(Corvane::EPeerState::EDisConnect);
  // Closed for good by the next Connect or Dispose; shutting it now tells the server.
  const int fd = m_Socket.load();
  // Shut down rather than closed, because the receive worker holds only ReceiveLocker here. The
  // send worker may be using the descriptor, and a closed number could be handed out again under
  // it.
  if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

void TcpPeer::RaiseException(const std::exception& e) { OnException.Invoke(e); }

void TcpPeer::SendStep() {
  std::lock_guard lock(SendLocker);
  if (IsConnecting()) {
    CompleteConnect();
    return;
  }
  if (!IsConnected() || !m_SendBuffer) return;
  try {
    ReadOperator& reader = m_SendBuffer->Reader();
    const int32_t n = reader.GetHowManyCountCanReadInThisBlock();
    if (n <= 0 || !Ready(m_Socket.load(), POLLOUT, SocketSendPollTime)) return;
    const ssize_t sent = ::send(m_Socket.load(), reader.Data(), static_cast<std::size_t>(n), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0) {
      if (Transient(errno)) return;
      throw std::system_error(errno, std::generic_category(), "TcpPeer send");
    }
    // Only what the kernel took is consumed: if 1000 of 3000 bytes went out, the other 2000 are
    // offered again on a later tick.
    reader.MovePosition(static_cast<int32_t>(sent));
  } catch (const std::exception& e) {
    // Listeners run on the send worker with SendLocker held. The state is not changed here; a
    // listener has to set EDisConnect, as the manager's does, or the next tick tries the same
    // socket again.
    RaiseException(e);
  }
}

void TcpPeer::ReceiveStep() {
  std::lock_guard lock(ReceiveLocker);
  if (!IsConnected() || !m_ReceiveBuffer) return;
  try {
    const int fd = m_Socket.load();
    if (!Ready(fd, POLLIN, SocketReceivePollTime)) return;
    WriteOperator& writer = m_ReceiveBuffer->Writer();
    const int32_t room = writer.GetHowManyCountCanWriteInThisBlock();
    const ssize_t got = ::recv(fd, writer.Data(), static_cast<std::size_t>(room), MSG_DONTWAIT);
    if (got == 0) {
      // Readable with nothing to read: the server closed the connection.
      MarkDown();
      throw std::runtime_error("TcpPeer connection closed by the server");
    }
    if (got < 0) {
      if (Transient(errno)) return;
      throw std::system_error(errno, std::generic_category(), "TcpPeer receive");
    }
    writer.MovePosition(static_cast<int32_t>(got));
    m_ReceiveScratch.clear();
    m_ReceiveBuffer->ReadAllBytes(m_ReceiveScratch);
    // The frame buffer carries an incomplete frame over from one tick to the next.
    m_ReceiveFrameBuffer->Write(m_ReceiveScratch);
    const std::size_t limit = MaxFrameLength();
    const bool ok = Unpack(*m_ReceiveFrameBuffer, limit, [this](std::span<const uint8_t> payload) {
      SocketReceiveEvent(payload);
    });
    if (!ok) {
      // After a bad length the start of the next frame is unknown, so the rest of the stream is
      // useless. Payloads ahead of it were already delivered.
      MarkDown();
      m_ReceiveFrameBuffer->Clear();
      throw std::runtime_error("TcpPeer frame length above " + std::to_string(limit));
    }
  } catch (const std::exception& e) {
    RaiseException(e);
  }
}

bool TcpPeer::Unpack(ByteArray& buffer, std::size_t maxLength, const Deliver& deliver) {
  maxLength = std::min<std::size_t>(maxLength, std::numeric_limits<int32_t>::max());
  while (buffer.Length() > 4) {
    std::span<const uint8_t> held = buffer.Peek();
    const std::size_t n = static_cast<std::size_t>(held[0]) | static_cast<std::size_t>(held[1]) << 8 |
                          static_cast<std::size_t>(held[2]) << 16 | static_cast<std::size_t>(held[3]) << 24;
    // Checked before waiting for the payload, so an oversized frame is refused on its prefix
    // instead of being collected.
    if (n > maxLength) return false;
    // For n = 300, 204 held bytes are 200 of payload and must wait. With 310 held, bytes 4 to 303
    // are delivered, 304 are skipped, and the last 6 begin the next frame.
    if (held.size() - 4 < n) return true;  // incomplete: wait for more bytes
    deliver(held.subspan(4, n));
    // Skipped only after delivery, since the payload is a view into this buffer.
    buffer.Skip(4 + n);
  }
  return true;
}

}  // namespace Corvane
