/*
 * Tests the KCP protocol code without sockets or real time, so that losses, reordering and
 * time-outs repeat exactly from run to run. Delivery tests join two instances through LossyLink:
 * sending only queues data, Step feeds waiting datagrams in and updates both ends, the output
 * callback puts new datagrams in the peer's inbox, and Drain takes out finished messages. Other
 * tests work on a single instance, calling its functions directly or feeding it segments built
 * byte by byte.
 */
#include "platform/kcp/ikcp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kMtu = 470;
constexpr int kMss = kMtu - 24;

struct KcpDeleter {
  void operator()(ikcpcb* kcp) const { ikcp_release(kcp); }
};
using KcpHandle = std::unique_ptr<ikcpcb, KcpDeleter>;

// Two instances joined by an in-memory link that loses and reorders datagrams,
// driven by a fake millisecond clock.
class LossyLink {
 public:
  // One side of the link. Its address is the KCP user pointer, and the ends and the link point at
  // each other, so a LossyLink must stay where it was built.
  struct End {
    KcpHandle kcp;
    std::deque<std::vector<char>> inbox;  // datagrams on their way to this end
    LossyLink* link = nullptr;
    End* peer = nullptr;
    int largestOutput = 0;
    int outputs = 0;
  };

  LossyLink(double loss, bool reorder, std::uint32_t startTime = 0, std::uint32_t conv = 0x1234)
      : m_Loss(loss), m_Reorder(reorder), m_Now(startTime) {
    for (End* end : {&a, &b}) {
      // Both ends need the same conversation number, or each would refuse the other's segments.
      end->kcp.reset(ikcp_create(conv, end));
      end->link = this;
      ikcp_setoutput(end->kcp.get(), &LossyLink::Output);
      ikcp_nodelay(end->kcp.get(), 1, 10, 1, 1);
      ikcp_wndsize(end->kcp.get(), 256, 256);
      ikcp_setmtu(end->kcp.get(), kMtu);
    }
    a.peer = &b;
    b.peer = &a;
  }

  // Advances the clock by one millisecond. End a runs first, so what it sends reaches b within the
  // same step, while b's output waits in a's inbox until the next one.
  void Step() {
    ++m_Now;
    for (End* end : {&a, &b}) {
      while (!end->inbox.empty()) {
        auto datagram = std::move(end->inbox.front());
        end->inbox.pop_front();
        ikcp_input(end->kcp.get(), datagram.data(), static_cast<long>(datagram.size()));
      }
      ikcp_update(end->kcp.get(), m_Now);
    }
  }

  static std::vector<std::string> Drain(End& end) {
    std::vector<std::string> out;
    // A negative size means that no whole message is waiting. Zero is a valid size, that of an
    // empty message, so the loop must not stop on it.
    while (ikcp_peeksize(end.kcp.get()) >= 0) {
      std::string message(static_cast<std::size_t>(ikcp_peeksize(end.kcp.get())), '\0');
      EXPECT_EQ(ikcp_recv(end.kcp.get(), message.data(), static_cast<int>(message.size())),
                static_cast<int>(message.size()));
      out.push_back(std::move(message));
    }
    return out;
  }

  End a, b;

 private:
  static int Output(const char* buf, int len, ikcpcb*, void* user) {
    auto* from = static_cast<End*>(user);
    LossyLink& link = *from->link;
    from->largestOutput = std::max(from->largestOutput, len);
    // Counted before the loss is drawn, so outputs and largestOutput include datagrams that never
    // arrive.
    ++from->outputs;
    if (std::uniform_real_distribution<double>(0, 1)(link.m_Rng) < link.m_Loss) return len;
    std::vector<char> datagram(buf, buf + len);
    auto& inbox = from->peer->inbox;
    // About half of the datagrams that find others waiting overtake them: with 1 and 2 in the
    // inbox, 3 gives the order 3, 1, 2. On an empty inbox there is nothing to overtake.
    if (link.m_Reorder && !inbox.empty() && link.m_Rng() % 2 == 0) {
      inbox.push_front(std::move(datagram));
    } else {
      inbox.push_back(std::move(datagram));
    }
    return len;
  }

  double m_Loss;
  bool m_Reorder;
  std::uint32_t m_Now;
  // The fixed seed repeats the same losses and reorderings on each run, so a failure can be
  // reproduced.
  std::mt19937 m_Rng{20240601};
};

// Byte i is (31 * i + 7 * seed) mod 256, so seed 1 starts with 7, 38, 69. Different seeds shift
// the pattern and so tell messages of equal size apart.
std::string Pattern(std::size_t size, int seed) {
  std::string s(size, '\0');
  for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 31 + static_cast<std::size_t>(seed) * 7) & 0xff);
  return s;
}

struct LinkCase {
  const char* name;
  double loss;
  bool reorder;
  std::uint32_t startTime;
};

class KcpDeliveryTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(KcpDeliveryTest, MessagesArriveWholeOnceAndInOrderBothWays) {
  const LinkCase& c = GetParam();
  LossyLink link(c.loss, c.reorder, c.startTime);
  const std::vector<std::size_t> sizes = {1,       kMss - 1, kMss,     kMss + 1, 2 * kMss,
                                          2 * kMss + 1, 1000, IKCP_MAX_FRAGMENTS * kMss, 32};
  std::vector<std::string> sentA, sentB;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      sentA.push_back(Pattern(sizes[i], round * 100 + static_cast<int>(i)));
      // End b sends the sizes in reverse, so long messages one way travel along with short ones
      // the other way.
      sentB.push_back(Pattern(sizes[sizes.size() - 1 - i], round * 200 + static_cast<int>(i)));
      ASSERT_EQ(ikcp_send(link.a.kcp.get(), sentA.back().data(), static_cast<int>(sentA.back().size())), 0);
      ASSERT_EQ(ikcp_send(link.b.kcp.get(), sentB.back().data(), static_cast<int>(sentB.back().size())), 0);
    }
  }
  std::vector<std::string> atB, atA;
  // The limit is in simulated milliseconds, so a stalled transfer ends the loop and fails the size
  // checks below instead of hanging.
  for (int ms = 0; ms < 120000 && (atB.size() < sentA.size() || atA.size() < sentB.size()); ++ms) {
    link.Step();
    for (auto& m : LossyLink::Drain(link.b)) atB.push_back(std::move(m));
    for (auto& m : LossyLink::Drain(link.a)) atA.push_back(std::move(m));
  }
  ASSERT_EQ(atB.size(), sentA.size());
  ASSERT_EQ(atA.size(), sentB.size());
  for (std::size_t i = 0; i < sentA.size(); ++i) {
    EXPECT_EQ(atB[i], sentA[i]) << "message " << i << " from a";
    EXPECT_EQ(atA[i], sentB[i]) << "message " << i << " from b";
  }
  EXPECT_LE(link.a.largestOutput, kMtu);
  EXPECT_LE(link.b.largestOutput, kMtu);
  // Everything was acknowledged in the end.
  for (int ms = 0; ms < 5000 && (ikcp_waitsnd(link.a.kcp.get()) > 0 || ikcp_waitsnd(link.b.kcp.get()) > 0); ++ms) {
    link.Step();
  }
  // ikcp_waitsnd counts segments that are queued or not yet acknowledged. The last
  // acknowledgements can still be under way when the last message arrives, hence the extra steps
  // before this check.
  EXPECT_EQ(ikcp_waitsnd(link.a.kcp.get()), 0);
  EXPECT_EQ(ikcp_waitsnd(link.b.kcp.get()), 0);
}

// The clock_wraps case starts 3001 steps before the 32-bit clock returns to 0, so times on both
// sides of the wrap have to compare correctly.
INSTANTIATE_TEST_SUITE_P(Links, KcpDeliveryTest,
                         ::testing::Values(LinkCase{"clean", 0.0, false, 0},
                                           LinkCase{"loss20", 0.2, false, 0},
                                           LinkCase{"loss20_reordered", 0.2, true, 0},
                                           LinkCase{"clock_wraps", 0.2, true, 0xffffffffu - 3000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KcpSendTest, RejectsNegativeLengthsAndMessagesWithTooManyFragments) {
  KcpHandle kcp(ikcp_create(1, nullptr));
  ikcp_setmtu(kcp.get(), kMtu);
  // One byte more than the largest message, which fills IKCP_MAX_FRAGMENTS segments of 446 bytes.
  std::vector<char> big(IKCP_MAX_FRAGMENTS * kMss + 1);
  EXPECT_EQ(ikcp_send(kcp.get(), big.data(), -1), -1);
  EXPECT_EQ(ikcp_send(kcp.get(), big.data(), static_cast<int>(big.size())), -2);
  // A refused message leaves nothing behind, not even its first fragments.
  EXPECT_EQ(ikcp_waitsnd(kcp.get()), 0);
  EXPECT_EQ(ikcp_send(kcp.get(), big.data(), static_cast<int>(big.size()) - 1), 0);
  EXPECT_EQ(ikcp_waitsnd(kcp.get()), IKCP_MAX_FRAGMENTS);
  EXPECT_EQ(ikcp_send(kcp.get(), big.data(), kMss + 1), 0);
  // 447 bytes add two segments, one full and one with a single byte.
  EXPECT_EQ(ikcp_waitsnd(kcp.get()), IKCP_MAX_FRAGMENTS + 2);
}

TEST(KcpSendTest, NothingIsOutputOutsideUpdateOrFlush) {
  LossyLink link(0, false);
  std::string m = Pattern(3000, 1);
  ikcp_send(link.a.kcp.get(), m.data(), static_cast<int>(m.size()));
  EXPECT_EQ(link.a.outputs, 0);
  // The first update flushes at once, without waiting for the 10 ms interval to pass.
  ikcp_update(link.a.kcp.get(), 1);
  EXPECT_GT(link.a.outputs, 0);
  const int before = link.b.outputs;
  ASSERT_FALSE(link.b.inbox.empty());
  auto d = link.b.inbox.front();
  ikcp_input(link.b.kcp.get(), d.data(), static_cast<long>(d.size()));
  EXPECT_EQ(link.b.outputs, before);  // the acknowledgement waits for the next update
}

TEST(KcpSendTest, UnacknowledgedSegmentsAreResentWithAGrowingTimeOut) {
  // No round trip measured yet: the estimate is 200 ms, and nodelay mode adds half of
  // it per resend.
  std::vector<std::uint32_t> sentAt;
  std::uint32_t now = 0;
  // The output callback is a plain function pointer and cannot capture, so it reaches the clock
  // and the list through the user pointer.
  struct Probe {
    std::vector<std::uint32_t>* sentAt;
    std::uint32_t* now;
  } probe{&sentAt, &now};
  KcpHandle kcp(ikcp_create(1, &probe));
  ikcp_setoutput(kcp.get(), [](const char*, int len, ikcpcb*, void* user) {
    auto* p = static_cast<Probe*>(user);
    p->sentAt->push_back(*p->now);
    return len;
  });
  ikcp_nodelay(kcp.get(), 1, 10, 1, 1);
  ikcp_setmtu(kcp.get(), kMtu);
  ikcp_send(kcp.get(), "x", 1);
  for (now = 0; now <= 1500; ++now) ikcp_update(kcp.get(), now);
  // The gaps are 200, 300, 400 and 500 ms, each 100 longer than the one before. The next resend
  // would come at 2000, after the loop has ended.
  EXPECT_EQ(sentAt, (std::vector<std::uint32_t>{0, 200, 500, 900, 1400}));
}

TEST(KcpRecvTest, ABufferTooSmallLeavesTheMessageQueued) {
  LossyLink link(0, false);
  std::string m = Pattern(700, 2);
  ikcp_send(link.a.kcp.get(), m.data(), static_cast<int>(m.size()));
  // The 700 bytes travel as fragments of 446 and 254, and the size stays negative until both have
  // arrived.
  for (int i = 0; i < 50 && ikcp_peeksize(link.b.kcp.get()) < 0; ++i) link.Step();
  ASSERT_EQ(ikcp_peeksize(link.b.kcp.get()), 700);
  std::vector<char> small(699);
  EXPECT_EQ(ikcp_recv(link.b.kcp.get(), small.data(), static_cast<int>(small.size())), -3);
  std::vector<char> exact(700);
  EXPECT_EQ(ikcp_recv(link.b.kcp.get(), exact.data(), 700), 700);
  EXPECT_EQ(std::string(exact.begin(), exact.end()), m);
  // The successful read took the message out, and -1 reports an empty queue, unlike the -3 for a
  // buffer that is too small.
  EXPECT_EQ(ikcp_recv(link.b.kcp.get(), exact.data(), 700), -1);
}

TEST(KcpRecvTest, AnEmptyMessageIsDeliveredAsAnEmptyMessage) {
  LossyLink link(0, false);
  ikcp_send(link.a.kcp.get(), "", 0);
  // The second message shows that the empty one keeps its place in the order and is not merged
  // with what follows.
  ikcp_send(link.a.kcp.get(), "x", 1);
  for (int i = 0; i < 50; ++i) link.Step();
  auto got = LossyLink::Drain(link.b);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], "");
  EXPECT_EQ(got[1], "x");
}

// Builds a KCP segment by hand: a header of 4+1+1+2+4+4+4+4 = 24 bytes, then the payload. len is
// not taken from the payload, so a test can state a false length.
struct HeaderBytes {
  std::uint32_t conv = 0x1234, cmd = IKCP_CMD_PUSH, frg = 0, wnd = 128, ts = 0, sn = 0, una = 0, len = 0;
  std::vector<char> Encode(const std::string& payload) const {
    std::vector<char> out;
    // Writes the lowest byte first, the order KCP uses on the wire: 0x1234 in four bytes becomes
    // 34 12 00 00.
    auto put = [&out](std::uint32_t v, int bytes) {
      for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    put(conv, 4);
    put(cmd, 1);
    put(frg, 1);
    put(wnd, 2);
    put(ts, 4);
    put(sn, 4);
    put(una, 4);
    put(len, 4);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
  }
};

TEST(KcpInputTest, MalformedSegmentsAreRefusedWithoutEffect) {
  struct Case {
    const char* name;
    HeaderBytes header;
    std::string payload;
    std::size_t cut;  // bytes removed from the end
    int expected;
  };
  HeaderBytes badCmd;
  badCmd.cmd = 99;
  HeaderBytes longLen;
  longLen.len = 10;
  HeaderBytes hugeLen;
  // Read as a signed 32-bit number this is -1, so a signed comparison with the bytes left would
  // let it pass.
  hugeLen.len = 0xffffffffu;
  HeaderBytes good;
  good.len = 3;
  const Case cases[] = {
      {"shorter than a header", good, "abc", 4, -1},
      {"unknown command", badCmd, "", 0, -3},
      {"length beyond the datagram", longLen, "abc", 0, -2},
      {"length near 2^32", hugeLen, "abc", 0, -2},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh instance with the header's conversation number. With another number
    // the segment would be refused for that reason, before its command or length mattered.
    KcpHandle kcp(ikcp_create(0x1234, nullptr));
    std::vector<char> bytes = c.header.Encode(c.payload);
    // A nonzero cut leaves the first 4 bytes here, fewer than the 24 a header needs.
    if (c.cut > 0) bytes.resize(c.cut);
    EXPECT_EQ(ikcp_input(kcp.get(), bytes.data(), static_cast<long>(bytes.size())), c.expected) << c.name;
    EXPECT_LT(ikcp_peeksize(kcp.get()), 0) << c.name;
  }
  KcpHandle kcp(ikcp_create(0x1234, nullptr));
  EXPECT_EQ(ikcp_input(kcp.get(), nullptr, 24), -1);
  std::vector<char> ok = good.Encode("abc");
  // The same header with its full payload is accepted, so the refusals above come from the changed
  // fields and not from the encoding.
  EXPECT_EQ(ikcp_input(kcp.get(), ok.data(), static_cast<long>(ok.size())), 0);
  EXPECT_EQ(ikcp_peeksize(kcp.get()), 3);
}

TEST(KcpInputTest, SegmentsOutsideTheReceiveWindowAreNotKept) {
  KcpHandle kcp(ikcp_create(0x1234, nullptr));
  ikcp_wndsize(kcp.get(), 256, 256);
  HeaderBytes far;
  // The window takes sequence numbers 0 to 255, which makes 256 the first one outside it.
  far.sn = 256;  // rcv_nxt 0 + window 256
  far.len = 1;
  HeaderBytes first;
  first.len = 1;
  auto a = far.Encode("f");
  auto b = first.Encode("a");
  ikcp_input(kcp.get(), a.data(), static_cast<long>(a.size()));
  ikcp_input(kcp.get(), b.data(), static_cast<long>(b.size()));
  char out[4];
  EXPECT_EQ(ikcp_recv(kcp.get(), out, 4), 1);
  EXPECT_EQ(out[0], 'a');
  EXPECT_EQ(ikcp_recv(kcp.get(), out, 4), -1);
}

TEST(KcpConfigTest, MtuBelowTheMinimumIsRefusedAndConvIsReadFromASegment) {
  KcpHandle kcp(ikcp_create(0xa1b2c3d4u, nullptr));
  // 50 is the smallest MTU accepted, so these two calls test both sides of the limit.
  EXPECT_LT(ikcp_setmtu(kcp.get(), 49), 0);
  EXPECT_EQ(ikcp_setmtu(kcp.get(), 50), 0);
  // The conversation number leads the segment with its lowest byte first, so these bytes read as
  // 0xa1b2c3d4.
  const unsigned char seg[4] = {0xd4, 0xc3, 0xb2, 0xa1};
  EXPECT_EQ(ikcp_getconv(seg), 0xa1b2c3d4u);
  EXPECT_EQ(ikcp_getconv_of(kcp.get()), 0xa1b2c3d4u);
}

}  // namespace
