// The peer with its real worker thread, against a server-mode service that the test
// drives on its own thread.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "net/KcpDatagram.h"
#include "net/KcpPeer.h"
#include "protocol/MessagePool.h"
#include "protocol/MsgBase.h"
#include "protocol/MsgMap.h"
#include "protocol/proto/common.pb.h"
#include "protocol/proto/lockstep.pb.h"
#include "protocol/proto/room.pb.h"
#include "tests/support/FakeClock.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;

// What the handler saw, copied out so that it outlives the call; parsed tells whether the message
// came with a decoded body.
struct Received {
  std::uint32_t id;
  bool parsed;
  std::string body;
};

// Builds a message as it travels: id, body length, then the body, four bytes for each number. The
// length leaves out the 8-byte head, so Frame(407, "abc") is 11 bytes long and says 3.
std::vector<char> Frame(std::uint32_t id, const std::string& body) {
  std::vector<char> out(8 + body.size());
  KcpDatagram::WriteId(out.data(), id);
  KcpDatagram::WriteId(out.data() + 4, static_cast<std::uint32_t>(body.size()));
  std::copy(body.begin(), body.end(), out.begin() + 8);
  return out;
}

// The peer works on a thread of its own, while the server and Act_Receive run on the test's
// thread. So received and atServer need no lock, but the server moves only while a test keeps
// updating it.
class KcpPeerTest : public ::testing::Test {
 protected:
  KcpPeerTest()
      : server(IPEndPoint("127.0.0.1", 0), [this](const std::shared_ptr<AChannel>& c) {
          auto channel = std::static_pointer_cast<KChannel>(c);
          channel->Kcp_Rv_Act = [this](KChannel& ch, std::vector<char>&& m) {
            atServer.emplace_back(m.begin(), m.end());
            if (onServerMessage) onServerMessage(ch, m);
          };
          accepted.push_back(channel);
        }) {
    MsgMap::Instance().init();
    peer.Act_Receive = [this](MsgBase& msg) {
      std::string body(reinterpret_cast<const char*>(msg.GetStreamView().data()) + 8, msg.MsgHead().m_lengh);
      received.push_back({msg.MsgHead().m_msgid, msg.MsgBody() != nullptr, body});
      // The message is already recorded and the flag is cleared before the throw, so exactly one
      // message fails and it still shows in received.
      if (throwOnce) {
        throwOnce = false;
        throw std::runtime_error("handler failed");
      }
    };
  }

  IPEndPoint ServerAddress() const { return IPEndPoint("127.0.0.1", server.LocalEndPoint().Port()); }

  // Drives the server and drains the peer until `done` or a generous bound.
  void RunUntil(const std::function<bool()>& done) {
    // Gives up quietly after 5000 rounds, at least 5 s, so callers check the result themselves.
    for (int i = 0; i < 5000 && !done(); ++i) {
      server.Update();
      peer.UpdateRecvMainThread();
      std::this_thread::sleep_for(1ms);
    }
  }

  void RunFor(int ms) {
    for (int i = 0; i < ms; ++i) {
      server.Update();
      peer.UpdateRecvMainThread();
      std::this_thread::sleep_for(1ms);
    }
  }

  void ConnectPeer() {
    peer.Init();
    peer.Connect(ServerAddress());
    // The handshake needs the server's updates as well as the worker, so waiting alone would not
    // finish it.
    RunUntil([this] { return peer.KChannel() && peer.KChannel()->IsConnected(); });
    ASSERT_TRUE(peer.KChannel()->IsConnected());
  }

  std::vector<std::shared_ptr<KChannel>> accepted;
  std::vector<std::string> atServer;
  std::function<void(KChannel&, const std::vector<char>&)> onServerMessage;
  KService server;
  KcpPeer peer;
  std::vector<Received> received;
  bool throwOnce = false;
};

TEST_F(KcpPeerTest, SendingWithoutAChannelDropsTheEnvelopeBackToThePool) {
  peer.Init();
  // Fills the pool first, so that taking an envelope lowers the count by one; a send with no
  // channel has to give it back.
  MessagePool::Instance().EnsureCapacity<MsgBase>();
  const int before = MessagePool::Instance().GetPoolCount<MsgBase>();
  auto msg = MsgBase::CreateMsgBase(NetMsgEnum::GameReady_Req, GameMain::Msg::GameReady_Req());
  EXPECT_EQ(MessagePool::Instance().GetPoolCount<MsgBase>(), before - 1);
  peer.KcpSend(std::move(msg));
  EXPECT_EQ(MessagePool::Instance().GetPoolCount<MsgBase>(), before);
}

TEST_F(KcpPeerTest, FramesAndPingsArriveParsedOtherIdsRawAllInArrivalOrder) {
  GameMain::Msg::GetNextFrame_Res frames;
  frames.add_m_list_frame()->set_frame_id(7);
  GameMain::Msg::Ping_Msg ping;
  ping.set_time(123456);
  GameMain::Msg::GameReady_Res ready;
  ready.set_m_percent(100);
  // Only 502 and 100 are expected with a decoded body; 407 comes raw even though it holds a valid
  // protobuf message. A 502 at either end shows that decoded and raw messages keep one common
  // order.
  const std::vector<std::pair<std::uint32_t, std::string>> sent = {
      {502, frames.SerializeAsString()}, {100, ping.SerializeAsString()}, {407, ready.SerializeAsString()},
      {500, "raw bytes"}, {502, frames.SerializeAsString()}};
  onServerMessage = [&](KChannel& ch, const std::vector<char>&) {
    for (const auto& [id, body] : sent) {
      auto f = Frame(id, body);
      ch.KcpSend(f.data(), 0, static_cast<int>(f.size()));
    }
  };
  ConnectPeer();
  peer.KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::GameReady_Req, GameMain::Msg::GameReady_Req()));
  RunUntil([&] { return received.size() >= sent.size(); });
  ASSERT_EQ(received.size(), sent.size());
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(received[i].id, sent[i].first);
    EXPECT_EQ(received[i].body, sent[i].second);
    EXPECT_EQ(received[i].parsed, sent[i].first == 502 || sent[i].first == 100) << "id " << sent[i].first;
  }
}

TEST_F(KcpPeerTest, MalformedFramesNeverReachTheHandler) {
  onServerMessage = [&](KChannel& ch, const std::vector<char>&) {
    // Good messages sit between and after the bad ones, so a bad one must be skipped without
    // stopping the rest. The 502 body is three 0xff bytes, a varint that never ends, which
    // protobuf refuses to parse.
    std::vector<std::vector<char>> messages = {
        {'\x01', '\x02', '\x03'},                 // shorter than a head
        Frame(407, "abc"),                         // good
        [] { auto f = Frame(407, "abcd"); f.pop_back(); return f; }(),  // head says more
        Frame(502, "\xff\xff\xff"),               // 502 whose body does not parse
        Frame(409, ""),                            // good, empty body
    };
    for (auto& m : messages) ch.KcpSend(m.data(), 0, static_cast<int>(m.size()));
  };
  ConnectPeer();
  peer.KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::GameReady_Req, GameMain::Msg::GameReady_Req()));
  RunUntil([&] { return received.size() >= 2; });
  RunFor(300);  // let stragglers arrive
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].id, 407u);
  EXPECT_EQ(received[1].id, 409u);
}

TEST_F(KcpPeerTest, AHandlerThatRaisesLeavesTheRestQueuedInOrder) {
  onServerMessage = [&](KChannel& ch, const std::vector<char>&) {
    for (int i = 0; i < 5; ++i) {
      auto f = Frame(407, std::string(1, static_cast<char>('a' + i)));
      ch.KcpSend(f.data(), 0, static_cast<int>(f.size()));
    }
  };
  ConnectPeer();
  peer.KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::GameReady_Req, GameMain::Msg::GameReady_Req()));
  // Wait, without draining, until the worker has queued all five.
  for (int i = 0; i < 5000 && atServer.empty(); ++i) {
    server.Update();
    std::this_thread::sleep_for(1ms);
  }
  // A filled atServer means only that the server has read the request and queued its five answers.
  // These rounds, 300 ms or more, let KCP carry them to the worker.
  for (int i = 0; i < 300; ++i) {
    server.Update();
    std::this_thread::sleep_for(1ms);
  }
  // The handler records "a" and raises, which ends the drain with b to e still waiting. The next
  // drains must go on from b: a repeated "a" or a lost letter would change the joined text.
  throwOnce = true;
  EXPECT_THROW(peer.UpdateRecvMainThread(), std::runtime_error);
  RunUntil([&] { return received.size() >= 5; });
  std::string order;
  for (const auto& r : received) order += r.body;
  EXPECT_EQ(order, "abcde");
}

TEST_F(KcpPeerTest, ConnectKeepsALiveChannelAndDisconnectLetsANewOneBegin) {
  peer.Init();
  peer.Connect(ServerAddress());
  // Held here so that the channel can still be questioned after the peer drops it.
  auto first = peer.KChannel();
  ASSERT_TRUE(first);
  peer.Connect(ServerAddress());  // still connecting: nothing happens
  EXPECT_EQ(peer.KChannel(), first);
  peer.DisConnect();
  EXPECT_FALSE(peer.KChannel());
  EXPECT_TRUE(first->IsDisposed());
  peer.Connect(ServerAddress());
  ASSERT_TRUE(peer.KChannel());
  EXPECT_NE(peer.KChannel()->LocalConn(), first->LocalConn());
}

TEST(KcpPeerClockTest, ConnectAfterTheHandshakeTimedOutStartsANewChannel) {
  Testing::FakeClock clock;
  // A bound socket that nobody reads takes the handshake's datagrams and never answers.
  UdpSocket silent;
  silent.Bind(IPEndPoint("127.0.0.1", 0));
  KcpPeer peer(clock);
  peer.Init();
  peer.Connect(silent.LocalEndPoint());
  auto first = peer.KChannel();
  // One millisecond past the 10 s limit. The worker notices by itself in real time, hence the real
  // sleeps that follow.
  clock.Advance(std::chrono::milliseconds(10001));
  for (int i = 0; i < 5000 && !first->IsDisposed(); ++i) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(first->IsDisposed());
  EXPECT_TRUE(first->IsTimedOut());
  EXPECT_FALSE(first->IsConnected());
  peer.Connect(silent.LocalEndPoint());
  ASSERT_TRUE(peer.KChannel());
  EXPECT_NE(peer.KChannel(), first);
  EXPECT_FALSE(peer.KChannel()->IsDisposed());
}

TEST(KcpPeerDisposeTest, DisposeSendsAFinAndStopsTheWorker) {
  UdpSocket server;
  server.Bind(IPEndPoint("127.0.0.1", 0));
  KcpPeer peer;
  peer.Init();
  peer.Connect(server.LocalEndPoint());
  // Read before Dispose, after which the peer's service is gone.
  const std::uint32_t id = peer.KChannel()->LocalConn();
  EXPECT_TRUE(peer.IsRunning());
  peer.Dispose();
  EXPECT_FALSE(peer.IsRunning());
  EXPECT_EQ(peer.KService(), nullptr);
  std::vector<char> buffer(64);
  IPEndPoint from;
  bool sawFin = false;
  // Handshake datagrams may be waiting ahead of the FIN, so the whole backlog is searched. A FIN
  // is 13 bytes: type 3, then the sending channel's id at byte 1.
  for (long n; (n = server.ReceiveFrom(buffer.data(), buffer.size(), from)) >= 0;) {
    if (n == 13 && buffer[0] == 3 && KcpDatagram::ReadId(&buffer[1]) == id) sawFin = true;
  }
  EXPECT_TRUE(sawFin);
}

}  // namespace
}  // namespace Corvane
