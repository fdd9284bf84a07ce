#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "framework/CObjectPool.h"
#include "framework/ListenerChain.h"
#include "framework/SpinLock.h"

namespace {
using namespace Corvane;

struct Pooled {
  virtual ~Pooled() = default;
  int owner = -1;
};
struct Msg : Pooled {};

// Several threads fetch and recycle at once; no object is ever held by two of them.
TEST(CObjectPoolThreads, EveryObjectHasOneOwnerAtATime) {
  CObjectPool<Pooled> pool(16);
  std::atomic<int> clashes{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        auto m = pool.Fetch<Msg>();
        if (m->owner != -1) ++clashes;
        m->owner = t;
        m->owner = -1;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(clashes.load(), 0);
  EXPECT_LE(pool.GetPoolCount<Msg>(), 17);
}

// The pool's lock: a plain counter changed under it by several threads loses no
// update, and try_lock fails while another thread holds it.
TEST(SpinLockThreads, ExcludesOtherThreads) {
  SpinLock lock;
  long counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; ++i) {
        std::lock_guard guard(lock);
        ++counter;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(counter, 80000);

  lock.lock();
  bool taken = true;
  std::thread other([&] { taken = lock.try_lock(); });
  other.join();
  EXPECT_FALSE(taken);
  lock.unlock();
  EXPECT_TRUE(lock.try_lock());
  lock.unlock();
}

// Subscriptions from several threads are never lost while another thread fires.
TEST(ListenerChainThreads, ConcurrentAddsAreAllKept) {
  ListenerChain<int> chain;
  std::atomic<bool> stop{false};
  std::atomic<long> fired{0};
  std::thread firer([&] {
    while (!stop) chain.Invoke(1);
  });
  std::vector<std::thread> adders;
  for (int t = 0; t < 3; ++t) {
    adders.emplace_back([&] {
      for (int i = 0; i < 100; ++i) chain.Add(Delegate<void(int)>([&fired](int v) { fired += v; }));
    });
  }
  for (auto& th : adders) th.join();
  stop = true;
  firer.join();
  EXPECT_EQ(chain.Count(), 300u);
}

}  // namespace
