// Our KCP against kcp-go, an independent implementation, over UDP on loopback. The Go
// peer echoes every message, so each one crosses the link in both directions.
#include "platform/kcp/ikcp.h"
#include "tests/kcp/ChildProcess.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

#ifdef KCP_GO_PEER
constexpr const char* kPeerPath = KCP_GO_PEER;
#else
// A null path makes the test skip itself. That check has to come before a GoPeer is built, since
// its constructor makes a std::string from the path.
constexpr const char* kPeerPath = nullptr;
#endif

constexpr std::uint32_t kConv = 0x11223344;
constexpr int kMtu = 470;
// A KCP segment header takes 24 bytes, so 446 bytes of payload fit in one datagram and a message
// of 447 needs two fragments.
constexpr int kMss = kMtu - 24;

// The Go peer as a child process; its first line of output is its port.
class GoPeer {
 public:
  // The peer gets the same conversation number as our side, because KCP refuses segments that
  // carry another. Its 90 s time-out outlasts the 80 s the test waits for echoes.
  explicit GoPeer(double loss)
      : m_Process({kPeerPath, "-loss=" + std::to_string(loss), "-conv=" + std::to_string(kConv), "-timeout=90s"}) {
    std::string line;
    // ReadLine blocks until the peer prints its port. The port stays 0 when the peer ends without
    // output, and the test asserts on that.
    if (m_Process.ReadLine(line)) m_Port = std::atoi(line.c_str());
  }
  int Port() const { return m_Port; }

 private:
  Corvane::Testing::ChildProcess m_Process;
  int m_Port = 0;
};

struct Endpoint {
  int fd = -1;
  sockaddr_in peer{};
  double loss = 0;
  std::mt19937 rng{99};
  int largestOutput = 0;
};

// KCP calls this for each datagram it wants sent, with the Endpoint as user pointer. A datagram
// dropped here still returns its length, so KCP sees an ordinary network loss and has to resend.
// The draw lies in [0, 1), so a loss of 0 drops nothing.
int Output(const char* buf, int len, ikcpcb*, void* user) {
  auto* ep = static_cast<Endpoint*>(user);
  ep->largestOutput = std::max(ep->largestOutput, len);
  if (std::uniform_real_distribution<double>(0, 1)(ep->rng) >= ep->loss) {
    sendto(ep->fd, buf, static_cast<std::size_t>(len), 0, reinterpret_cast<const sockaddr*>(&ep->peer), sizeof(ep->peer));
  }
  return len;
}

std::uint32_t NowMs() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

class KcpGoInteropTest : public ::testing::TestWithParam<double> {};

TEST_P(KcpGoInteropTest, MessagesCrossBothWaysWholeAndInOrder) {
  if (kPeerPath == nullptr) GTEST_SKIP() << "go is not installed: the kcp-go peer was not built";
  const double loss = GetParam();
  GoPeer peer(loss);
  ASSERT_GT(peer.Port(), 0) << "the kcp-go peer did not start";

  Endpoint ep;
  ep.loss = loss;
  // Non-blocking, so that the receive loop ends once the socket is empty and ikcp_update gets its
  // turn.
  ep.fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
  ASSERT_GE(ep.fd, 0);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The local port is left at 0, so the system picks a free one.
  ASSERT_EQ(bind(ep.fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)), 0);
  ep.peer.sin_family = AF_INET;
  ep.peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ep.peer.sin_port = htons(static_cast<std::uint16_t>(peer.Port()));

  // Declared after ep, so KCP is released while the Endpoint it points to still exists.
  std::unique_ptr<ikcpcb, void (*)(ikcpcb*)> kcp(ikcp_create(kConv, &ep), ikcp_release);
  ikcp_setoutput(kcp.get(), Output);
  ikcp_nodelay(kcp.get(), 1, 10, 1, 1);
  ikcp_wndsize(kcp.get(), 256, 256);
  ikcp_setmtu(kcp.get(), kMtu);

  std::vector<std::string> sent;
  // Sizes around the fragment limit: 445 and 446 bytes fit one segment, 447 takes two and 4000
  // takes nine. The last is the longest message KCP accepts at this MTU.
  const std::size_t sizes[] = {32, kMss - 1, kMss, kMss + 1, 4000, 1, IKCP_MAX_FRAGMENTS * kMss};
  for (int round = 0; round < 20; ++round) {
    for (std::size_t size : sizes) {
      std::string m(size, '\0');
      // The message's index shifts the pattern, so two messages of the same size differ and a swap
      // or repeat would show.
      for (std::size_t i = 0; i < size; ++i) m[i] = static_cast<char>((i * 13 + sent.size() * 7) & 0xff);
      ASSERT_EQ(ikcp_send(kcp.get(), m.data(), static_cast<int>(m.size())), 0);
      sent.push_back(std::move(m));
    }
  }

  std::vector<std::string> echoed;
  std::vector<char> datagram(65536);
  std::vector<char> message(1 << 20);
  const auto start = std::chrono::steady_clock::now();
  while (echoed.size() < sent.size() && std::chrono::steady_clock::now() - start < std::chrono::seconds(80)) {
    for (;;) {
      const ssize_t n = recv(ep.fd, datagram.data(), datagram.size(), 0);
      if (n <= 0) break;
      ikcp_input(kcp.get(), datagram.data(), static_cast<long>(n));
    }
    ikcp_update(kcp.get(), NowMs());
    // A negative result means that no whole message is ready.
    for (int n; (n = ikcp_recv(kcp.get(), message.data(), static_cast<int>(message.size()))) >= 0;) {
      echoed.emplace_back(message.data(), static_cast<std::size_t>(n));
    }
    usleep(1000);
  }
  close(ep.fd);

  ASSERT_EQ(echoed.size(), sent.size());
  for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(echoed[i], sent[i]) << "message " << i;
  EXPECT_LE(ep.largestOutput, kMtu);
}

// Test names may not hold a decimal point, so the loss becomes a whole percentage, such as loss10
// for 0.1.
INSTANTIATE_TEST_SUITE_P(Loss, KcpGoInteropTest, ::testing::Values(0.0, 0.1, 0.2),
                         [](const auto& info) { return "loss" + std::to_string(static_cast<int>(info.param * 100)); });

}  // namespace
