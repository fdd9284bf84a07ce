#pragma once
// A plain blocking TCP listener on 127.0.0.1 for the peer tests: accepts, reads
// and writes raw bytes, so the tests see exactly what crosses the wire.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Corvane::Testing {

// Waits for a condition that another thread makes true; gives up after a generous
// bound so a broken build fails instead of hanging.
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class LoopbackListener {
 public:
  LoopbackListener() {
    m_Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(m_Fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_Fd, 8) != 0)
      throw std::runtime_error("listener");
    socklen_t len = sizeof addr;
    ::getsockname(m_Fd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_Port = ntohs(addr.sin_port);
  }
  ~LoopbackListener() {
    for (int c : m_Clients) ::close(c);
    ::close(m_Fd);
  }
  int Port() const { return m_Port; }

  // The next connection, or -1 when none comes within the bound.
  int Accept(int boundMs = 10000) {
    pollfd p{m_Fd, POLLIN, 0};
    if (::poll(&p, 1, boundMs) <= 0) return -1;
    const int c = ::accept(m_Fd, nullptr, nullptr);
    if (c >= 0) m_Clients.push_back(c);
    return c;
  }
  // Reads exactly n bytes (or what came before the peer closed or the bound ran out).
  static std::vector<uint8_t> ReadExactly(int fd, std::size_t n, int boundMs = 10000) {
    std::vector<uint8_t> out;
    while (out.size() < n) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, boundMs) <= 0) break;
      uint8_t buf[4096];
      const ssize_t got = ::recv(fd, buf, std::min(sizeof buf, n - out.size()), 0);
      if (got <= 0) break;
      out.insert(out.end(), buf, buf + got);
    }
    return out;
  }
  // True when the peer closed (or reset) the connection within the bound.
  static bool SeesEnd(int fd, int boundMs = 10000) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, boundMs) <= 0) return false;
    uint8_t b;
    return ::recv(fd, &b, 1, 0) <= 0;
  }
  static void Write(int fd, const std::vector<uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }

 private:
  int m_Fd = -1;
  int m_Port = 0;
  std::vector<int> m_Clients;
};

}  // namespace Corvane::Testing
