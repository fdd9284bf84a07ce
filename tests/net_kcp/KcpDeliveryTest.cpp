// A client-mode and a server-mode service on one fake clock, joined through a proxy
// that loses and reorders datagrams.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/KService.h"
#include "net/KcpDatagram.h"
#include "net/NetConstants.h"
#include "platform/kcp/ikcp.h"
#include "tests/framework_utils/ConsoleRecorder.h"
#include "tests/support/FakeClock.h"
#include "tools/testframeserver/FaultProxy.h"

namespace Corvane {
namespace {

// The payload of one full KCP segment: a 470-byte MTU less KCP's 24-byte segment header leaves
// 446. The message sizes below straddle this value, so it has to follow the MTU the channels use.
constexpr int kMss = 470 - 24;

std::string Pattern(std::size_t size, int seed) {
  std::string s(size, '\0');
  // Each step adds 7 modulo 256 and each seed shifts the start by 13, so seed 1 begins 13, 20, 27.
  // Segments lie 446 bytes apart, and 446 * 7 leaves 50 modulo 256, so two swapped neighbours give
  // different text.
  for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(seed) * 13) & 0xff);
  return s;
}

class KcpLinkTest : public ::testing::TestWithParam<FaultSettings> {
 protected:
  KcpLinkTest()
      : server(IPEndPoint("127.0.0.1", 0),
               [this](const std::shared_ptr<AChannel>& channel) {
                 auto k = std::static_pointer_cast<KChannel>(channel);
                 accepted.push_back(k);
                 // Echo every message back to the client.
                 k->Kcp_Rv_Act = [this](KChannel& c, std::vector<char>&& m) {
                   atServer.emplace_back(m.begin(), m.end());
                   c.KcpSend(m.data(), 0, static_cast<int>(m.size()));
                 };
               },
               clock),
        proxy(IPEndPoint("127.0.0.1", server.LocalEndPoint().Port()), GetParam()),
        client(clock) {}

  // One millisecond of the whole link. The proxy is polled after each side has updated, so with no
  // delay set a datagram can reach the server and its answer head back within one tick; it gets
  // the same fake time the services run on.
  void Tick() {
    clock.Advance(std::chrono::milliseconds(1));
    client.Update();
    proxy.Poll(clock.NowMs());
    server.Update();
    proxy.Poll(clock.NowMs());
  }

  // Members are initialised in this order, whatever the constructor's list says: the clock before
  // the services that take it, and the server before the proxy, which needs the port the system
  // picked for it.
  Testing::FakeClock clock{std::chrono::milliseconds(100)};
  std::vector<std::shared_ptr<KChannel>> accepted;
  std::vector<std::string> atServer, atClient;
  KService server;
  FaultProxy proxy;
  KService client;
};

TEST_P(KcpLinkTest, MessagesAroundTheSegmentSizeArriveOnceAndInOrderBothWays) {
  auto channel = client.ConnectChannel(proxy.LocalEndPoint());
  channel->Kcp_Rv_Act = [this](KChannel&, std::vector<char>&& m) { atClient.emplace_back(m.begin(), m.end()); };
  std::vector<std::string> sent;
  // 445 and 446 bytes fit one segment and 447 needs two; the products fill their last segment
  // exactly. Four rounds make 24 messages.
  const std::size_t sizes[] = {kMss - 1, kMss, kMss + 1, IKCP_MAX_FRAGMENTS * kMss, 8, 3 * kMss};
  for (int round = 0; round < 4; ++round) {
    for (std::size_t size : sizes) {
      // The seed is the message's index, read before the push, so each of the 24 differs in
      // content and a repeated or swapped one fails the comparison. No tick has run yet, so
      // sending starts before the handshake is done.
      sent.push_back(Pattern(size, static_cast<int>(sent.size())));
      channel->KcpSend(sent.back().data(), 0, static_cast<int>(size));
    }
  }
  // An echo exists only after the server got the message, so waiting for the client's side covers
  // both directions. The bound is two minutes of fake time.
  for (int ms = 0; ms < 120000 && atClient.size() < sent.size(); ++ms) Tick();

  EXPECT_EQ(atServer, sent);
  EXPECT_EQ(atClient, sent);
  ASSERT_EQ(accepted.size(), 1u);
  EXPECT_TRUE(channel->IsConnected());
  EXPECT_EQ(channel->RemoteConn(), accepted[0]->LocalConn());
  EXPECT_EQ(accepted[0]->RemoteConn(), channel->LocalConn());
  // Without this a lossy case could pass on a proxy that dropped nothing.
  if (GetParam().loss > 0) {
    EXPECT_GT(proxy.Dropped(), 0u);
  }
}

TEST_P(KcpLinkTest, ASilencedLinkTimesBothEndsOutAfterTenSeconds) {
  auto channel = client.ConnectChannel(proxy.LocalEndPoint());
  channel->Kcp_Rv_Act = [this](KChannel&, std::vector<char>&& m) { atClient.emplace_back(m.begin(), m.end()); };
  channel->KcpSend("hello", 0, 5);
  for (int ms = 0; ms < 30000 && atClient.empty(); ++ms) Tick();
  ASSERT_EQ(atClient.size(), 1u);
  ASSERT_EQ(accepted.size(), 1u);

  FaultSettings silent = GetParam();
  silent.silent = true;
  proxy.Settings(silent);
  // The limit is bracketed: the client's channel still stands after 9,990 ms of silence, and 20 ms
  // more, 10,010 in all, take both ends past 10,000.
  for (int ms = 0; ms < 9990; ++ms) Tick();
  EXPECT_TRUE(channel->IsConnected());
  for (int ms = 0; ms < 20; ++ms) Tick();
  EXPECT_TRUE(channel->IsTimedOut());
  EXPECT_TRUE(accepted[0]->IsTimedOut());
  // The services have let go of the channels; the test's own shared pointers keep the objects
  // readable.
  EXPECT_EQ(client.ChannelCount(), 0u);
  EXPECT_EQ(server.ChannelCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Links, KcpLinkTest,
                         ::testing::Values(FaultSettings{0, 0, 0, false, 1}, FaultSettings{0.2, 0, 0, false, 2},
                                           FaultSettings{0.2, 3, 0.3, false, 3}));

TEST(KServiceServerModeTest, AcceptedChannelsCountFromOneThousandAndOne) {
  Testing::FakeClock clock;
  std::vector<std::uint32_t> ids;
  KService server(
      IPEndPoint("127.0.0.1", 0),
      [&](const std::shared_ptr<AChannel>& c) { ids.push_back(c->LocalConn()); }, clock);
  KService client(clock);
  auto a = client.ConnectChannel(IPEndPoint("127.0.0.1", server.LocalEndPoint().Port()));
  auto b = client.ConnectChannel(IPEndPoint("127.0.0.1", server.LocalEndPoint().Port()));
  for (int ms = 0; ms < 5; ++ms) {
    clock.Advance(std::chrono::milliseconds(1));
    server.Update();
    client.Update();
  }
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{1001, 1002}));
  EXPECT_TRUE(a->IsConnected());
  EXPECT_TRUE(b->IsConnected());
  EXPECT_EQ(server.ChannelCount(), 2u);  // resent SYNs made no more channels
}

TEST(KServiceServerModeTest, AnAckSentToAnAcceptedChannelChangesNothing) {
  Testing::FakeClock clock;
  std::vector<std::shared_ptr<KChannel>> accepted;
  KService server(
      IPEndPoint("127.0.0.1", 0),
      [&](const std::shared_ptr<AChannel>& c) { accepted.push_back(std::static_pointer_cast<KChannel>(c)); }, clock);
  UdpSocket client;
  client.Bind(IPEndPoint("127.0.0.1", 0));
  const IPEndPoint to("127.0.0.1", server.LocalEndPoint().Port());
  // Type byte 1 for a SYN, then the sender's id, low byte first: 0x10, 0x27 is 0x2710, or 10000.
  const char syn[5] = {1, 0x10, 0x27, 0, 0};  // id 10000
  client.SendTo(syn, sizeof(syn), to);
  clock.Advance(std::chrono::milliseconds(1));
  server.Update();
  ASSERT_EQ(accepted.size(), 1u);
  // Type 2, then the two ids, low byte first: 0x270f is 9999 and 0x03e9 is 1001. Sender 9999 isn't
  // the 10000 that opened the channel, which must keep 10000 and stay unconnected.
  const char ack[9] = {2, 0x0f, 0x27, 0, 0, static_cast<char>(0xe9), 0x03, 0, 0};  // 9999 -> 1001
  client.SendTo(ack, sizeof(ack), to);
  clock.Advance(std::chrono::milliseconds(1));
  server.Update();
  EXPECT_EQ(accepted[0]->LocalConn(), 1001u);
  EXPECT_EQ(accepted[0]->RemoteConn(), 10000u);
  EXPECT_FALSE(accepted[0]->IsConnected());
}

// SYNs from spoofed senders, handed to the service as its receive loop would: the
// half-open channels stop at the cap, each answers its sender a bounded number of
// times, the dropped SYNs are counted and logged at most once a second, and a real
// client gets in once the flood's channels have given up.
TEST(KServiceServerModeTest, ASynFloodStopsAtTheHalfOpenCapAndARealClientGetsInLater) {
  ConsoleRecorder console;
  const auto dropLines = [&] {
    auto records = console.Records();
    return std::count_if(records.begin(), records.end(),
                         [](const ConsoleRecord& r) { return r.text.find("SYNs") != std::string::npos; });
  };
  constexpr std::size_t cap = 16;
  Testing::FakeClock clock{std::chrono::milliseconds(0)};  // the check below counts from 0
  KService server(IPEndPoint("127.0.0.1", 0), [](const std::shared_ptr<AChannel>&) {}, clock);
  server.MaxHalfOpen(cap);
  UdpSocket victim;
  victim.Bind(IPEndPoint("127.0.0.1", 0));
  // The claimed sender is a socket the test owns, so the service's answers to the flood can be
  // read and counted.
  const IPEndPoint spoofed("127.0.0.1", victim.LocalEndPoint().Port());
  std::map<std::uint32_t, int> acks;  // by the answering channel's id
  int fins = 0;
  std::vector<char> buffer(65536);
  const auto drainVictim = [&] {
    IPEndPoint from;
    for (long n; (n = victim.ReceiveFrom(buffer.data(), buffer.size(), from)) >= 0;) {
      if (n == KcpDatagram::AckLength && buffer[0] == 2) ++acks[KcpDatagram::ReadId(&buffer[1])];
      if (n == KcpDatagram::FinLength && buffer[0] == 3) ++fins;
    }
  };
  std::uint32_t nextSender = 50000;
  const auto syn = [&] {
    char d[KcpDatagram::SynLength] = {1};
    // A new id each time makes every SYN count as another sender, though they share one address.
    KcpDatagram::WriteId(&d[1], nextSender++);
    server.HandleDatagram(d, sizeof d, spoofed);
  };

  // 64 SYNs at time 0: 16 become channels and 48 are dropped.
  for (std::size_t i = 0; i < 4 * cap; ++i) syn();
  EXPECT_EQ(server.ChannelCount(), cap);
  EXPECT_EQ(server.HalfOpenCount(), cap);
  EXPECT_EQ(server.DroppedSyns(), 3 * cap);

  std::unique_ptr<KService> client;
  std::shared_ptr<KChannel> channel;
  std::size_t mostChannels = 0;
  for (int ms = 1; ms <= 12000 && !(channel && channel->IsConnected()); ++ms) {
    if (ms <= 2000) syn();  // the flood goes on for 2 s
    if (ms == 1000) {
      client = std::make_unique<KService>(clock);
      channel = client->ConnectChannel(IPEndPoint("127.0.0.1", server.LocalEndPoint().Port()));
    }
    clock.Advance(std::chrono::milliseconds(1));
    server.Update();
    if (client) client->Update();
    drainVictim();
    mostChannels = std::max(mostChannels, server.ChannelCount());
    if (ms == 1 || ms == 999) {
      EXPECT_EQ(dropLines(), 1) << ms << " ms";  // counted, not logged per SYN
    }
  }
  ASSERT_TRUE(channel);
  EXPECT_TRUE(channel->IsConnected());
  EXPECT_GT(clock.NowMs(), NetConstants::KcpIdleSessionTimeOutMs);  // only after the flood's channels gave up
  EXPECT_LE(mostChannels, cap);
  // 48 from the start plus 2000 from the loop; the real client's own refused SYNs can add more.
  EXPECT_GE(server.DroppedSyns(), 3 * cap + 2000);
  // One line for each of the seconds 0 to 12 that the loop can span.
  EXPECT_LE(dropLines(), 13);

  ASSERT_EQ(acks.size(), cap);
  for (const auto& [id, count] : acks) EXPECT_EQ(count, NetConstants::Kcp_MaxAcceptAnswers) << "channel " << id;
  EXPECT_EQ(fins, static_cast<int>(cap));  // and one FIN each when it gave up
}

}  // namespace
}  // namespace Corvane
