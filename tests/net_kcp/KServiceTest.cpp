// The datagram layer on a fake clock: a client-mode service against a hand-driven
// UDP socket that plays the frame server.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "net/KService.h"
#include "net/KcpDatagram.h"
#include "net/NetConstants.h"
#include "platform/kcp/ikcp.h"
#include "tests/support/FakeClock.h"

namespace Corvane {
namespace {

using Bytes = std::vector<char>;
constexpr std::uint32_t kServerId = 777;

// Lays out the head bytes, then four bytes per id, then zero padding. Datagram({2}, {kServerId,
// id}) is 1 + 4 + 4 = 9 bytes.
Bytes Datagram(std::initializer_list<int> head, std::initializer_list<std::uint32_t> ids, std::size_t pad = 0) {
  Bytes out;
  for (int b : head) out.push_back(static_cast<char>(b));
  for (std::uint32_t id : ids) {
    out.resize(out.size() + 4);
    // The address is taken after the resize, which may have moved the buffer.
    KcpDatagram::WriteId(&out[out.size() - 4], id);
  }
  out.resize(out.size() + pad, 0);
  return out;
}

// Drains the socket until ReceiveFrom returns a negative value. An empty datagram has length 0 and
// is kept as an empty entry. Tests also call this just to throw away earlier traffic before
// counting.
std::vector<Bytes> ReceiveAll(const UdpSocket& socket) {
  std::vector<Bytes> out;
  Bytes buffer(65536);
  IPEndPoint from;
  for (long n; (n = socket.ReceiveFrom(buffer.data(), buffer.size(), from)) >= 0;) {
    out.emplace_back(buffer.begin(), buffer.begin() + n);
  }
  return out;
}

// The server's end of the KCP conversation, driven by the test.
class ServerKcp {
 public:
  // The conversation is created with the client's id, the receiver of what this end sends. KCP
  // puts that id in the first four bytes of its packet, so behind the prefix added below a
  // datagram reads type, sender id, receiver id. KCP keeps this object's address and the socket is
  // held by reference, so the object must stay in place and the socket must outlive it.
  ServerKcp(const UdpSocket& socket, IPEndPoint client, std::uint32_t clientId)
      : m_Socket(socket), m_Client(client), m_Kcp(ikcp_create(clientId, this)) {
    // Puts the five-byte prefix, type 4 and the server's id, before each KCP packet. It returns
    // len even when muted, so to KCP a muted packet looks like one that was sent and then lost.
    ikcp_setoutput(m_Kcp.get(), [](const char* buf, int len, ikcpcb*, void* user) {
      auto* self = static_cast<ServerKcp*>(user);
      Bytes d = Datagram({4}, {kServerId});
      d.insert(d.end(), buf, buf + len);
      if (self->m_Send) self->m_Socket.SendTo(d.data(), d.size(), self->m_Client);
      return len;
    });
    // No-delay mode with a 10 ms interval, fast resend after one skip and no congestion window, so
    // messages leave at the next flush and tests need few ticks.
    ikcp_nodelay(m_Kcp.get(), 1, 10, 1, 1);
    ikcp_wndsize(m_Kcp.get(), 256, 256);
    ikcp_setmtu(m_Kcp.get(), 470);
  }
  void Send(const std::string& m) { ikcp_send(m_Kcp.get(), m.data(), static_cast<int>(m.size())); }
  // Skips the type and sender id in front of the KCP packet; the datagram must hold at least those
  // five bytes.
  void Input(const Bytes& msgDatagram) {
    ikcp_input(m_Kcp.get(), msgDatagram.data() + 5, static_cast<long>(msgDatagram.size()) - 5);
  }
  void Update(std::uint32_t now) { ikcp_update(m_Kcp.get(), now); }
  std::vector<std::string> Received() {
    std::vector<std::string> out;
    // ikcp_peeksize is negative while no whole message is ready, which ends the loop; otherwise it
    // gives the exact size to allocate.
    for (int n; (n = ikcp_peeksize(m_Kcp.get())) >= 0;) {
      std::string m(static_cast<std::size_t>(n), '\0');
      ikcp_recv(m_Kcp.get(), m.data(), n);
      out.push_back(m);
    }
    return out;
  }
  void Muted(bool muted) { m_Send = !muted; }

 private:
  const UdpSocket& m_Socket;
  IPEndPoint m_Client;
  std::unique_ptr<ikcpcb, KcpDeleter> m_Kcp;
  bool m_Send = true;
};

// Both sockets bind to port 0, so the system picks free ports and tests do not collide. The
// stranger differs from the server only in its address, which lets tests send correct bytes from
// the wrong sender.
class KServiceTest : public ::testing::Test {
 protected:
  explicit KServiceTest(std::chrono::milliseconds start = std::chrono::milliseconds(5000))
      : clock(start), service(clock) {
    server.Bind(IPEndPoint("127.0.0.1", 0));
    stranger.Bind(IPEndPoint("127.0.0.1", 0));
  }

  // Returns a channel that is not yet connected: that takes an ACK from the server and a Tick.
  // Messages the channel delivers are collected in received.
  std::shared_ptr<KChannel> Connect() {
    auto channel = service.ConnectChannel(server.LocalEndPoint());
    channel->Kcp_Rv_Act = [this](KChannel&, Bytes&& m) { received.emplace_back(m.begin(), m.end()); };
    return channel;
  }

  // Only the port is taken from the service; the address is always loopback, where the test
  // sockets live.
  IPEndPoint ClientAddress() const { return IPEndPoint("127.0.0.1", service.LocalEndPoint().Port()); }

  // Time moves first and Update runs once afterwards, so a datagram sent before the call is
  // handled at the new time. A jump of many milliseconds still gives a single Update.
  void Tick(int ms = 1) {
    clock.Advance(std::chrono::milliseconds(ms));
    service.Update();
  }

  void SendAck(const UdpSocket& from, std::uint32_t clientId) {
    Bytes ack = Datagram({2}, {kServerId, clientId});
    from.SendTo(ack.data(), ack.size(), ClientAddress());
  }

  // The ACK has to be on its way before the Tick that reads it. The final drain drops the SYN, so
  // later counts start from nothing.
  std::shared_ptr<KChannel> ConnectAndAccept() {
    auto channel = Connect();
    SendAck(server, channel->LocalConn());
    Tick();
    ReceiveAll(server);
    return channel;
  }

  // Declared before the service, which is built from it.
  Testing::FakeClock clock;
  KService service;
  UdpSocket server, stranger;
  std::vector<std::string> received;
};

TEST_F(KServiceTest, DatagramsCountOnlyWithTheirExactLengthIdsAndSender) {
  struct Case {
    const char* name;
    bool fromStranger;
    int ackPadding;      // bytes added to or cut from a 9-byte ACK
    bool wrongReceiver;  // ACK naming another receiver id
    bool connects;
  };
  // One correct ACK, and four that each break a single property, so a failing row names the check
  // that is at fault.
  const Case cases[] = {
      {"ACK of 9 bytes", false, 0, false, true},
      {"ACK of 8 bytes", false, -1, false, false},
      {"ACK of 10 bytes", false, 1, false, false},
      {"ACK for another id", false, 0, true, false},
      {"ACK from a foreign sender", true, 0, false, false},
  };
  for (const Case& c : cases) {
    // Each row gets a fresh channel, removed at the end of the pass, so an accepted ACK cannot
    // influence the next row.
    auto channel = Connect();
    Bytes ack = Datagram({2}, {kServerId, channel->LocalConn() + (c.wrongReceiver ? 1u : 0u)});
    if (c.ackPadding < 0) ack.pop_back();
    if (c.ackPadding > 0) ack.push_back(0);
    (c.fromStranger ? stranger : server).SendTo(ack.data(), ack.size(), ClientAddress());
    Tick();
    EXPECT_EQ(channel->IsConnected(), c.connects) << c.name;
    EXPECT_EQ(channel->RemoteConn(), c.connects ? kServerId : 0u) << c.name;
    service.Remove(channel->Id);
    Tick();
  }
}

TEST_F(KServiceTest, MsgIsDeliveredOnlyFromTheChannelsPeerWithItsIdAndFullLength) {
  auto channel = ConnectAndAccept();
  ASSERT_TRUE(channel->IsConnected());
  ServerKcp kcp(server, ClientAddress(), channel->LocalConn());

  // Capture the server's MSG datagram for one message instead of sending it.
  Bytes msg;
  {
    UdpSocket capture;
    capture.Bind(IPEndPoint("127.0.0.1", 0));
    // Sends from the server's socket but to the capture socket, so the bytes are those the client
    // would get while the client sees nothing yet.
    ServerKcp toCapture(server, capture.LocalEndPoint(), channel->LocalConn());
    toCapture.Send("hello");
    toCapture.Update(1);
    auto got = ReceiveAll(capture);
    ASSERT_EQ(got.size(), 1u);
    msg = got[0];
  }
  struct Case {
    const char* name;
    Bytes datagram;
    bool fromStranger;
  };
  Bytes wrongSender = msg;
  // The sender id sits in bytes 1 to 4, behind the type.
  KcpDatagram::WriteId(&wrongSender[1], kServerId + 1);
  const Case refused[] = {
      {"MSG of 8 bytes", Bytes(msg.begin(), msg.begin() + 8), false},
      {"MSG whose sender is not the channel's remote", wrongSender, false},
      {"MSG from a foreign address", msg, true},
      {"FIN of 9 bytes", Datagram({3}, {kServerId, channel->LocalConn()}), false},
      {"FIN of 13 bytes", Datagram({3}, {kServerId, channel->LocalConn(), 0}), false},
      {"empty datagram", Bytes{}, false},
      {"unknown type", Datagram({9}, {kServerId, channel->LocalConn()}), false},
  };
  // A refused datagram must have no effect at all: nothing is delivered and the channel stays
  // connected, even after a FIN of the wrong form.
  for (const Case& c : refused) {
    (c.fromStranger ? stranger : server).SendTo(c.datagram.data(), c.datagram.size(), ClientAddress());
    Tick();
    EXPECT_TRUE(received.empty()) << c.name;
    EXPECT_TRUE(channel->IsConnected()) << c.name;
  }
  // The same bytes, unchanged and from the right address, are accepted, so the refusals above came
  // from what was altered and not from a bad message.
  server.SendTo(msg.data(), msg.size(), ClientAddress());
  Tick();
  EXPECT_EQ(received, std::vector<std::string>{"hello"});
}

TEST_F(KServiceTest, AnUnansweredConnectSendsAboutFiftyOneSynsThenTimesOut) {
  auto channel = Connect();
  int syns = 0;
  // The pass for 0 ms reads without a Tick, to catch the SYN that Connect itself sends.
  for (int ms = 0; ms <= 10000; ++ms) {
    if (ms > 0) Tick();
    for (const Bytes& d : ReceiveAll(server)) {
      ASSERT_EQ(d.size(), 5u);
      EXPECT_EQ(d[0], 1);
      EXPECT_EQ(KcpDatagram::ReadId(&d[1]), channel->LocalConn());
      ++syns;
    }
  }
  // This fits one SYN at the connect and one every 200 ms after it: 1 + 10000 / 200 = 51.
  EXPECT_EQ(syns, 51);
  EXPECT_FALSE(channel->IsTimedOut());
  Tick();  // 10001 ms after creation: the handshake gives up
  EXPECT_TRUE(channel->IsTimedOut());
  EXPECT_TRUE(channel->IsDisposed());
  EXPECT_EQ(service.GetKChannel(channel->Id), nullptr);
  auto after = ReceiveAll(server);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].size(), 13u);  // its FIN
  // Another second must bring neither more SYNs nor a second FIN.
  for (int ms = 0; ms < 1000; ++ms) Tick();
  EXPECT_TRUE(ReceiveAll(server).empty());
}

TEST_F(KServiceTest, ALateAckConnectsAndEarlyMessagesGoOutInOrder) {
  auto channel = Connect();
  // The long message in the middle shows that order holds when sizes differ.
  const std::vector<std::string> early = {"one", std::string(900, 'x'), "three"};
  for (const auto& m : early) channel->KcpSend(m.data(), 0, static_cast<int>(m.size()));
  // Half of the 10000 ms handshake limit passes without an answer; the three messages must wait in
  // the channel and not be lost.
  for (int ms = 0; ms < 5000; ++ms) Tick();
  EXPECT_FALSE(channel->IsConnected());
  EXPECT_EQ(channel->WaitingForConnect(), early.size());
  // Drops the SYNs sent so far, as the loop below accepts only datagrams of type 4.
  ReceiveAll(server);

  SendAck(server, channel->LocalConn());
  ServerKcp kcp(server, ClientAddress(), channel->LocalConn());
  std::vector<std::string> got;
  for (int ms = 0; ms < 200 && got.size() < early.size(); ++ms) {
    Tick();
    for (const Bytes& d : ReceiveAll(server)) {
      ASSERT_EQ(d[0], 4);
      EXPECT_EQ(KcpDatagram::ReadId(&d[1]), channel->LocalConn());
      EXPECT_EQ(KcpDatagram::ReadId(&d[5]), kServerId);  // the KCP conversation is the server's id
      kcp.Input(d);
    }
    // Runs after Input, so a flush in this pass can already acknowledge what has just arrived.
    kcp.Update(static_cast<std::uint32_t>(ms));
    for (auto& m : kcp.Received()) got.push_back(m);
  }
  EXPECT_TRUE(channel->IsConnected());
  EXPECT_EQ(channel->WaitingForConnect(), 0u);
  EXPECT_EQ(got, early);
}

TEST_F(KServiceTest, TenSecondsOfSilenceKeepTheChannelOneMoreMillisecondDropsIt) {
  auto channel = ConnectAndAccept();
  ASSERT_TRUE(channel->IsConnected());
  // ConnectAndAccept handled the ACK in its own Tick, so the count of silence starts at zero here.
  for (int ms = 0; ms < 10000; ++ms) Tick();  // the ACK came 10000 ms ago
  EXPECT_TRUE(channel->IsConnected());
  EXPECT_NE(service.GetKChannel(channel->Id), nullptr);
  ReceiveAll(server);
  Tick();  // 10001 ms
  EXPECT_TRUE(channel->IsTimedOut());
  EXPECT_FALSE(channel->IsConnected());
  EXPECT_TRUE(channel->IsDisposed());  // removed at the end of the same tick
  EXPECT_EQ(service.ChannelCount(), 0u);
  auto fin = ReceiveAll(server);
  ASSERT_EQ(fin.size(), 1u);
  // A FIN is the type, the client's id, the server's id and a zero, 1 + 3 * 4 = 13 bytes.
  EXPECT_EQ(fin[0], Datagram({3}, {channel->LocalConn(), kServerId, 0}));
}

// Both 32-bit millisecond counts wrap: the service's time since it was made, and the
// clock's own reading with the service made just before it wraps.
struct WrapCase {
  const char* name;
  std::chrono::milliseconds clockStart;  // when the service is made
  std::chrono::milliseconds before;      // passed before the channel connects
};
// Found by GoogleTest through the type's namespace, so a failure prints the case's name and not
// its raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class KServiceWrapTest : public KServiceTest, public ::testing::WithParamInterface<WrapCase> {
 protected:
  // GetParam is usable this early because GoogleTest sets the parameter before it builds the
  // fixture.
  KServiceWrapTest() : KServiceTest(GetParam().clockStart) {}
};

TEST_P(KServiceWrapTest, AReceivedMessageResetsTheSilenceLimitAcrossTheWrap) {
  const WrapCase& c = GetParam();
  // One jump, made before the channel exists, so no silence limit is running while the time
  // passes.
  clock.Advance(c.before);
  service.Update();
  auto channel = ConnectAndAccept();
  ServerKcp kcp(server, ClientAddress(), channel->LocalConn());
  // Eight rounds of 4000 ms make 32000 ms, over three times the silence limit, with a message in
  // each gap of 4 s. The channel survives only if received messages restart the count. The wrap
  // falls in the first round, 3000 ticks after the connect.
  for (int second = 0; second < 8; ++second) {  // across the wrap
    for (int ms = 0; ms < 4000; ++ms) {
      Tick();
      for (const Bytes& d : ReceiveAll(server)) kcp.Input(d);
      kcp.Update(service.TimeNow());
    }
    kcp.Send("ping");
  }
  EXPECT_TRUE(channel->IsConnected());
  // The time since the service was made, modulo 2^32.
  EXPECT_EQ(service.TimeNow(), static_cast<std::uint32_t>(c.before.count() + 1 + 32000));
  // Eight messages are queued, but the last one after the final kcp.Update, so it never leaves the
  // server.
  EXPECT_EQ(received.size(), 7u);
}

// Both cases begin 3001 ms before a 32-bit count returns to zero: 0xffffffff - 3000 is 4294964295.
INSTANTIATE_TEST_SUITE_P(
    Wraps, KServiceWrapTest,
    ::testing::Values(WrapCase{"ServiceTime", std::chrono::milliseconds(5000),
                               std::chrono::milliseconds(0xffffffffll - 3000)},
                      WrapCase{"ClockReading", std::chrono::milliseconds(0xffffffffll - 3000),
                               std::chrono::milliseconds(0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KServiceTest, SendsBeyondTwoThousandFortyEightWaitingSegmentsAreDropped) {
  auto channel = ConnectAndAccept();
  // No Tick runs in this test after the connect, so nothing is sent or acknowledged and the
  // waiting count can only grow.
  for (int i = 0; i < NetConstants::Kcp_MaxWaitSnd; ++i) channel->KcpSend("a", 0, 1);
  EXPECT_EQ(channel->WaitSnd(), 2048);
  channel->KcpSend("b", 0, 1);  // 2048 waiting still passes
  EXPECT_EQ(channel->WaitSnd(), 2049);
  channel->KcpSend("c", 0, 1);
  // The limit refuses a send when more than 2048 segments already wait, so the count stops at 2049
  // and "c" is dropped.
  EXPECT_EQ(channel->WaitSnd(), 2049);
}

TEST_F(KServiceTest, AnIdClashReplacesTheOldChannelAndDisposingTwiceSendsOneFin) {
  // A constant source makes both connects draw the same id, which random ids would hardly ever do.
  service.SetConnIdSource([] { return 4242u; });
  auto first = Connect();
  auto second = Connect();
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_FALSE(second->IsDisposed());
  EXPECT_EQ(service.GetKChannel(4242), second.get());
  auto datagrams = ReceiveAll(server);
  // No Tick is needed: Connect and the disposal of the replaced channel send at once, and the FIN
  // of the first goes out before the SYN of the second.
  ASSERT_EQ(datagrams.size(), 3u);  // SYN, FIN of the first, SYN
  EXPECT_EQ(datagrams[1].size(), 13u);

  second->Dispose();
  second->Dispose();
  auto fins = ReceiveAll(server);
  EXPECT_EQ(fins.size(), 1u);
}

TEST_F(KServiceTest, DisposingTheServiceSendsAFinPerChannelAndClearsInstance) {
  EXPECT_EQ(KService::Instance(), &service);
  auto a = Connect();
  auto b = Connect();
  // Drops the two SYNs, so that what is counted after Dispose is the FINs alone.
  ReceiveAll(server);
  service.Dispose();
  EXPECT_EQ(ReceiveAll(server).size(), 2u);
  EXPECT_EQ(KService::Instance(), nullptr);
  EXPECT_TRUE(a->IsDisposed() && b->IsDisposed());
}

}  // namespace
}  // namespace Corvane
