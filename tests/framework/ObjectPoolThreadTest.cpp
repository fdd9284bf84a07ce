#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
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

// Objects a thread keeps in its own cache are not lost to the others: those of a
// thread that ended are fetched elsewhere, and a thread that only recycles what
// another only fetches feeds it, so the pair makes no more than the capacity allows.
struct Counted : Pooled {
  static inline std::atomic<int> made{0};
  Counted() { ++made; }
};

TEST(CObjectPoolThreads, ObjectsRecycledOnOneThreadReachTheOthers) {
  CObjectPool<Pooled> pool(16);
  std::vector<CObjectPool<Pooled>::Handle<Msg>> held;
  std::set<Pooled*> mine;
  for (int i = 0; i < 10; ++i) {
    held.push_back(pool.Fetch<Msg>());
    mine.insert(held.back().get());
  }
  std::thread([&] { held.clear(); }).join();
  EXPECT_EQ(pool.GetPoolCount<Msg>(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(mine.count(pool.Fetch<Msg>().release()), 1u);
  for (Pooled* obj : mine) pool.Recycle(std::unique_ptr<Pooled>(obj));
  EXPECT_EQ(pool.Validate(), "");

  Counted::made = 0;
  std::mutex lock;
  std::condition_variable changed;
  CObjectPool<Pooled>::Handle<Counted> slot;  // one object in flight at a time
  bool done = false;
  std::thread consumer([&] {
    std::unique_lock guard(lock);
    for (;;) {
      changed.wait(guard, [&] { return slot != nullptr || done; });
      if (!slot) return;
      slot.reset();  // recycled on this thread
      changed.notify_all();
    }
  });
  for (int i = 0; i < 2000; ++i) {
    auto obj = pool.Fetch<Counted>();
    std::unique_lock guard(lock);
    slot = std::move(obj);
    changed.notify_all();
    changed.wait(guard, [&] { return slot == nullptr; });
  }
  {
    std::lock_guard guard(lock);
    done = true;
  }
  changed.notify_all();
  consumer.join();
  EXPECT_LE(Counted::made.load(), 17);
  EXPECT_LE(pool.GetPoolCount<Counted>(), 17);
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
