// Any messages from one or two clients to the test frame server, through the real
// datagram entry (SYN, then KCP data in MSG datagrams), with clock steps between:
// nothing may crash, and every answer the server sends is a valid message frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzSteps.h"
#include "net/KcpDatagram.h"
#include "net/UdpSocket.h"
#include "platform/kcp/ikcp.h"
#include "protocol/MsgBase.h"
#include "tests/support/FakeClock.h"
#include "tools/testframeserver/TestFrameServer.h"

namespace Corvane {

// The seam the server declares: its service's datagram entry.
class TestFrameServerProbe {
 public:
  static void Datagram(TestFrameServer& server, const char* data, std::size_t size, const IPEndPoint& from) {
    server.m_Service.HandleDatagram(data, size, from);
  }
};

}  // namespace Corvane

using namespace Corvane;

namespace {

// One client: a socket of ours (where the server's datagrams land) and a KCP end.
struct Client {
  UdpSocket socket;
  IPEndPoint address;
  std::uint32_t id = 0;
  std::uint32_t serverConn = 0;  // the server's id of the channel, once the SYN went
  TestFrameServer* server = nullptr;
  ikcpcb* kcp = nullptr;
  std::vector<char> datagram;

  explicit Client(std::uint32_t clientId) : id(clientId) {
    FUZZ_CHECK(socket.Bind(IPEndPoint("127.0.0.1", 0)));
    address = IPEndPoint("127.0.0.1", socket.LocalEndPoint().Port());
  }

  static int Output(const char* buf, int len, ikcpcb*, void* user) {
    auto& self = *static_cast<Client*>(user);
    self.datagram.assign(KcpDatagram::MsgHeadLength, 0);
    self.datagram[0] = static_cast<char>(KcpProtocalType::MSG);
    KcpDatagram::WriteId(&self.datagram[1], self.id);
    self.datagram.insert(self.datagram.end(), buf, buf + len);
    TestFrameServerProbe::Datagram(*self.server, self.datagram.data(), self.datagram.size(), self.address);
    return len;
  }

  void Start(TestFrameServer& s, std::uint32_t conn, std::uint32_t now) {
    server = &s;
    serverConn = conn;
    char syn[KcpDatagram::SynLength] = {static_cast<char>(KcpProtocalType::SYN)};
    KcpDatagram::WriteId(syn + 1, id);
    TestFrameServerProbe::Datagram(s, syn, sizeof syn, address);
    kcp = ikcp_create(conn, this);
    ikcp_setoutput(kcp, &Client::Output);
    ikcp_nodelay(kcp, 1, 10, 1, 1);
    ikcp_wndsize(kcp, 256, 256);
    ikcp_setmtu(kcp, 470);
    ikcp_update(kcp, now);
  }

  // Reads what the server sent; its KCP data goes to our end, whose messages must
  // be valid frames.
  void Drain() {
    std::vector<char> buffer(8192);
    IPEndPoint from;
    for (;;) {
      const long n = socket.ReceiveFrom(buffer.data(), buffer.size(), from);
      if (n < 0) break;
      if (!kcp || n < KcpDatagram::MsgMinLength || buffer[0] != static_cast<char>(KcpProtocalType::MSG)) continue;
      ikcp_input(kcp, buffer.data() + KcpDatagram::MsgHeadLength, n - KcpDatagram::MsgHeadLength);
    }
    while (kcp) {
      const int size = ikcp_peeksize(kcp);
      if (size < 0) break;
      std::vector<std::uint8_t> message(static_cast<std::size_t>(size));
      FUZZ_CHECK(ikcp_recv(kcp, reinterpret_cast<char*>(message.data()), size) == size);
      FUZZ_CHECK(MsgBase::Create()->CheckMsgHead(message));
    }
  }

  void Stop() {
    if (kcp) ikcp_release(kcp);
    kcp = nullptr;
    server = nullptr;
  }
};

}  // namespace

// Records: [op][length, 16-bit little-endian][bytes]. op 0 and 1: the bytes as one
// message of client 0 or 1 (a client's first message connects it); 2: the clock
// moves bytes[0] * 8 ms and everybody ticks; 3: the bytes as a raw datagram from
// client 0's address.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Client clients[2] = {Client(7001), Client(7002)};
  Testing::FakeClock clock{std::chrono::milliseconds(1)};
  TestFrameServerSettings settings;
  settings.players = size > 0 && (data[0] & 0x80) ? 2 : 1;
  settings.framesPerAnswer = 20;
  TestFrameServer server(settings, clock);
  FUZZ_CHECK(server.IsBound());
  for (auto& c : clients) c.Drain();  // what an earlier run left
  std::uint32_t nextConn = 1001;      // the ids the service gives its channels

  FuzzSteps steps(data, size);
  for (FuzzStep step; steps.Next(step);) {
    const std::uint8_t op = step.op;
    const std::size_t n = step.size;
    const char* bytes = step.bytes;
    const auto now = static_cast<std::uint32_t>(clock.NowMs());
    switch (op) {
      case 0:
      case 1: {
        Client& c = clients[op];
        if (!c.kcp) c.Start(server, nextConn++, now);
        ikcp_send(c.kcp, bytes, static_cast<int>(n));
        ikcp_flush(c.kcp);
        break;
      }
      case 2:
        clock.Advance(std::chrono::milliseconds(n > 0 ? static_cast<std::uint8_t>(bytes[0]) * 8u : 1u));
        server.Update();
        for (auto& c : clients)
          if (c.kcp) ikcp_update(c.kcp, static_cast<std::uint32_t>(clock.NowMs()));
        break;
      case 3:
        TestFrameServerProbe::Datagram(server, bytes, n, clients[0].address);
        break;
    }
    for (auto& c : clients) c.Drain();
  }
  for (auto& c : clients) c.Stop();
  return 0;
}
