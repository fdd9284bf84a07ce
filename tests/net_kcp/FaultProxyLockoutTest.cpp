// The fault proxy's table of senders: sixty-four one-byte datagrams from distinct
// ports fill it, and senders that go silent are forgotten so new ones get in. The
// proxy runs on the test's clock, so the idle time passes without waiting.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "net/UdpSocket.h"
#include "tools/testframeserver/FaultProxy.h"

namespace Corvane {
namespace {

class FaultProxyLockout : public ::testing::Test {
 protected:
  static constexpr std::uint32_t IdleMs = 1000;

  FaultProxyLockout() : proxy(Upstream(), Faults()) {}

  const IPEndPoint& Upstream() {
    upstream.Bind(IPEndPoint("127.0.0.1", 0));
    upstreamAt = upstream.LocalEndPoint();
    return upstreamAt;
  }
  static FaultSettings Faults() {
    FaultSettings f;
    f.senderIdleMs = IdleMs;
    return f;
  }

  std::unique_ptr<UdpSocket> NewSender() {
    auto s = std::make_unique<UdpSocket>();
    EXPECT_TRUE(s->Bind(IPEndPoint("127.0.0.1", 0)));
    return s;
  }
  void SendByte(const UdpSocket& from) { from.SendTo("x", 1, proxy.LocalEndPoint()); }

  // Polls the proxy at nowMs until count datagrams reach the upstream or a bound of
  // polls passes; the source addresses they came from, in arrival order.
  std::vector<std::string> Relay(std::uint64_t nowMs, std::size_t count, int maxPolls = 500) {
    std::vector<std::string> from;
    for (int i = 0; i < maxPolls && from.size() < count; ++i) {
      proxy.Poll(nowMs);
      char b[16];
      IPEndPoint at;
      while (upstream.ReceiveFrom(b, sizeof b, at) >= 0) from.push_back(at.ToString());
      if (from.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return from;
  }

  UdpSocket upstream;
  IPEndPoint upstreamAt;
  FaultProxy proxy;
};

TEST_F(FaultProxyLockout, SilentSendersAreForgottenAfterTheIdleTimeSoANewSenderIsAdmitted) {
  ASSERT_TRUE(proxy.IsBound());
  std::uint64_t now = 5000;
  std::vector<std::unique_ptr<UdpSocket>> senders;
  for (int i = 0; i < 64; ++i) {
    senders.push_back(NewSender());
    SendByte(*senders.back());
  }
  const std::vector<std::string> first = Relay(now, 64);
  EXPECT_EQ(first.size(), 64u);
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 64u);  // one upstream port each
  EXPECT_EQ(proxy.Senders(), 64u);

  // Full: a sixty-fifth sender is turned away, also just before the idle time ends.
  auto newcomer = NewSender();
  SendByte(*newcomer);
  EXPECT_TRUE(Relay(now, 1, 20).empty());
  // One of the sixty-four keeps talking.
  const UdpSocket& talker = *senders.front();
  SendByte(talker);
  const std::vector<std::string> talkerAt = Relay(now + IdleMs / 2, 1);
  ASSERT_EQ(talkerAt.size(), 1u);
  SendByte(*newcomer);
  EXPECT_TRUE(Relay(now + IdleMs - 1, 1, 20).empty());
  EXPECT_EQ(proxy.Senders(), 64u);

  // The idle time has passed for the silent ones: their places are free.
  now += IdleMs;
  SendByte(*newcomer);
  EXPECT_EQ(Relay(now, 1).size(), 1u);
  EXPECT_EQ(proxy.Senders(), 2u);  // the talker and the newcomer
  SendByte(talker);
  EXPECT_EQ(Relay(now, 1), talkerAt);  // the talker kept its upstream port
}

TEST_F(FaultProxyLockout, ASenderWithDatagramsStillHeldBackIsNotForgotten) {
  FaultSettings slow = Faults();
  slow.delayMs = 3 * IdleMs;  // the datagram outlasts its sender's idle time
  proxy.Settings(slow);
  auto sender = NewSender();
  SendByte(*sender);
  EXPECT_TRUE(Relay(0, 1, 20).empty());
  EXPECT_TRUE(Relay(2 * IdleMs, 1, 5).empty());
  EXPECT_EQ(proxy.Senders(), 1u);
  EXPECT_EQ(Relay(3 * IdleMs, 1).size(), 1u);
  EXPECT_EQ(proxy.Senders(), 1u);
  EXPECT_TRUE(Relay(4 * IdleMs, 1, 5).empty());
  EXPECT_EQ(proxy.Senders(), 0u);
}

}  // namespace
}  // namespace Corvane
