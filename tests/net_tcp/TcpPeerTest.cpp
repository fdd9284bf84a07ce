#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/TcpPeer.h"
#include "protocol/Messages.h"
#include "tests/framework_utils/ConsoleRecorder.h"
#include "tests/net_tcp/LoopbackListener.h"
#include "tests/support/FakeClock.h"

namespace Corvane {
namespace {

using Testing::LoopbackListener;
using Testing::WaitUntil;
using Bytes = std::vector<uint8_t>;

class TcpPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer.Init();
    peer.OnSocketReceive.Add([this](std::span<const uint8_t> p) {
      std::lock_guard lock(mutex);
      received.emplace_back(p.begin(), p.end());
    });
    peer.OnException.Add([this](const std::exception& e) {
      std::lock_guard lock(mutex);
      errors.emplace_back(e.what());
    });
  }

  // The workers write into the fixture's lists: stop them before those go.
  void TearDown() override { peer.Dispose(); }

  int ConnectAndAccept() {
    peer.Connect("127.0.0.1", listener.Port());
    const int fd = listener.Accept();
    EXPECT_GE(fd, 0);
    EXPECT_TRUE(WaitUntil([&] { return peer.IsConnected(); }));
    return fd;
  }
  std::size_t ReceivedCount() {
    std::lock_guard lock(mutex);
    return received.size();
  }
  std::size_t ErrorCount() {
    std::lock_guard lock(mutex);
    return errors.size();
  }

  LoopbackListener listener;
  Testing::FakeClock clock;
  TcpPeer peer{clock};
  std::mutex mutex;
  std::vector<Bytes> received;
  std::vector<std::string> errors;
};

TEST_F(TcpPeerTest, AMessageFrameGoesOutBehindItsLength) {
  const int fd = ConnectAndAccept();
  GameMain::Msg::Login_Req req;
  req.set_m_account("abcdefghij");  // 8-byte head + 12-byte body = 20 bytes
  auto msg = MsgBase::CreateMsgBase(200u, req);
  const Bytes frame = msg->GetStream();
  ASSERT_EQ(frame.size(), 20u);
  EXPECT_TRUE(peer.Send(std::move(msg)));

  const Bytes wire = LoopbackListener::ReadExactly(fd, 24);
  ASSERT_EQ(wire.size(), 24u);
  EXPECT_EQ(Bytes(wire.begin(), wire.begin() + 4), (Bytes{0x14, 0, 0, 0}));
  EXPECT_EQ(Bytes(wire.begin() + 4, wire.end()), frame);
}

TEST_F(TcpPeerTest, LargePayloadsCrossManyBlocksInOrder) {
  const int fd = ConnectAndAccept();
  Bytes big(50000);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 31);
  ASSERT_TRUE(peer.Send(big));
  const Bytes wire = LoopbackListener::ReadExactly(fd, big.size() + 4);
  ASSERT_EQ(wire.size(), big.size() + 4);
  EXPECT_EQ(Bytes(wire.begin() + 4, wire.end()), big);

  Bytes framed = {0x50, 0xC3, 0, 0};  // 50000 back
  framed.insert(framed.end(), big.begin(), big.end());
  LoopbackListener::Write(fd, framed);
  ASSERT_TRUE(WaitUntil([&] { return ReceivedCount() == 1; }));
  EXPECT_EQ(received[0], big);
}

// Toward a server that never reads, the kernel's buffers fill and then the send ring
// up to its bound: sends fail from there, a run of them is logged once, and the link
// takes sends again once the server has read.
TEST_F(TcpPeerTest, TowardAServerThatNeverReadsSendsStopAtTheRingsBound) {
  ConsoleRecorder console;
  const auto warnings = [&] {
    auto records = console.Records();
    return std::count_if(records.begin(), records.end(),
                         [](const ConsoleRecord& r) { return r.text.find("send ring full") != std::string::npos; });
  };
  constexpr std::size_t bound = 64 * 1024, frame = 16 * 1024;
  peer.MaxSendBuffered(bound);
  const int fd = ConnectAndAccept();
  // A small fixed receive buffer: the kernel then takes a few kilobytes and no more.
  const int small = 4096;
  ASSERT_EQ(::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small), 0);
  const Bytes payload(frame - 4, 0x5a);

  std::size_t accepted = 0, refusedRun = 0, mostWaiting = 0;
  for (int i = 0; i < 4000 && refusedRun < 50; ++i) {  // 64 MB offered at most
    if (peer.Send(payload)) {
      ++accepted;
      refusedRun = 0;
    } else {
      ++refusedRun;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));  // let the worker drain what it can
    }
    mostWaiting = std::max(mostWaiting, peer.SendBuffered());
  }
  ASSERT_EQ(refusedRun, 50u);
  EXPECT_LE(mostWaiting, bound);
  EXPECT_LE(accepted * frame, bound + 1024 * 1024);  // the rest sits in the kernel's buffers
  const auto logged = warnings();
  EXPECT_GE(logged, 1);
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(peer.Send(payload));
  EXPECT_EQ(warnings(), logged);  // once per run, not per send

  EXPECT_EQ(LoopbackListener::ReadExactly(fd, accepted * frame).size(), accepted * frame);
  EXPECT_TRUE(WaitUntil([&] { return peer.SendBuffered() == 0; }));
  EXPECT_TRUE(peer.Send(payload));
}

TEST_F(TcpPeerTest, FramesFromTheServerArriveAsPayloadsInOrder) {
  const int fd = ConnectAndAccept();
  LoopbackListener::Write(fd, {2, 0, 0, 0, 'a', 'b', 3, 0, 0, 0, 'c', 'd', 'e', 1, 0});
  ASSERT_TRUE(WaitUntil([&] { return ReceivedCount() == 2; }));
  LoopbackListener::Write(fd, {0, 0, 'f'});
  ASSERT_TRUE(WaitUntil([&] { return ReceivedCount() == 3; }));
  EXPECT_EQ(received, (std::vector<Bytes>{{'a', 'b'}, {'c', 'd', 'e'}, {'f'}}));
  EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(TcpPeerTest, TheServerClosingMarksTheLinkDown) {
  const int fd = ConnectAndAccept();
  ::shutdown(fd, SHUT_RDWR);
  ASSERT_TRUE(WaitUntil([&] { return !peer.IsConnected(); }));
  EXPECT_EQ(peer.EPeerState(), EPeerState::EDisConnect);
  EXPECT_TRUE(WaitUntil([&] { return ErrorCount() >= 1; }));
  EXPECT_FALSE(peer.Send(Bytes{1, 2, 3}));
}

TEST_F(TcpPeerTest, AnOverLimitFrameDropsTheConnectionUnread) {
  peer.MaxFrameLength(64);
  const int fd = ConnectAndAccept();
  LoopbackListener::Write(fd, {65, 0, 0, 0, 1, 2, 3});
  ASSERT_TRUE(WaitUntil([&] { return !peer.IsConnected(); }));
  EXPECT_TRUE(LoopbackListener::SeesEnd(fd));
  EXPECT_TRUE(WaitUntil([&] { return ErrorCount() >= 1; }));
  EXPECT_EQ(ReceivedCount(), 0u);
}

TEST_F(TcpPeerTest, ConnectIsIgnoredWhileUpAndMakesANewSocketAfterDisConnect) {
  const int first = ConnectAndAccept();
  peer.Connect("127.0.0.1", listener.Port());  // connected: nothing
  EXPECT_EQ(listener.Accept(200), -1);

  peer.DisConnect();
  EXPECT_FALSE(peer.Send(Bytes{9}));  // down: refused, not queued for later
  const int second = ConnectAndAccept();
  EXPECT_TRUE(LoopbackListener::SeesEnd(first));  // the old socket was closed
  ASSERT_TRUE(peer.Send(Bytes{7}));
  EXPECT_EQ(LoopbackListener::ReadExactly(second, 5), (Bytes{1, 0, 0, 0, 7}));
}

TEST_F(TcpPeerTest, ARefusedConnectLeavesTheLinkDown) {
  int port = 0;
  {
    LoopbackListener closed;  // a port that was just free
    port = closed.Port();
  }
  std::atomic<int> connecting{0};
  peer.OnConnecting.Add([&] { ++connecting; });
  peer.Connect("127.0.0.1", port);
  EXPECT_EQ(connecting.load(), 1);
  ASSERT_TRUE(WaitUntil([&] { return peer.EPeerState() == EPeerState::EDisConnect; }));
  EXPECT_FALSE(peer.IsConnecting());
  EXPECT_FALSE(peer.IsConnected());
}

TEST_F(TcpPeerTest, AConnectThatNeverCompletesTimesOut) {
  // A listener whose queue is full drops further handshakes, so that connect stays open.
  const int full = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(full, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(full, 0), 0);
  socklen_t len = sizeof addr;
  ::getsockname(full, reinterpret_cast<sockaddr*>(&addr), &len);
  std::vector<int> fillers;
  for (int i = 0; i < 4; ++i) {
    const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    fillers.push_back(c);
  }
  peer.Connect("127.0.0.1", ntohs(addr.sin_port));
  clock.Advance(peer.ConnectTimeOut() - std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the send worker looks at it meanwhile
  EXPECT_TRUE(peer.IsConnecting());
  clock.Advance(std::chrono::milliseconds(1));
  EXPECT_TRUE(WaitUntil([&] { return peer.EPeerState() == EPeerState::EDisConnect; }));
  EXPECT_FALSE(peer.IsConnected());
  for (int c : fillers) ::close(c);
  ::close(full);
}

TEST_F(TcpPeerTest, AddressesAreChecked) {
  try {
    peer.Connect("", 1);
    FAIL() << "empty address accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "string is null or empty");
  }
  EXPECT_THROW(peer.Connect("not an address", 1), std::invalid_argument);
  EXPECT_EQ(peer.EPeerState(), EPeerState::EDisConnect);
}

TEST_F(TcpPeerTest, DisposeStopsEverythingAndMayBeRepeated) {
  const int fd = ConnectAndAccept();
  peer.Dispose();
  EXPECT_FALSE(peer.IsConnected());
  EXPECT_TRUE(LoopbackListener::SeesEnd(fd));
  EXPECT_FALSE(peer.Send(Bytes{1}));
  peer.Dispose();
}

}  // namespace
}  // namespace Corvane
