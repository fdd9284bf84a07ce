/*
 * Checks the helpers around the KCP channel without running one: ids, address texts, the multimap,
 * the two-sided queue and the null checks of the KCP wrappers. The tests are independent and build
 * their own objects, apart from the id counter and app id, which are static. The id test therefore
 * measures from the first ids it gets and sets the app id back to 0 at its end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "net/IdGenerater.h"
#include "net/Kcp.h"
#include "net/MultiMap.h"
#include "net/NetworkHelper.h"
#include "net/SwitchQueue.h"

namespace Corvane {
namespace {

TEST(IdGeneraterTest, IdsOfOneSecondDifferInTheCounterWhichWrapsAfter65536) {
  const std::int64_t second = 1700000000;
  const std::int64_t first = IdGenerater::GenerateId(second);
  const std::int64_t next = IdGenerater::GenerateId(second);
  EXPECT_EQ(next - first, 1);
  // The counter fills the low 16 bits and the second lies above it; with app id 0 nothing sits
  // higher, so the shift leaves the second alone.
  EXPECT_EQ(next >> 16, second);
  EXPECT_EQ(IdGenerater::GetAppIdFromId(next), 0);
  // 65535 ids here and one more below make 65536 steps past next, a full turn of the counter, so
  // next comes up again.
  for (int i = 0; i < 65535; ++i) IdGenerater::GenerateId(second);
  EXPECT_EQ(IdGenerater::GenerateId(second), next);

  IdGenerater::AppId(3);
  EXPECT_EQ(IdGenerater::GetAppIdFromId(IdGenerater::GenerateId()), 3);
  IdGenerater::AppId(0);
}

TEST(NetworkHelperTest, AddressTextsSplitAtTheLastColon) {
  struct Case {
    const char* text;
    const char* address;
    int port;
  };
  const Case cases[] = {
      {"127.0.0.1:5000", "127.0.0.1", 5000},
      {"10.1.2.3:0", "10.1.2.3", 0},
      {"::1:5000", "::1", 5000},
      {"[fe80::1]:65535", "fe80::1", 65535},
  };
  for (const Case& c : cases) {
    const IPEndPoint ep = NetworkHelper::ToIPEndPoint(c.text);
    EXPECT_EQ(ep.Address(), c.address) << c.text;
    EXPECT_EQ(ep.Port(), c.port) << c.text;
  }
  // In turn: no port, a port that is no number, an empty one, a host name, which is not looked up,
  // and ports above 65535 and below 0.
  for (const char* bad : {"127.0.0.1", "127.0.0.1:http", "127.0.0.1:", "host.example:80", "1.2.3.4:70000",
                          "1.2.3.4:-1"}) {
    EXPECT_THROW(NetworkHelper::ToIPEndPoint(bad), std::invalid_argument) << bad;
  }
}

TEST(MultiMapTest, KeepsKeysSortedAndPoolsEmptiedLists) {
  MultiMap<std::int64_t, std::int64_t> map;
  map.Add(5, 10);
  map.Add(5, 11);
  map.Add(3, 12);
  EXPECT_EQ(map.FirstKey(), 3);
  EXPECT_EQ(map.Count(), 2);
  EXPECT_EQ(map.GetAll(5), (std::vector<std::int64_t>{10, 11}));
  EXPECT_TRUE(map.Contains(5, 11));
  EXPECT_FALSE(map.Remove(5, 99));
  EXPECT_FALSE(map.Remove(8, 10));
  EXPECT_TRUE(map.Remove(3, 12));
  EXPECT_FALSE(map.ContainsKey(3));
  EXPECT_EQ(map.PooledLists(), 1u);
  EXPECT_EQ(map.GetOne(7), 0);
  EXPECT_EQ(map.GetOne(5), 10);
  // A missing key gives null and isn't added: once 5 is gone, FirstKey finds the map empty.
  EXPECT_EQ(map[7], nullptr);
  ASSERT_NE(map[5], nullptr);
  EXPECT_TRUE(map.Remove(5));
  EXPECT_FALSE(map.Remove(5));
  EXPECT_THROW(map.FirstKey(), std::out_of_range);
  for (int i = 0; i < 150; ++i) map.RecycleList({1, 2});
  EXPECT_EQ(map.PooledLists(), 101u);
}

TEST(SwitchQueueTest, TheConsumerSwapsOnlyWhenItsOwnQueueIsEmpty) {
  SwitchQueue<int> queue(16);
  queue.Push(1);
  queue.Push(2);
  queue.Switch();
  ASSERT_FALSE(queue.Empty());
  EXPECT_EQ(queue.Pop(), 1);
  // A handler stopped the drain here; newer items must not overtake item 2.
  queue.Push(3);
  // The consumer still holds 2, so this swap does nothing and 3 stays on the producers' side. That
  // is why the queue reads empty after 2 until the next Switch.
  queue.Switch();
  EXPECT_EQ(queue.Pop(), 2);
  EXPECT_TRUE(queue.Empty());
  queue.Switch();
  EXPECT_EQ(queue.Pop(), 3);
  queue.Push(4);
  // Item 4 hasn't been switched over yet, so Clear must empty the producers' side too.
  queue.Clear();
  queue.Switch();
  EXPECT_TRUE(queue.Empty());
}

TEST(SwitchQueueTest, ItemsOfManyProducersArriveOnceEachInEachProducersOrder) {
  SwitchQueue<std::pair<int, int>> queue;
  constexpr int kProducers = 4, kItems = 20000;
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([&queue, p] {
      for (int i = 0; i < kItems; ++i) queue.Push({p, i});
    });
  }
  std::vector<int> next(kProducers, 0);
  int total = 0;
  while (total < kProducers * kItems) {
    queue.Switch();
    while (!queue.Empty()) {
      auto [p, i] = queue.Pop();
      // Each producer's numbers must come as 0, 1, 2 and so on, so a lost, repeated or overtaken
      // item fails here. Order between producers is left open.
      ASSERT_EQ(i, next[p]);
      ++next[p];
      ++total;
    }
    std::this_thread::yield();
  }
  for (auto& t : producers) t.join();
}

TEST(KcpBindingTest, EveryWrapperButCreateRefusesANullHandle) {
  char buffer[4] = {};
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"KcpRelease", [] { Kcp::KcpRelease(nullptr); }},
      {"KcpSetoutput", [] { Kcp::KcpSetoutput(nullptr, nullptr); }},
      {"KcpNodelay", [] { Kcp::KcpNodelay(nullptr, 1, 10, 1, 1); }},
      {"KcpWndsize", [] { Kcp::KcpWndsize(nullptr, 1, 1); }},
      {"KcpSetmtu", [] { Kcp::KcpSetmtu(nullptr, 470); }},
      {"KcpUpdate", [] { Kcp::KcpUpdate(nullptr, 0); }},
      {"KcpCheck", [] { Kcp::KcpCheck(nullptr, 0); }},
      {"KcpSend", [&] { Kcp::KcpSend(nullptr, buffer, 1); }},
      {"KcpInput", [&] { Kcp::KcpInput(nullptr, buffer, 0, 1); }},
      {"KcpPeeksize", [] { Kcp::KcpPeeksize(nullptr); }},
      {"KcpRecv", [&] { Kcp::KcpRecv(nullptr, buffer, 4); }},
      {"KcpWaitsnd", [] { Kcp::KcpWaitsnd(nullptr); }},
      {"KcpFlush", [] { Kcp::KcpFlush(nullptr); }},
      {"KcpGetconv", [] { Kcp::KcpGetconv(nullptr); }},
      {"KcpSetminrto", [] { Kcp::KcpSetminrto(nullptr, 10); }},
  };
  for (const auto& [name, call] : calls) {
    try {
      call();
      ADD_FAILURE() << name << " accepted a null handle";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "kcp error, kcp point is zero") << name;
    }
  }
  std::unique_ptr<ikcpcb, KcpDeleter> kcp(Kcp::KcpCreate(7, nullptr));
  ASSERT_NE(kcp, nullptr);
  // A real handle with nothing received answers -1 instead of raising.
  EXPECT_EQ(Kcp::KcpPeeksize(kcp.get()), -1);
}

}  // namespace
}  // namespace Corvane
