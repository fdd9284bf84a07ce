// The frame-server link's manager against the loopback frame server: its ping once
// a second of scaled time, the delay and the last activity it takes from the echo,
// and the firing of received messages by id, on the thread that updates it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "net/KcpNetWorkManager.h"
#include "protocol/MsgBase.h"
#include "protocol/Messages.h"
#include "tests/net_tcp/LobbyClientFixture.h"
#include "tests/support/FakeClock.h"
#include "tools/testframeserver/TestFrameServerHost.h"

namespace Corvane {
namespace {

using namespace GameMain::Msg;
using namespace std::chrono;
using namespace std::chrono_literals;
using Testing::Listener;

TestFrameServerSettings ServerSettings() {
  TestFrameServerSettings s;
  s.maxRunMs = 60000;
  return s;
}

class KcpManagerPingTest : public ::testing::Test {
 protected:
  void SetUp() override { server = std::make_unique<TestFrameServerHost>(ServerSettings()); }

  // A manager on the steady clock; connected to the server when asked.
  std::unique_ptr<KcpNetWorkManager> Manager(bool connect) {
    auto net = std::make_unique<KcpNetWorkManager>();
    net->Init();
    if (connect) net->StartConnect("127.0.0.1", server->EndPoint().Port(), "device-1");
    return net;
  }
  // Updates of no time (so no ping falls due) until done holds; false after the bound.
  static bool Until(KcpNetWorkManager& net, const std::function<bool()>& done, milliseconds bound = 5s) {
    const auto end = steady_clock::now() + bound;
    while (!done()) {
      if (steady_clock::now() > end) return false;
      net.Update(0, 0);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  uint32_t PingsAtServer() const {
    return server->Inspect([](const TestFrameServer& s) { return s.PingsEchoed(); });
  }

  std::unique_ptr<TestFrameServerHost> server;
};

TEST_F(KcpManagerPingTest, PingsOncePerSecondOfScaledTimeAndAtMostOncePerUpdate) {
  struct Case {
    const char* name;
    bool connect;
    std::vector<float> steps;
    uint32_t pings;
  };
  const Case cases[] = {
      {"every second", true, {1, 1, 1}, 3},
      {"short steps add up", true, {0.4f, 0.4f, 0.4f}, 1},
      {"short of a second", true, {0.999f}, 0},
      {"a long step pings once, the next catches up", true, {2.5f, 0.1f, 0.1f}, 2},
      {"no link, no ping", false, {1, 1}, 0},
  };
  for (const Case& c : cases) {
    auto net = Manager(c.connect);
    if (c.connect) {
      ASSERT_TRUE(Until(*net, [&] { return net->IsChannelConnected(); })) << c.name;
    }
    const uint32_t before = PingsAtServer();
    for (float step : c.steps) net->Update(step, step);
    Until(*net, [&] { return PingsAtServer() - before >= c.pings; }, 3s);
    std::this_thread::sleep_for(50ms);  // room for a ping too many to arrive
    EXPECT_EQ(PingsAtServer() - before, c.pings) << c.name;
    net->Shutdown();
  }
}

// The echo handler, which the manager's message pool calls, opened for the table below.
struct EchoedManager : KcpNetWorkManager {
  using KcpNetWorkManager::KcpNetWorkManager;
  using NetWorkManagerBase::Ping_Msg_Act;
};

// The delay is the whole milliseconds between the echo's stamp and its arrival, read
// on the manager's own clock; an echo stamped in the future gives 0.
TEST(KcpManagerPingEcho, SetsTheDelayFromTheStampAndTheLastActiveTime) {
  struct Case {
    const char* name;
    int64_t ticksUntilEcho;  // 10,000 to the millisecond
    uint32_t delay;
  };
  const Case cases[] = {
      {"there and back", 257'000, 25},
      {"under a millisecond", 9'999, 0},
      {"an echo from the future", -50'000, 0},
  };
  Testing::FakeClock clock{100s};
  EchoedManager net(clock);
  for (const Case& c : cases) {
    net.GameDelay().SetValue(999);
    const auto before = system_clock::now();
    Ping_Msg echo;
    if (c.ticksUntilEcho >= 0) {
      echo.set_time(net.NowTicks());
      clock.Advance(nanoseconds(c.ticksUntilEcho * 100));
    } else {  // the clock never goes back: the stamp lies ahead instead
      echo.set_time(net.NowTicks() - c.ticksUntilEcho);
    }
    auto msg = MsgBase::CreateMsgBase(100u, echo);
    net.Ping_Msg_Act(msg.get(), nullptr);
    EXPECT_EQ(static_cast<uint32_t>(net.GameDelay()), c.delay) << c.name;
    EXPECT_GE(net.LastActiveTime(), before) << c.name;
  }
}

TEST_F(KcpManagerPingTest, AnEchoOverTheLinkSetsTheDelay) {
  auto net = Manager(true);
  ASSERT_TRUE(Until(*net, [&] { return net->IsChannelConnected(); }));
  int echoes = 0;
  net->EventMsgPool().AddEvent(100, Listener([&](MsgBase*) { ++echoes; }));
  net->GameDelay().SetValue(999);
  const auto sent = system_clock::now();
  std::this_thread::sleep_for(2ms);
  net->Ping_Msg_Send();
  ASSERT_TRUE(Until(*net, [&] { return echoes == 1; }));
  EXPECT_LT(static_cast<uint32_t>(net->GameDelay()), 999u);  // a loopback round trip
  EXPECT_GT(net->LastActiveTime(), sent);
  net->Shutdown();
}

TEST_F(KcpManagerPingTest, ReceivedMessagesFireByIdOnlyInTheUpdateOnItsThread) {
  auto net = Manager(true);
  std::vector<uint32_t> fired;
  std::vector<std::thread::id> threads;
  int32_t percent = -1;
  for (uint32_t id : {206u, 407u}) {
    net->EventMsgPool().AddEvent(id, Listener([&, id](MsgBase* m) {
      fired.push_back(id);
      threads.push_back(std::this_thread::get_id());
      if (id == 407) percent = m->Deserialize<GameReady_Res>()->m_percent();
    }));
  }
  PLogin_Req login;
  login.set_m_uid("1");
  net->KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::PLogin_Req, login));
  GameReady_Req ready;
  ready.set_m_percent(50);
  net->KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::GameReady_Req, ready));

  // The answers arrive on the worker and wait for the update.
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(fired.empty());
  ASSERT_TRUE(Until(*net, [&] { return fired.size() == 2; }));
  EXPECT_EQ(fired, (std::vector<uint32_t>{206, 407}));  // in arrival order
  for (const auto& t : threads) EXPECT_EQ(t, std::this_thread::get_id());
  EXPECT_EQ(percent, 50);
  net->Shutdown();
}

}  // namespace
}  // namespace Corvane
