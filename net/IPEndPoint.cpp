/*
 * Keeps a socket address of either family in one sockaddr_storage and converts it to and from
 * text. The stored family decides how the bytes are read, and m_Len carries the length socket
 * calls need. A default endpoint has neither family: its port is 0 and its address text is empty.
 */
#include "net/IPEndPoint.h"

#include <arpa/inet.h>

#include <cstring>
#include <stdexcept>

namespace Corvane {

IPEndPoint::IPEndPoint(const std::string& address, int port) {
  // Checked before the cast to 16 bits, which would turn 65536 into port 0.
  if (port < 0 || port > 65535) throw std::invalid_argument("port out of range: " + std::to_string(port));
  auto* v4 = reinterpret_cast<sockaddr_in*>(&m_Addr);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&m_Addr);
  if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<std::uint16_t>(port));
    m_Len = sizeof(sockaddr_in);
  } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<std::uint16_t>(port));
    m_Len = sizeof(sockaddr_in6);
  } else {
    throw std::invalid_argument("not an IP address: " + address);
  }
}

IPEndPoint IPEndPoint::FromSockAddr(const sockaddr* addr, socklen_t len) {
  IPEndPoint ep;
  // Clipped to the storage, so a longer length cannot make the copy run past it.
  if (len > sizeof(ep.m_Addr)) len = sizeof(ep.m_Addr);
  std::memcpy(&ep.m_Addr, addr, len);
  ep.m_Len = len;
  return ep;
}

int IPEndPoint::Port() const {
  if (m_Addr.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(&m_Addr)->sin_port);
  if (m_Addr.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(&m_Addr)->sin6_port);
  return 0;
}

std::string IPEndPoint::Address() const {
  char text[INET6_ADDRSTRLEN] = {};
  if (m_Addr.ss_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&m_Addr)->sin_addr, text, sizeof(text));
  } else if (m_Addr.ss_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&m_Addr)->sin6_addr, text, sizeof(text));
  }
  return text;
}

std::string IPEndPoint::ToString() const {
  return Family() == AF_INET6 ? "[" + Address() + "]:" + std::to_string(Port())
                              : Address() + ":" + std::to_string(Port());
}

bool operator==(const IPEndPoint& a, const IPEndPoint& b) {
  // Only family, port and address bytes count below; an IPv6 scope id or flow label makes no
  // difference.
  if (a.m_Addr.ss_family != b.m_Addr.ss_family) return false;
  if (a.m_Addr.ss_family == AF_INET) {
    const auto* x = reinterpret_cast<const sockaddr_in*>(&a.m_Addr);
    const auto* y = reinterpret_cast<const sockaddr_in*>(&b.m_Addr);
    return x->sin_port == y->sin_port && x->sin_addr.s_addr == y->sin_addr.s_addr;
  }
  if (a.m_Addr.ss_family == AF_INET6) {
    const auto* x = reinterpret_cast<const sockaddr_in6*>(&a.m_Addr);
    const auto* y = reinterpret_cast<const sockaddr_in6*>(&b.m_Addr);
    return x->sin6_port == y->sin6_port && std::memcmp(&x->sin6_addr, &y->sin6_addr, sizeof(in6_addr)) == 0;
  }
  // Reached for families other than the two above, so two default endpoints are equal.
  return a.m_Len == b.m_Len;
}

}  // namespace Corvane
