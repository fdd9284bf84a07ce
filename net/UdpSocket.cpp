/*
 * Sends and receives datagrams without blocking and reports failure through return values instead
 * of exceptions. A descriptor of -1 stands for a socket that could not be made or was closed, and
 * the calls that use the descriptor test for it first.
 */
#include "net/UdpSocket.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace Corvane {

UdpSocket::UdpSocket() : m_Fd(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}

UdpSocket::~UdpSocket() { Close(); }

void UdpSocket::Close() {
  if (m_Fd >= 0) ::close(m_Fd);
  // Reset so that a second Close, or the destructor after it, cannot close a number reused
  // elsewhere.
  m_Fd = -1;
}

bool UdpSocket::Bind(const IPEndPoint& local) {
  return m_Fd >= 0 && ::bind(m_Fd, local.SockAddr(), local.SockAddrLen()) == 0;
}

IPEndPoint UdpSocket::LocalEndPoint() const {
  sockaddr_storage addr{};
  socklen_t len = sizeof(addr);
  if (m_Fd < 0 || ::getsockname(m_Fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return {};
  return IPEndPoint::FromSockAddr(reinterpret_cast<sockaddr*>(&addr), len);
}

bool UdpSocket::SendTo(const char* data, std::size_t size, const IPEndPoint& to) const {
  if (m_Fd < 0) return false;
  return ::sendto(m_Fd, data, size, MSG_NOSIGNAL, to.SockAddr(), to.SockAddrLen()) == static_cast<ssize_t>(size);
}

long UdpSocket::ReceiveFrom(char* buffer, std::size_t size, IPEndPoint& from) const {
  if (m_Fd < 0) return Error;
  sockaddr_storage addr{};
  socklen_t len = sizeof(addr);
  // A datagram longer than the buffer is cut and its rest lost: 1500 bytes read into 1024 return
  // 1024.
  const ssize_t n = ::recvfrom(m_Fd, buffer, size, 0, reinterpret_cast<sockaddr*>(&addr), &len);
  // On both failure results the caller's endpoint is left unchanged.
  if (n < 0) return (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? WouldBlock : Error;
  from = IPEndPoint::FromSockAddr(reinterpret_cast<sockaddr*>(&addr), len);
  return static_cast<long>(n);
}

}  // namespace Corvane
