// The test lobby against clients that would lock it: one that never reads what it
// asked for, and connections that never say anything. The lobby runs on the test's
// clock, so its time-outs pass without waiting.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "protocol/Messages.h"
#include "protocol/MsgBase.h"
#include "tests/net_tcp/LobbyClientFixture.h"
#include "tests/support/FakeClock.h"

namespace Corvane {
namespace {

using namespace GameMain::Msg;
using namespace std::chrono_literals;
using Testing::LobbyClient;
using Testing::Listener;
using Testing::LoopbackListener;
using Testing::WaitUntil;

// Prefixed frames of ping requests, back to back.
std::vector<uint8_t> Pings(int count) {
  Ping_Msg ping;
  ping.set_time(123456789);
  const std::vector<uint8_t> frame = MsgBase::CreateMsgBaseBytes(100u, ping);
  std::vector<uint8_t> out;
  for (int i = 0; i < count; ++i) {
    const auto n = static_cast<uint32_t>(frame.size());
    out.insert(out.end(), {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                           static_cast<uint8_t>(n >> 24)});
    out.insert(out.end(), frame.begin(), frame.end());
  }
  return out;
}

// A bare connection to the lobby that does only what a case asks of it.
class RawClient {
 public:
  // receiveBuffer > 0 shrinks the socket's receive buffer, so a client that does not
  // read fills up soon.
  explicit RawClient(int port, int receiveBuffer = 0) {
    m_Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receiveBuffer > 0) ::setsockopt(m_Fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    m_Connected = ::connect(m_Fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~RawClient() { ::close(m_Fd); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  int Fd() const { return m_Fd; }
  bool IsConnected() const { return m_Connected; }

  // Writes up to maxBytes of pings without reading a byte, until the server stops
  // taking them for the bound or closes. Returns what it wrote.
  std::size_t FloodWithoutReading(std::size_t maxBytes, std::chrono::milliseconds bound) {
    const std::vector<uint8_t> batch = Pings(1000);
    const auto end = std::chrono::steady_clock::now() + bound;
    std::size_t written = 0, offset = 0;
    while (written < maxBytes && std::chrono::steady_clock::now() < end) {
      const ssize_t n = ::send(m_Fd, batch.data() + offset, batch.size() - offset, MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        std::this_thread::sleep_for(1ms);
        continue;
      }
      if (n <= 0) break;  // the server dropped us
      written += static_cast<std::size_t>(n);
      offset = (offset + static_cast<std::size_t>(n)) % batch.size();
    }
    return written;
  }

  // One ping, answered by its echo; the lobby's greeting on connect may come first.
  bool PingEchoed() {
    LoopbackListener::Write(m_Fd, Pings(1));
    for (int frames = 0; frames < 2; ++frames) {
      const std::vector<uint8_t> payload = ReadFrame();
      if (payload.size() < 8) return false;
      if (payload[0] == 100 && payload[1] == 0) return true;
    }
    return false;
  }

  // The lobby's greeting, then the end of the connection.
  bool SeesEndAfterGreeting() { return !ReadFrame().empty() && LoopbackListener::SeesEnd(m_Fd, 5000); }

 private:
  // The next frame's payload; empty when none comes within the bound.
  std::vector<uint8_t> ReadFrame() {
    const std::vector<uint8_t> prefix = LoopbackListener::ReadExactly(m_Fd, 4, 5000);
    if (prefix.size() != 4) return {};
    const uint32_t n = prefix[0] | prefix[1] << 8 | prefix[2] << 16 | static_cast<uint32_t>(prefix[3]) << 24;
    std::vector<uint8_t> payload = LoopbackListener::ReadExactly(m_Fd, n, 5000);
    if (payload.size() != n) return {};
    return payload;
  }

  int m_Fd = -1;
  bool m_Connected = false;
};

// The other client's conversation through the real lobby manager: version check,
// then login; openAfter connections are open on the server at its end.
void ExpectConversation(const TestLobbyServer& server, int openAfter) {
  LobbyClient client(server.Port());
  ASSERT_TRUE(client.Connect());
  auto& tcp = client.Manager;
  std::optional<int32_t> version, login;
  tcp.EventMsgPool().AddEvent(204, Listener([&](MsgBase* m) { version = m->Deserialize<Get_GameVersion_Res>()->m_game_version(); }));
  tcp.EventMsgPool().AddEvent(201, Listener([&](MsgBase* m) { login = m->Deserialize<Login_Res>()->m_result(); }));
  ASSERT_TRUE(tcp.SendLockMsg(MsgBase::CreateMsgBase(203u, Get_GameVersion_Req())));
  ASSERT_TRUE(client.FramesUntil([&] { return version.has_value(); }, 1000));
  EXPECT_EQ(*version, 1);
  ASSERT_TRUE(tcp.SendLockMsg(MsgBase::CreateMsgBase(200u, Login_Req())));
  ASSERT_TRUE(client.FramesUntil([&] { return login.has_value(); }, 1000));
  EXPECT_EQ(*login, 1);
  EXPECT_EQ(server.OpenConnections(), openAfter);
}

struct StalledCase {
  const char* name;
  std::size_t maxQueuedBytes;
  std::uint32_t stuckMs;
  bool dropped;  // the stalled client is dropped (else it stays, its queue full)
};
void PrintTo(const StalledCase& c, std::ostream* os) { *os << c.name; }

class StalledClient : public ::testing::TestWithParam<StalledCase> {};

TEST_P(StalledClient, DoesNotHoldUpAnotherClientAndTheServerEndsOnTime) {
  const StalledCase& c = GetParam();
  Testing::FakeClock clock;
  TestLobbyServerSettings settings;
  settings.maxRunMs = 3000;
  settings.maxQueuedBytes = c.maxQueuedBytes;
  settings.stuckMs = c.stuckMs;
  TestLobbyServer server(settings, clock);

  RawClient stalled(server.Port(), 4096);
  ASSERT_TRUE(stalled.IsConnected());
  ASSERT_TRUE(WaitUntil([&] { return server.OpenConnections() == 1; }));
  // Far more echoes than the kernel's buffers between the two hold.
  const std::size_t pings = stalled.FloodWithoutReading(8 << 20, 800ms) / Pings(1).size();
  EXPECT_GT(pings, 0u);
  // Its queue may move until the server has read the whole flood (or dropped it);
  // from then on the stalled client's bytes only wait.
  const auto floodRead = [&] { return server.OpenConnections() == 0 || server.ReceivedIds().size() >= pings; };
  for (int i = 0; i < 1000 && !floodRead(); ++i) std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(floodRead());
  clock.Advance(300ms);

  if (c.dropped) {
    EXPECT_TRUE(WaitUntil([&] { return server.OpenConnections() == 0; }, 2s));
  }

  ExpectConversation(server, c.dropped ? 1 : 2);
  // The run time holds whatever the stalled client does.
  clock.Advance(2699ms);
  std::this_thread::sleep_for(20ms);  // turns of the server a millisecond short of it
  EXPECT_FALSE(server.IsStopped());
  clock.Advance(1ms);
  EXPECT_TRUE(WaitUntil([&] { return server.IsStopped(); }));
}

INSTANTIATE_TEST_SUITE_P(Cases, StalledClient,
                         ::testing::Values(StalledCase{"KeptWhileItsQueueHoldsTheBytes", 64 << 20, 60000, false},
                                           StalledCase{"DroppedWhenItsQueueOverflows", 256 << 10, 60000, true},
                                           StalledCase{"DroppedWhenItsQueueDoesNotDrain", 64 << 20, 300, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SilentClients, AreDroppedAfterTheIdleTimeSoANewClientIsServed) {
  Testing::FakeClock clock;
  TestLobbyServerSettings settings;
  settings.maxRunMs = 20000;
  settings.idleMs = 300;
  TestLobbyServer server(settings, clock);

  // Fifteen silent connections and one that keeps talking fill the sixteen places.
  std::vector<std::unique_ptr<RawClient>> silent;
  for (int i = 0; i < 15; ++i) silent.push_back(std::make_unique<RawClient>(server.Port()));
  RawClient talker(server.Port());
  ASSERT_TRUE(WaitUntil([&] { return server.OpenConnections() == 16; }));
  RawClient refused(server.Port());
  EXPECT_TRUE(LoopbackListener::SeesEnd(refused.Fd(), 5000));

  // The talker is heard from a millisecond before the idle time runs out, so it
  // outlives it; the silent ones do not.
  clock.Advance(299ms);
  ASSERT_TRUE(talker.PingEchoed());
  EXPECT_EQ(server.OpenConnections(), 16);
  clock.Advance(1ms);
  ASSERT_TRUE(WaitUntil([&] { return server.OpenConnections() == 1; }));
  for (auto& s : silent) EXPECT_TRUE(s->SeesEndAfterGreeting());
  EXPECT_TRUE(talker.PingEchoed());

  RawClient newcomer(server.Port());
  EXPECT_TRUE(newcomer.PingEchoed());
}

}  // namespace
}  // namespace Corvane
