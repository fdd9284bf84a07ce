#pragma once
// An IPv4 or IPv6 address with a port.
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <string>

namespace Corvane {

class IPEndPoint {
 public:
  IPEndPoint() = default;
  // Parses IPv4 or IPv6 notation; throws std::invalid_argument when it is neither.
  IPEndPoint(const std::string& address, int port);
  static IPEndPoint FromSockAddr(const sockaddr* addr, socklen_t len);

  int Port() const;
  std::string Address() const;
  int Family() const { return m_Addr.ss_family; }
  const sockaddr* SockAddr() const { return reinterpret_cast<const sockaddr*>(&m_Addr); }
  socklen_t SockAddrLen() const { return m_Len; }
  std::string ToString() const;

  friend bool operator==(const IPEndPoint& a, const IPEndPoint& b);

 private:
  sockaddr_storage m_Addr{};
  socklen_t m_Len = 0;
};

}  // namespace Corvane
